#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Saturate.h"
#include "save/SaveDocument.h"
#include "save/document/Bindings.h"
#include "save/document/IsoDate.h"
#include "save/document/PersistCruise.h"
#include "save/document/PersistLoadouts.h"

namespace orvak::document {
namespace {

using Json = nlohmann::ordered_json;

DateTime InRange(DateTime time) {
    return std::clamp(time, DateTime{}, DateTime{std::chrono::seconds(LastSecond)});
}

std::int64_t UnixSeconds(DateTime time) {
    return std::chrono::floor<std::chrono::seconds>(InRange(time)).time_since_epoch().count();
}

std::int64_t StepsFromZeroPoint(std::int64_t unixSeconds, int step) {
    return std::max<std::int64_t>(unixSeconds / step - ZeroPoint / step, 0);
}

// Puts the fields of the records into their slots.
class SlotWriter {
public:
    explicit SlotWriter(std::vector<std::string>& warnings) : warnings(warnings) {}

    const SlotValue& operator[](Slot slot) const { return slots[slot.Index()]; }

    void Write(const Binding& field) {
        auto& [whole, real] = slots[field.Where.Index()];
        switch (field.How) {
            case Coding::Flag: WriteSection(field, field.As<bool>()); break;
            case Coding::Section: WriteSection(field, field.As<int>()); break;
            case Coding::Selection: WriteSection(field, IndexOf(field.As<Particle>())); break;
            case Coding::FormerSection: break;
            case Coding::Integer: whole = field.As<int>(); break;
            case Coding::Real: real = field.As<double>(); break;
            case Coding::Amount: WriteAmount(field.Where, field.As<BD>()); break;
            case Coding::CrystalPeak: real = std::pow(field.As<double>(), double{1.7f}); break;
            case Coding::TokenPeak: real = std::pow(field.As<double>(), double{1.6f}); break;
            case Coding::Minutes: whole = StepsFromZeroPoint(field.As<std::int64_t>(), 60); break;
            case Coding::FiveMinutes: whole = StepsFromZeroPoint(UnixSeconds(field.As<DateTime>()), 300); break;
            case Coding::Count:
            case Coding::Seconds: whole = field.As<std::int64_t>(); break;
            case Coding::Date:
            case Coding::OncePackedDate: whole = UnixSeconds(field.As<DateTime>()); break;
            case Coding::Presets: WritePresets(field.Where, field.As<std::vector<int>>()); break;
        }
    }

private:
    void WriteSection(const Binding& field, int value) {
        const int fitting = std::clamp(value, 0, field.Bits.Max());
        if (fitting != value)
            warnings.push_back(fmt::format("{} from bit {}: {} does not fit and is saved as {}", field.Where.Name(),
                                           field.Bits.Shift(), value, fitting));
        // The top section reaches the sign bit, and makes the word negative.
        slots[field.Where.Index()].Whole |= std::int32_t{fitting << field.Bits.Shift()};
    }

    void WriteAmount(Slot slot, BD amount) {
        const double scale = PowerOf10(slot.Decimals());
        slots[slot.Index()].Real = std::rint(amount.m * scale) / scale;
        if (!IsFinite(amount)) return;

        const int exponent = Saturate<int>(amount.e);
        if (exponent != amount.e)
            warnings.push_back(
                fmt::format("{}: the exponent {} does not fit and is saved as {}", slot.Name(), amount.e, exponent));
        slots[(slot + 1).Index()].Whole = exponent;
    }

    void WritePresets(Slot slot, const std::vector<int>& presets) {
        for (int i = 0; i < PresetSlots && i < std::ssize(presets); ++i)
            slots[(slot + i).Index()].Whole = std::max(presets[i], 0);
    }

