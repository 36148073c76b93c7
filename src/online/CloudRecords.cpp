/*
 * Turns the state of the game into the small JSON records kept in the cloud, reads them back, and
 * makes the texts that show them. The Make functions copy values out of MM, ToJson writes them,
 * and the Read functions return an Error at the first field that is missing or of the wrong type,
 * so a caller never gets a half-filled record. The two summaries are written and read through the
 * same tables, SaveInfoFields and SlotFields, which keeps both directions in step. The functions
 * hold no state between calls.
 */
#include "online/CloudRecords.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/MM.h"
#include "core/TimeText.h"
#include "loop/OfflineIncome.h"

namespace orvak {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

// Parses an object, or says why it isn't one.
Result<Json> ReadObject(std::string_view json, std::string_view what) {
    // The last argument turns exceptions off: broken text gives a discarded value, which is tested
    // next. Valid JSON of another kind, such as an array or a bare number, is refused as well.
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Error{fmt::format("the {} is not a JSON object", what)};
    return parsed;
}

// Formats with the game's own converter, so the summary holds the amount as words for the player
// and not as a number to calculate with.
std::string Amount(const MM& mm, const BD& value) {
    return mm.Numbers.NumberToString(value, TwoDecimals);
}

// The slot summary's integer fields, in the order they are written.
struct SlotField {
    // Number is a pointer to a member, used as `slot.*field.Number`, so one loop can write or read
    // each field in the table.
    std::string_view Key;
    int DataSlots::*Number;
};
// Date isn't in the table because it is 64 bits wide and these pointers are to int; ToJson and
// ReadDataSlots handle it by itself, first.
constexpr std::array<SlotField, 6> SlotFields = {{
    {"SE", &DataSlots::SE},
    {"Lvl", &DataSlots::Lvl},
    {"Tasks", &DataSlots::Tasks},
    {"Dailys", &DataSlots::Dailys},
    {"BossR", &DataSlots::BossR},
    {"DC", &DataSlots::DC},
}};

// The value is read as 64 bits and compared with the target's range before it is narrowed: for an
// int, 2147483648 is refused where a plain cast would change it. A number written as 5.0 is
// refused too, being a floating-point value to the parser. On failure `number` keeps what it had.
template <class Integer>
bool ReadInteger(const Json& json, std::string_view key, Integer& number) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer()) return false;
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) return false;
    number = static_cast<Integer>(value);
    return true;
}

// Each character is checked before the conversion because from_chars would take a leading minus,
// and would stop quietly at the first character that isn't a digit. The widths used here, up to
// seven digits, fit an int, so its result needs no test.
template <std::size_t Width>
bool ReadDigits(std::string_view text, std::size_t at, int& value) {
    if (at + Width > text.size()) return false;
    const char* first = text.data() + at;
    for (std::size_t i = 0; i < Width; ++i) {
        if (first[i] < '0' || first[i] > '9') return false;
    }
    std::from_chars(first, first + Width, value);
    return true;
}

}  // namespace

// The keys are part of the stored format. ReadSaveInfo demands each of them, so renaming or adding
// one makes the summaries already in the cloud unreadable.
const std::array<SaveInfoField, 17> SaveInfoFields = {{
    {"Timestamp", &SaveInfo::Timestamp},
    {"PlayerLevel", &SaveInfo::PlayerLevel},
    {"SECount", &SaveInfo::SECount},
    {"SETimer", &SaveInfo::SETimer},
    {"CurrentAlpha", &SaveInfo::CurrentAlpha},
    {"CurrentBeta", &SaveInfo::CurrentBeta},
    {"CurrentCeti", &SaveInfo::CurrentCeti},
    {"CurrentDelta", &SaveInfo::CurrentDelta},
    {"CurrentEpsilon", &SaveInfo::CurrentEpsilon},
    {"CurrentFenix", &SaveInfo::CurrentFenix},
    {"CurrentGamma", &SaveInfo::CurrentGamma},
    {"CurrentHelion", &SaveInfo::CurrentHelion},
    {"CurrentIxion", &SaveInfo::CurrentIxion},
    {"CurrentJuno", &SaveInfo::CurrentJuno},
    {"CurrentDC", &SaveInfo::CurrentDC},
    {"CurrentSC", &SaveInfo::CurrentSC},
    {"CurrentGP", &SaveInfo::CurrentGP},
}};

