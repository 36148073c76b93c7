// Every number a save can hold, at the edges of what it can be, is read as a game can hold it, and the game that was
// read saves as a document that reads back as that same game: a load changes nothing that the next save and load would
// change again.

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "harness/TestGame.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"
#include "save/SaveSystem.h"
#include "save/document/Bindings.h"
#include "save/document/PersistCruise.h"

namespace orvak {
namespace {

using Json = nlohmann::ordered_json;
using namespace document;

// Whether an amount is in the one form in which it compares and prints as what it is: 1 <= |m| < 10, or zero as (0, 0).
bool IsNormal(BD amount) {
    if (!IsFinite(amount)) return true;
    if (amount.m == 0) return amount.e == 0 && !std::signbit(amount.m);
    return std::abs(amount.m) >= 1 && std::abs(amount.m) < 10;
}

// Every amount of a game, by where a save keeps it.
std::vector<std::pair<std::string, BD>> AmountsOf(GameState& state) {
    std::vector<std::pair<std::string, BD>> amounts;
    const Bindings rows(state);
    for (const Binding& field : rows.InRecords)
        if (field.How == Coding::Amount) amounts.emplace_back(field.Where.Name(), field.As<BD>());
    for (const NamedBinding& named : rows.Named) {
        const std::string key(named.Key);
        if (BD* const* amount = std::get_if<BD*>(&named.Field)) amounts.emplace_back(key, **amount);
        if (SummerEventState* const* cruise = std::get_if<SummerEventState*>(&named.Field)) {
            PersistCruise(**cruise, [&](const char* member, auto& value) {
                if constexpr (std::same_as<std::decay_t<decltype(value)>, BD>)
                    amounts.emplace_back(key + "." + member, value);
            });
            for (const auto& [kind, progress] : (*cruise)->missionVariables_SummerEvent)
                amounts.emplace_back(fmt::format("{}.missions.{}", key, static_cast<int>(kind)), progress);
        }
    }
    return amounts;
}

// The same bits in every amount of the two.
std::vector<std::string> AmountsThatDiffer(GameState a, GameState b) {
    const auto first = AmountsOf(a), second = AmountsOf(b);
    std::vector<std::string> differ;
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
        const BD x = first[i].second, y = second[i].second;
        if (std::bit_cast<std::uint64_t>(x.m) != std::bit_cast<std::uint64_t>(y.m) || x.e != y.e)
            differ.push_back(fmt::format("{}: {}e{}, then {}e{}", first[i].first, x.m, x.e, y.m, y.e));
    }
    if (first.size() != second.size()) differ.push_back("another number of amounts");
    return differ;
}

// The first saved field in which the two differ, by its place in the document.
std::string FirstDifference(GameState a, GameState b) {
    const Bindings first(a), second(b);
    for (std::size_t row = 0; row < first.InRecords.size(); ++row) {
        const bool same = std::visit(
            [&](const auto* field) {
                using T = std::remove_cvref_t<decltype(*field)>;
                return *field == *std::get<T*>(second.InRecords[row].Field);
            },
            first.InRecords[row].Field);
        if (!same) return first.InRecords[row].Where.Name();
    }
    for (std::size_t row = 0; row < first.Named.size(); ++row) {
        const bool same = std::visit(
            [&](const auto* field) {
                using T = std::remove_cvref_t<decltype(*field)>;
                return *field == *std::get<T*>(second.Named[row].Field);
            },
            first.Named[row].Field);
        if (!same) return std::string(first.Named[row].Key);
    }
    return "a field the document doesn't hold";
}

// One number of a document, and what it is set to.
struct Edit {
    Json::json_pointer Where;
    Json Value;
};

std::string Describe(const std::vector<Edit>& edits) {
    std::string text;
    for (const Edit& edit : edits)
        text += fmt::format("{}{} = {}", text.empty() ? "" : ", ", edit.Where.to_string(), edit.Value.dump());
    return text;
}

// What comes of a document: refused, or read, saved, read and saved again; a fault says what differed.
struct Outcome {
    bool Refused = false;
    std::string Fault;
};

Outcome RoundOf(const std::string& json) {
    const GameState base;
    Result<DecodedDocument> read = DecodeDocument(json, base);
    if (!read) return {.Refused = true, .Fault = read.Failure().Message.empty() ? "refused without a reason" : ""};
    GameState& first = read->State;
    for (const auto& [where, amount] : AmountsOf(first))
        if (!IsNormal(amount)) return {.Fault = fmt::format("{} is read as {}e{}", where, amount.m, amount.e)};

    // The version on screen is the one that saves, whatever the save read had.
    const EncodeOptions options{.Version = first.GameVersion};
    const std::string saved = EncodeDocument(first, options).Json;
    Result<DecodedDocument> again = DecodeDocument(saved, base);
    if (!again) return {.Fault = "what was read saves as a document that is refused: " + again.Failure().Message};
    if (again->Repairs.Count > 0) return {.Fault = "what was read saves as " + again->Repairs.Lines.front()};
    // The two places that an earlier layout filled are read, and always written as 0: the next load has them as a
    // game of this version does.
    GameState& second = again->State;
    if (second.EpicChestActive || second.LogEvent_New[3].TimeStamp != 0)
        return {.Fault = "an earlier layout's epic chest or its log's time stamp is saved"};
    first.EpicChestActive = false;
    first.LogEvent_New[3].TimeStamp = 0;
    if (const auto differ = AmountsThatDiffer(first, again->State); !differ.empty())
        return {.Fault = "saved and read again, " + differ.front()};
    if (!(again->State == first))
        return {.Fault = "saved and read again, the game differs in " + FirstDifference(first, again->State)};
    if (EncodeDocument(again->State, options).Json != saved)
        return {.Fault = "saved a second time, the document differs"};
    return {};
}

std::string Applied(const Json& document, const std::vector<Edit>& edits) {
    Json edited = document;
    for (const Edit& edit : edits) edited[edit.Where] = edit.Value;
    return edited.dump();
}

// The values put in each number, by the kind of number that stands there: the edges of amounts' mantissas, subnormal
// doubles, negative zero, the bounds of levels, counts and time stamps and one past them, and huge exponents.
std::vector<Json> EdgesOfDoubles() {
    return {0.0,
            -0.0,
            5e-324,
            1e-320,
            2.2250738585072014e-308,
            0.9999999999999999,
            1.0,
            9.99999996,
            9.999999999999998,
            10.0,
            12.5,
            99.99999999999999,
            12345.678,
            1.23456789123,
            -1.5,
            1e21,
            9007199254740993.0,
            1e300,
            1.7976931348623157e308,
            "NaN",
            "Infinity"};
}

// Of 32-bit slots, and of 64-bit ones: a number past a slot's type is refused whole, and says nothing of the rest.
std::vector<Json> EdgesOfIntegers(bool wide) {
    const std::int64_t lastMinute = (LastSecond - ZeroPoint) / 60, lastFiveMinutes = (LastSecond - ZeroPoint) / 300;
    std::vector<Json> edges = {0,
                               -1,
                               1,
                               7,
                               8,
                               255,
                               256,
                               1023,
                               1024,
                               MostLevel,
                               MostLevel + 1,
                               MostCount,
                               MostCount + 1,
                               9998,
                               9999,
                               10000,
                               -324,
                               308,
                               309,
                               INT32_MAX,
                               INT32_MIN,
                               static_cast<std::int32_t>(0xC0000001u)};
    if (wide)
        edges.insert(edges.end(), {LastSecond, LastSecond + 1, lastMinute, lastMinute + 1, lastFiveMinutes,
                                   lastFiveMinutes + 1, MostLongCount, MostLongCount + 1, INT64_MAX, INT64_MIN});
    return edges;
}

std::vector<Json> EdgesOfDates() {
    return {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59.9999999Z", "1970-01-01T00:00:00Z",
            "1969-12-31T23:59:59Z", "2023-08-04T00:00:00.5Z",       "0001-01-01T00:00:00"};
}

// Whether a whole number of the document has 64 bits: a slot of a record of longs, or an amount's exponent.
bool IsWide(const Json::json_pointer& where) {
    const std::string& last = where.back();
    if (!where.parent_pointer().empty() && last.size() == 1) {
        const auto record = std::ranges::find(Records, where.parent_pointer().back(), &Record::Key);
        if (record != std::end(Records)) return record->Shape.Types[last[0] - 'a'] == 'l';
    }
    return last == "e" || last == "Exponent";
}

bool IsADate(const Json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return text.size() >= 19 && text[4] == '-' && text[10] == 'T';
}

// Every number of the document, and every date, each with every edge of its kind.
std::vector<Edit> EveryEdgeOf(const Json& document) {
    std::vector<Edit> edits;
    const auto doubles = EdgesOfDoubles(), narrow = EdgesOfIntegers(false), wide = EdgesOfIntegers(true),
               dates = EdgesOfDates();
    const Json flat = document.flatten();
    for (const auto& [pointer, value] : flat.items()) {
        const Json::json_pointer where(pointer);
        const std::vector<Json>* edges = value.is_number_float() ? &doubles
                                         : value.is_number()     ? (IsWide(where) ? &wide : &narrow)
                                         : IsADate(value)        ? &dates
                                                                 : nullptr;
        if (edges)
            for (const Json& edge : *edges) edits.push_back({where, edge});
    }
    return edits;
}

struct Walk {
    // A walk stops at so many faults: a reader gone wrong would find thousands, each split to its least.
    static constexpr std::size_t MostFaults = 40;