    SlotValues slots;
    std::vector<std::string>& warnings;
};

Json ToJson(std::integral auto value) {
    return value;
}

Json ToJson(double value) {
    if (std::isfinite(value)) return value;
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

Json ToJson(BD value) {
    return {{"m", ToJson(value.m)}, {"e", value.e}, {"Mantissa", ToJson(value.m)}, {"Exponent", value.e}};
}

Json ToJson(DateTime time) {
    return ToIsoDate(InRange(time));
}

Json ToJson(const std::string& text) {
    return Bounded(text);
}

template <class T, int First, int Last>
Json ToJson(const Numbered<T, First, Last>& family) {
    return Json::array_t(family.begin(), family.end());
}

template <class T>
Json ToJson(const std::vector<T>& list) {
    return Json::array_t(list.begin(), list.begin() + std::min(list.size(), MaxListLength));
}

// Each its own number, so that one that is no number is written as the text that says so.
Json ToJson(const std::vector<float>& list) {
    Json::array_t numbers;
    for (std::size_t i = 0; i < std::min(list.size(), MaxListLength); ++i) numbers.push_back(ToJson(double{list[i]}));
    return numbers;
}

Json ToJson(const std::vector<CruiseReview>& reviews) {
    Json::array_t objects;
    for (std::size_t i = 0; i < std::min(reviews.size(), MaxListLength); ++i) {
        Json object = Json::object();
        CruiseReview written = reviews[i];
        PersistReview(written, [&](const char* key, const auto& member) { object[key] = ToJson(member); });
        objects.push_back(std::move(object));
    }
    return objects;
}

Json ToJson(const std::vector<LaneRewardBoxes>& lanes) {
    std::vector<bool> boxes;
    for (const LaneRewardBoxes& lane : lanes) boxes.insert(boxes.end(), lane.begin(), lane.end());
    return ToJson(boxes);
}

template <class Loadout>
Json ToJson(std::optional<Loadout> loadout) {
    Json object;
    if (loadout) PersistLoadout(*loadout, [&](const char* key, const auto& member) { object[key] = ToJson(member); });
    return object;
}

// A map from a kind to its value, by the kind's number, since its names may change.
template <class Kind, class T>
Json ToJson(const std::map<Kind, T>& map) {
    Json object = Json::object();
    for (const auto& [kind, value] : map) object[std::to_string(static_cast<int>(kind))] = ToJson(value);
    return object;
}

Json ToJson(const SummerEventState& cruise) {
    Json object = Json::object();
    SummerEventState written = cruise;
    PersistCruise(written, [&](const char* key, const auto& member) { object[key] = ToJson(member); });
    return object;
}

// The document's one line, written entry by entry as the library writes a whole object, so that the records, which are
// most of it, go straight from their slots into the text.
class Line {
public:
    // A key, and the colon that follows it.
    void Key(std::string_view key) {
        text += text.empty() ? '{' : ',';
        const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(key, plain)) {
            ((text += '"') += key) += "\":";
        } else {
            (text += Dumped(std::string(key))) += ':';
        }
    }

    void Value(const Json& value) { text += Dumped(value); }

    void Value(std::int64_t whole) {
        std::array<char, 24> digits{};
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr);
    }

    void Value(double real) {
        if (!std::isfinite(real)) return Value(ToJson(real));
        std::array<char, 64> digits{};
        text.append(digits.data(), nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), real));
    }

    void Value(const Record& record, const SlotWriter& slots) {
        text += '{';
        for (int letter = 0; letter < std::ssize(record.Shape.Types); ++letter) {
            const Slot slot(record, letter);
            if (letter > 0) text += ',';
            ((text += '"') += static_cast<char>('a' + letter)) += "\":";
            if (slot.Type() == 'd') {
                Value(slots[slot].Real);
            } else {
                Value(slots[slot].Whole);
            }
        }
        text += '}';
    }

    std::string End() && { return std::move(text += text.empty() ? "{}" : "}"); }

private:
    // A name that isn't UTF-8 is saved with replacement characters.
    static std::string Dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

    std::string text;
};