SaveInfo MakeSaveInfo(const MM& mm, std::string timestamp) {
    SaveInfo info{
        .Timestamp = std::move(timestamp),
        .PlayerLevel = std::to_string(mm.PlayerLevel),
        .SECount = std::to_string(mm.SENumber),
        .SETimer = GetTimeSinceLastSEString(mm),
    };
    // The array is indexed by IndexOf(particle), so its order has to follow the particles' own;
    // two entries swapped would show one particle's amount under another's name.
    std::string* amounts[] = {&info.CurrentAlpha,   &info.CurrentBeta,  &info.CurrentCeti,  &info.CurrentDelta,
                              &info.CurrentEpsilon, &info.CurrentFenix, &info.CurrentGamma, &info.CurrentHelion,
                              &info.CurrentIxion,   &info.CurrentJuno};
    for (Particle particle : EveryParticle) *amounts[IndexOf(particle)] = Amount(mm, mm.Amt[particle]);
    info.CurrentDC = Amount(mm, mm.DC_Amt);
    info.CurrentSC = Amount(mm, mm.SC_Amt);
    info.CurrentGP = Amount(mm, mm.GPnts);
    return info;
}

// The JSON type keeps the order of insertion, so the keys come out in the table's order. The
// reader finds them by key and doesn't depend on it.
std::string ToJson(const SaveInfo& info) {
    Json json = Json::object();
    for (const SaveInfoField& field : SaveInfoFields) json[std::string(field.Key)] = info.*field.Text;
    return json.dump();
}

// Every field must be there, and be text.
Result<SaveInfo> ReadSaveInfo(std::string_view text) {
    const Result<Json> json = ReadObject(text, "cloud save's summary");
    if (!json) return json.Failure();
    SaveInfo info;
    for (const SaveInfoField& field : SaveInfoFields) {
        // A number isn't converted: a PlayerLevel of 12 without quotes fails the whole summary.
        const auto found = json->find(field.Key);
        if (found == json->end() || !found->is_string()) {
            return Error{fmt::format("the cloud save's summary has no text {}", field.Key)};
        }
        info.*field.Text = found->get<std::string>();
    }
    return info;
}

// A game that never had an event counts from 1970, which is beyond the span's limit.
std::string GetTimeSinceLastSEString(const MM& mm) {
    return SpanText(mm.OI->UnixNow() - mm.TimeofLastSE);
}

// The station's short date, as the slots on this device and the token shop show it, and the time of day.
std::string CloudTimestamp(DateTime local) {
    // Both floors cut and never round: 12:00:59 shows as 12:00, so the time can't run ahead into
    // the next minute or day.
    const hh_mm_ss time(floor<minutes>(local - floor<days>(local)));
    return fmt::format("{} - {:02}:{:02}", FormatShortDate(local), time.hours().count(), time.minutes().count());
}

// TimeOfSave is cut to whole seconds. A time within the first second of 1970 gives Date 0, which
// Empty() takes for a slot with nothing in it.
DataSlots MakeDataSlots(const MM& mm) {
    return {
        .Date = floor<seconds>(mm.TimeOfSave).time_since_epoch().count(),
        .SE = mm.SENumber,
        .Lvl = mm.PlayerLevel,
        .Tasks = mm.BaseTasksDone,
        .Dailys = mm.DaysClaimed,
        .BossR = mm.BossRank,
        // Its low 32 bits.
        .DC = static_cast<int>(static_cast<std::uint32_t>(mm.DC_Amt.e)),
    };
}