    std::size_t Cases = 0, Refused = 0, Read = 0;
    std::vector<std::string> Faults;

    bool Ended() const { return Faults.size() >= MostFaults; }
};

// The edits are tried many at a time; a batch that is refused or goes wrong is split until each edit that is refused
// is alone, and each fault is the fewest edits that still show it.
void Try(const Json& document, std::vector<Edit> edits, Walk& walk) {
    if (edits.empty() || walk.Ended()) return;
    ++walk.Cases;
    const Outcome outcome = RoundOf(Applied(document, edits));
    if (!outcome.Refused && outcome.Fault.empty()) {
        walk.Read += edits.size();
        return;
    }
    if (edits.size() == 1) {
        if (outcome.Refused && outcome.Fault.empty()) {
            ++walk.Refused;
        } else {
            walk.Faults.push_back(Describe(edits) + ": " + outcome.Fault);
        }
        return;
    }
    const auto half = edits.begin() + static_cast<std::ptrdiff_t>(edits.size() / 2);
    const std::size_t faultsBefore = walk.Faults.size();
    Try(document, {edits.begin(), half}, walk);
    Try(document, {half, edits.end()}, walk);
    // Only together do they go wrong.
    if (!outcome.Refused && walk.Faults.size() == faultsBefore)
        walk.Faults.push_back(Describe(edits) + ": " + outcome.Fault);
}

// A moment after the year 9999 is refused whole, by rule: each is tried alone, and the rest in batches.
bool RefusedByRule(const Edit& edit) {
    static const std::set<std::string> moments = [] {
        GameState state;
        std::set<std::string> names;
        for (const Binding& field : Bindings(state).InRecords)
            if (field.How == Coding::Date || field.How == Coding::ExactDate) names.insert("/" + field.Where.Name());
        return names;
    }();
    std::string where = edit.Where.to_string();
    if (where.size() > 2) where[where.size() - 2] = '.';
    return moments.contains(where) && edit.Value.is_number_integer() && edit.Value.get<std::int64_t>() > LastSecond;
}

Walk WalkEveryEdge(const std::string& json, std::uint64_t seed) {
    const Json document = Json::parse(json);
    std::vector<Edit> edits = EveryEdgeOf(document);
    std::mt19937_64 dice(seed);
    std::ranges::shuffle(edits, dice);
    Walk walk;
    const auto alone = std::ranges::stable_partition(edits, [](const Edit& edit) { return !RefusedByRule(edit); });
    for (auto edit = alone.begin(); edit != alone.end(); ++edit) Try(document, {*edit}, walk);
    edits.erase(alone.begin(), alone.end());
    constexpr std::ptrdiff_t Batch = 512;
    for (auto from = edits.begin(); from != edits.end() && !walk.Ended();) {
        const auto to = edits.end() - from > Batch ? from + Batch : edits.end();
        Try(document, {from, to}, walk);
        from = to;
    }
    return walk;
}

std::string SaveIn(std::string_view name) {
    std::ifstream file(std::string(ORVAK_TEST_SAVES) + "/" + std::string(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The document of a new player's game once the title screen is passed, as its first save writes it.
std::string NewGameDocument() {
    TestGame game;
    game.PassTitle();
    EXPECT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    return *Decipher(game.platform.Files.at(std::string(MainFile)), DefaultPassPhrase);
}

// A new game, two months of a player's visits, the December present hunt under way and the summer cruise aboard.
TEST(ReadAsSaved, EveryNumberOfEveryKindOfSaveAtItsEdgesReadsAsAGameAndSavesAsRead) {
    const std::uint64_t seed = GTEST_FLAG_GET(random_seed) != 0 ? GTEST_FLAG_GET(random_seed) : 1;
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    const std::pair<std::string, std::string> saves[] = {
        {"a new game", NewGameDocument()},
        {"day 60", *Decipher(SaveIn("day60.text"), DefaultPassPhrase)},
        {"December", *Decipher(SaveIn("december.text"), DefaultPassPhrase)},
        {"aboard the cruise", *Decipher(SaveIn("cruise.text"), DefaultPassPhrase)},
    };
    for (const auto& [kind, json] : saves) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(RoundOf(json).Fault, "") << "as it was saved";
        const Walk walk = WalkEveryEdge(json, seed);
        std::printf("%s: %zu cases, %zu edits refused, %zu read, %zu faults\n", kind.c_str(), walk.Cases, walk.Refused,
                    walk.Read, walk.Faults.size());
        EXPECT_GT(walk.Read, 10'000u);
        for (const std::string& fault : walk.Faults) ADD_FAILURE() << fault;
    }
}

}  // namespace
}  // namespace orvak