std::string Trimmed(std::string text) {
    constexpr const char* Space = " \t\n\v\f\r";
    text.erase(text.find_last_not_of(Space) + 1);
    return text.erase(0, text.find_first_not_of(Space));
}

// The few places where the document doesn't hold what the state does.
void MakeAsWritten(GameState& state, const EncodeOptions& options) {
    state.GameVersion = Trimmed(options.Version);
    if (state.bulkBuyPresetValues.empty())
        state.bulkBuyPresetValues.assign(DefaultBulkBuyPresets.begin(), DefaultBulkBuyPresets.end());
    if (options.HaulerLaneCount && state.unlockedLaneRewardBoxes.size() > *options.HaulerLaneCount)
        state.unlockedLaneRewardBoxes.resize(*options.HaulerLaneCount);

    // These two have a place that is read, but is always written as 0.
    state.EpicChestActive = false;
    state.LogEvent_New[3].TimeStamp = 0;
}

EncodedDocument Write(const GameState& state, const Bindings& bindings) {
    EncodedDocument encoded;
    SlotWriter slots(encoded.Warnings);
    for (const Binding& field : bindings.InRecords) slots.Write(field);

    Line line;
    const auto addNamed = [&line](std::span<const NamedBinding> fields) {
        for (const NamedBinding& named : fields) {
            line.Key(named.Key);
            line.Value(std::visit([](const auto* field) { return ToJson(*field); }, named.Field));
        }
    };
    addNamed(std::span(bindings.Named).first(HeadKeyCount));
    for (const Record& record : Records) {
        line.Key(record.Key);
        line.Value(record, slots);
    }
    addNamed(std::span(bindings.Named).subspan(HeadKeyCount));
    if (!state.LaterKeys.empty()) {
        const Json later = Json::parse(state.LaterKeys, nullptr, /*allow_exceptions=*/false);
        if (later.is_object())
            for (const auto& [key, value] : later.items()) {
                line.Key(key);
                line.Value(value);
            }
    }
    for (const UnreadKey& unread : UnreadKeys) {
        line.Key(unread.Key);
        line.Value(Json::parse(unread.Written));
    }
    encoded.Json = std::move(line).End();
    return encoded;
}

// Whether every field lies within the state itself, where a copy assigned over it keeps them, rather than in what one
// of its lists holds.
bool LieWithin(const Bindings& bindings, const GameState& state) {
    const auto within = [&state](const auto* field) {
        const auto* at = reinterpret_cast<const std::byte*>(field);
        const auto* first = reinterpret_cast<const std::byte*>(&state);
        return at >= first && at + sizeof(*field) <= first + sizeof(state);
    };
    return std::ranges::all_of(bindings.InRecords,
                               [&](const Binding& field) { return std::visit(within, field.Field); })
           && std::ranges::all_of(bindings.Named,
                                  [&](const NamedBinding& named) { return std::visit(within, named.Field); });
}

}  // namespace
}  // namespace orvak::document

namespace orvak {

struct DocumentEncoder::Kept {
    GameState Written;
    std::optional<document::Bindings> Fields;
};

DocumentEncoder::DocumentEncoder() : kept(std::make_unique<Kept>()) {}
DocumentEncoder::~DocumentEncoder() = default;

EncodedDocument DocumentEncoder::Encode(const GameState& state, const EncodeOptions& options) {
    kept->Written = state;
    document::MakeAsWritten(kept->Written, options);
    if (kept->Fields) return document::Write(kept->Written, *kept->Fields);
    const document::Bindings& fields = kept->Fields.emplace(kept->Written);
    EncodedDocument encoded = document::Write(kept->Written, fields);
    if (!document::LieWithin(fields, kept->Written)) kept->Fields.reset();
    return encoded;
}

EncodedDocument EncodeDocument(const GameState& state, const EncodeOptions& options) {
    return DocumentEncoder().Encode(state, options);
}

}  // namespace orvak