std::string ToJson(const DataSlots& slot) {
    // The nested braces make an object with one member, since nlohmann/json takes a list of pairs
    // that each begin with a string for an object.
    Json json = {{"Date", slot.Date}};
    for (const SlotField& field : SlotFields) json[std::string(field.Key)] = slot.*field.Number;
    return json.dump();
}

// Keys that aren't known are ignored. A Date of 0 is accepted and gives an empty slot, but the
// other six numbers must still be there.
Result<DataSlots> ReadDataSlots(std::string_view text) {
    const Result<Json> json = ReadObject(text, "slot's summary");
    if (!json) return json.Failure();
    DataSlots slot;
    if (!ReadInteger(*json, "Date", slot.Date)) return Error{"the slot's summary has no whole number Date"};
    for (const SlotField& field : SlotFields) {
        if (!ReadInteger(*json, field.Key, slot.*field.Number)) {
            return Error{fmt::format("the slot's summary has no whole number {}", field.Key)};
        }
    }
    return slot;
}

// A Date of 1700000000 is 19675 whole days and 80000 seconds after the epoch, which gives
// "11-14-2023". The day is counted in UTC, so it can differ from the one on the player's clock.
std::string SlotDateText(const DataSlots& slot) {
    if (slot.Empty()) return "EMPTY";
    const year_month_day date(floor<days>(sys_seconds(seconds(slot.Date))));
    return fmt::format("{:02}-{:02}-{:04}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       static_cast<int>(date.year()));
}

std::string SlotDCText(const DataSlots& slot, const Converter& numbers) {
    return "e" + numbers.NumberToString(slot.DC);
}

// The game's text goes in as one JSON string: quotes within it are escaped here and restored by
// ReadBackupData.
std::string ToJson(const BackupData& backup) {
    return Json{{"data", backup.data}, {"timestamp", backup.timestamp}}.dump();
}

// The timestamp is only checked to be text; whether it is a real moment is for
// ParseBackupTimestamp to say.
Result<BackupData> ReadBackupData(std::string_view text) {
    const Result<Json> json = ReadObject(text, "backup");
    if (!json) return json.Failure();
    const auto data = json->find("data"), timestamp = json->find("timestamp");
    if (data == json->end() || !data->is_string() || timestamp == json->end() || !timestamp->is_string()) {
        return Error{"the backup has no text data and timestamp"};
    }
    return BackupData{data->get<std::string>(), timestamp->get<std::string>()};
}

// Each part is padded to a fixed width, so for four-digit years comparing two timestamps as text
// also orders them in time. A quarter of a second is written ".2500000Z".
std::string BackupTimestamp(DateTime utc) {
    const sys_days midnight = floor<days>(utc);
    const year_month_day date(midnight);
    const hh_mm_ss time(utc - midnight);
    // A DateTime holds milliseconds: the last four of the seven digits are always 0.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}0000Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

// "yyyy-MM-ddTHH:mm:ss.fffffffZ", 28 characters.
std::optional<DateTime> ParseBackupTimestamp(std::string_view text) {
    // The length comes first because the marks are then read at fixed places, the last at index
    // 27.
    if (text.size() != 28) return std::nullopt;
    for (const auto& [at, mark] :
         {std::pair{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}, {19, '.'}, {27, 'Z'}}) {
        if (text[at] != mark) return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, fraction = 0;
    if (!ReadDigits<4>(text, 0, y) || !ReadDigits<2>(text, 5, mo) || !ReadDigits<2>(text, 8, d)
        || !ReadDigits<2>(text, 11, h) || !ReadDigits<2>(text, 14, mi) || !ReadDigits<2>(text, 17, s)
        || !ReadDigits<7>(text, 20, fraction)) {
        return std::nullopt;
    }
    // Digits alone don't make a date: 2026-02-30 gets this far and is refused by ok(). A leap
    // second, written as 60, is refused too. A fraction of 1239999 becomes 123 milliseconds, as
    // the division drops the rest.
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // Ten-millionths of a second, kept to the millisecond.
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s) + milliseconds(fraction / 10'000);
}

}  // namespace orvak
