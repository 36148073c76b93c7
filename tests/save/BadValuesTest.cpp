// Values that no game holds, as a damaged or altered save may: the reader brings each within what a game can hold,
// and the game loaded from it then plays a minute with the monkey without an amount turning NaN or negative.

#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "bot/Monkey.h"
#include "bot/Session.h"
#include "harness/Saves.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"
#include "save/SaveSystem.h"
#include "save/document/Bindings.h"

namespace orvak {
namespace {

using document::MostCount;
using document::MostLevel;
using document::MostLongCount;

constexpr DateTime Saved{std::chrono::seconds(1'760'000'000)};

std::string LateDocument() {
    static const std::string json = *Decipher(LateGameSave(Saved), DefaultPassPhrase);
    return json;
}

// The value of slot `letter` of `record` becomes `value`.
void SetSlot(std::string& json, std::string_view record, char letter, std::string_view value) {
    const std::size_t object = json.find(fmt::format("\"{}\":{{", record));
    ASSERT_NE(object, std::string::npos) << record;
    const std::size_t key = json.find(fmt::format("\"{}\":", letter), object);
    ASSERT_NE(key, std::string::npos) << record << "." << letter;
    const std::size_t start = key + 4;
    json.replace(start, json.find_first_of(",}", start) - start, value);
}

// Every slot of the records named, of the type given ('i', 'd' or 'l').
void SetAll(std::string& json, std::initializer_list<std::string_view> records, char type, std::string_view value) {
    for (const document::Record& record : document::Records) {
        if (std::ranges::find(records, record.Key) == records.end()) continue;
        for (std::size_t letter = 0; letter < record.Shape.Types.size(); ++letter)
            if (record.Shape.Types[letter] == type) SetSlot(json, record.Key, char('a' + letter), value);
    }
}

void SetKey(std::string& json, std::string_view key, std::string_view value) {
    const std::size_t found = json.find(fmt::format("\"{}\":", key));
    ASSERT_NE(found, std::string::npos) << key;
    const std::size_t start = found + key.size() + 3;
    std::size_t end = start;
    for (int depth = 0; end < json.size(); ++end) {
        depth += json[end] == '[' || json[end] == '{';
        depth -= json[end] == ']' || json[end] == '}';
        if (depth < 0 || (depth == 0 && json[end] == ',')) break;
    }
    json.replace(start, end - start, value);
}

// A key of an earlier layout, beside today's.
void AddOlderKey(std::string& json, std::string_view key, std::string_view value) {
    json.insert(json.rfind('}'), fmt::format(",\"{}\":{}", key, value));
}

constexpr std::string_view IntegerRecords[] = {"U0", "U1", "U2",  "U3",  "U4", "U8", "U5", "U6",
                                               "U7", "U9", "U10", "U11", "E1", "E2", "E3", "E4"};

void SetEveryLevel(std::string& json, std::string_view value) {
    for (std::string_view record : IntegerRecords) SetAll(json, {record}, 'i', value);
}

std::int64_t Whole(auto value) {
    return static_cast<std::int64_t>(value);
}

struct BadValue {
    std::string_view Kind;
    std::function<void(std::string&)> Damage;
    std::function<std::int64_t(const GameState&)> Read;  // what the test looks at, as a whole number
    std::int64_t Expected;
};

const BadValue Cases[] = {
    {"a level at the top of its integer", [](std::string& j) { SetSlot(j, "U4", 'a', "2147483647"); },
     [](const GameState& s) { return Whole(s.EPLevel); }, MostLevel},
    {"a level at the bottom of its integer", [](std::string& j) { SetSlot(j, "U4", 'a', "-2147483648"); },
     [](const GameState& s) { return Whole(s.EPLevel); }, 0},
    {"a level below zero", [](std::string& j) { SetSlot(j, "E2", 'a', "-3"); },
     [](const GameState& s) { return Whole(s.ModL[21]); }, 0},
    {"an older key's level of 1e308", [](std::string& j) { AddOlderKey(j, "BuyersLevelAmount", "1e308"); },
     [](const GameState& s) { return Whole(s.BULevel); }, MostLevel},
    {"an older key's level of Infinity",
     [](std::string& j) {
         SetSlot(j, "U4", 'a', "0");
         AddOlderKey(j, "EnergyPriceLevelAmount", "\"Infinity\"");
     },
     [](const GameState& s) { return Whole(s.EPLevel); }, MostLevel},
    // The backup counter shares the five-bit sections of B3.s, which hold 31 at most, with modules 1 to 5.
    {"an older key's level above its section", [](std::string& j) { AddOlderKey(j, "Bkups", "1000"); },
     [](const GameState& s) { return Whole(s.BackupCounter); }, 31},
    // No achievement row reaches a level past 200, though its section holds 255 or 1023.
    {"an older key's achievement level of Infinity",
     [](std::string& j) { AddOlderKey(j, "AchMEPLevelAmount", "\"Infinity\""); },
     [](const GameState& s) { return Whole(s.AchMEPLevel); }, 200},
    // A fuzzed save once stuck its player menu open with one from "A114", Delta's spawn-rate achievement.
    {"an older key's Delta spawn-rate achievement level of Infinity",
     [](std::string& j) { AddOlderKey(j, "A114", "\"Infinity\""); },
     [](const GameState& s) { return Whole(s.AchStatLevel[Particle::Delta][0]); }, 200},
    {"an older key's achievement level above the last",
     [](std::string& j) { AddOlderKey(j, "AchCashThisRunLevelAmount", "1000"); },
     [](const GameState& s) { return Whole(s.AchCashThisRunLevel); }, 200},
    {"a statistic at the top of its integer", [](std::string& j) { SetSlot(j, "U5", 'g', "2147483647"); },
     [](const GameState& s) { return Whole(s.AllTimePremiumGained); }, MostCount},
    {"a countdown far below zero", [](std::string& j) { SetSlot(j, "U7", 'r', "-2147483648"); },
     [](const GameState& s) { return Whole(s.BasicChestCountdown); }, -1},
    {"a long count at the top of its integer", [](std::string& j) { SetSlot(j, "L0", 'a', "9223372036854775807"); },
     [](const GameState& s) { return Whole(s.EgeAPTradesDone); }, MostLongCount},
    {"a named count below zero", [](std::string& j) { SetKey(j, "totalHaulerClaims", "-40"); },
     [](const GameState& s) { return Whole(s.totalHaulerClaims); }, 0},
    {"a loadout's level at the top of its integer",
     [](std::string& j) {
         SetKey(j, "talentsLoadout1",
                R"({"loadoutName":"x","loadoutIsSet":true,"PPLevels":[2147483647],"ICLevels":[]})");
     },
     [](const GameState& s) { return Whole(s.talentsLoadouts[0]->PPLevels[1]); }, MostLevel},
    {"Cash that is not a number", [](std::string& j) { SetSlot(j, "K0", 'a', "\"NaN\""); },
     [](const GameState& s) { return Whole(s.Cash_Amt.m); }, 0},
    {"Cash that is infinite", [](std::string& j) { SetSlot(j, "K0", 'a', "\"Infinity\""); },
     [](const GameState& s) { return Whole(s.Cash_Amt.m); }, 0},
    {"Cash below zero",
     [](std::string& j) {
         SetSlot(j, "K0", 'a', "-4.5");
         SetSlot(j, "K0", 'b', "12");
     },
     [](const GameState& s) { return Whole(s.Cash_Amt.m); }, 0},
    // The game's own check of its amounts zeroes one at 1e9999 or more, as broken.
    {"Cash where the game's check counts it broken",
     [](std::string& j) {
         SetSlot(j, "K0", 'a', "1.0");
         SetSlot(j, "K0", 'b', "9999");
     },
     [](const GameState& s) { return Whole(s.Cash_Amt.e); }, 0},
    {"Beta's gains this reset at the top of a 32-bit exponent",
     [](std::string& j) {
         SetSlot(j, "Kb", 'c', "1.5");
         SetSlot(j, "Kb", 'd', "2147483647");
     },
     [](const GameState& s) { return Whole(s.Gained[Particle::Beta].ThisSR.e); }, 0},
    // 2e253402300800, whose exponent no 32-bit slot holds: as good as infinite, and once the NaN of Beta's gains.
    {"an older key's amount past what the save can write",
     [](std::string& j) { AddOlderKey(j, "S23", R"({"m":2.0,"e":253402300800})"); },
     [](const GameState& s) { return Whole(s.SCDumped[Particle::Beta].m); }, 0},
    {"tokens below zero", [](std::string& j) { SetSlot(j, "Y0", 'b', "-1e300"); },
     [](const GameState& s) { return Whole(s.Tokens); }, 0},
    {"tokens that are infinite", [](std::string& j) { SetSlot(j, "Y0", 'b', "\"-Infinity\""); },
     [](const GameState& s) { return Whole(s.Tokens); }, 0},
    // Corvus's operations are a level kept as a double, which opening its menu once turned into an int.
    {"Corvus's operations past what an int holds", [](std::string& j) { SetSlot(j, "Y0", 'c', "2147483648"); },
     [](const GameState& s) { return Whole(s.ExtractionOps); }, MostLevel},
    {"Corvus's operations of 1e308", [](std::string& j) { SetSlot(j, "Y0", 'c', "1e308"); },
     [](const GameState& s) { return Whole(s.ExtractionOps); }, MostLevel},
    {"an older key's Corvus operations of 1e308", [](std::string& j) { AddOlderKey(j, "CEDAmount", "1e308"); },
     [](const GameState& s) { return Whole(s.ExtractionOps); }, MostLevel},
    {"tokens of 1e308", [](std::string& j) { SetSlot(j, "Y0", 'b', "1e308"); },
     [](const GameState& s) { return Whole(s.Tokens); }, MostLongCount},
    // Kept raised to the power 1.7: 1e308 is some 1e181 crystals, where a count of them ends at 16,777,215.
    {"the most crystals ever held past any count", [](std::string& j) { SetSlot(j, "H0", 'e', "1e308"); },
     [](const GameState& s) { return Whole(s.MaxPOH); }, MostCount},
    // Kept raised to the power 1.6, which reads back a little higher: 2^40 tokens as 2^40 + 454,261.
    {"the most tokens ever held past any count", [](std::string& j) { SetSlot(j, "H0", 'f', "1e308"); },
     [](const GameState& s) { return Whole(s.MaxTOH); }, MostLongCount},
    // Each multiplies Cash and the Data Cube gain by 1.01: at 16,777,215 days that was 1e72500, which broke Cash.
    {"days of the daily bonus at the top of their integer", [](std::string& j) { SetSlot(j, "Y0", 'k', "2147483647"); },
     [](const GameState& s) { return Whole(s.DaysClaimed); }, LastDayClaimed},
    {"a named double of 1e308", [](std::string& j) { SetKey(j, "haulerMineLaneProgress", "1e308"); },
     [](const GameState& s) { return Whole(s.haulerMineLaneProgress); }, MostCount},
    // The reset's lock counts down from 120 and stops at -3.
    {"the reset timer far below where it stops", [](std::string& j) { SetSlot(j, "U7", 'z', "-2147483648"); },
     [](const GameState& s) { return Whole(s.ResetTimer); }, -3},
    {"the reset timer past a reset's lock", [](std::string& j) { SetSlot(j, "U7", 'z', "2147483647"); },
     [](const GameState& s) { return Whole(s.ResetTimer); }, 120},
    {"a selected loadout past the list", [](std::string& j) { SetKey(j, "currentPerkLoadout", "7"); },
     [](const GameState& s) { return Whole(s.currentPerkLoadout); }, NoLoadout},
    // Where the game has a last level, a level past it reads as that one.
    {"a player level past the last", [](std::string& j) { SetSlot(j, "U8", 'l', "5001"); },
     [](const GameState& s) { return Whole(s.PlayerLevel); }, 5000},
    {"the first loop tech past its last level", [](std::string& j) { SetSlot(j, "U10", 'a', "101"); },
     [](const GameState& s) { return Whole(s.LTLevel[0]); }, 100},
    {"a loop tech at the top of its integer", [](std::string& j) { SetSlot(j, "U10", 'b', "2147483647"); },
     [](const GameState& s) { return Whole(s.LTLevel[1]); }, 1000},
    {"an older key's module level above the last", [](std::string& j) { AddOlderKey(j, "Mod01L", "1000"); },
     [](const GameState& s) { return Whole(s.ModL[1]); }, 20},
    // 31 << 5: module 17, whose last level is 10, at the most its section holds.
    {"a module past its last level", [](std::string& j) { SetSlot(j, "B3", 'v', "992"); },
     [](const GameState& s) { return Whole(s.ModL[17]); }, 10},
    // Vault milestone 12 raises a companion's last level from 200 to 300 at most.
    {"a companion past its highest level", [](std::string& j) { SetSlot(j, "E4", 'b', "301"); },
     [](const GameState& s) { return Whole(s.CL[44]); }, 300},
    {"an older key's crystal cost level above the last", [](std::string& j) { AddOlderKey(j, "P01", "1000"); },
     [](const GameState& s) { return Whole(s.Cost_AP_Level); }, 250},
    {"an energy price output level past the last", [](std::string& j) { SetSlot(j, "U7", 'm', "1001"); },
     [](const GameState& s) { return Whole(s.Out_EP_Level); }, 1000},
    // The second tier of a token output line ends at 500, though its ten bits hold 1023.
    {"a token output level past the last", [](std::string& j) { SetSlot(j, "E1", 'a', "1023"); },
     [](const GameState& s) { return Whole(s.Token_Out2Lvl[Particle::Beta]); }, 500},
    // 500 << 10 today, and 255 in the top byte of the earlier layout's slot, which the reader adds.
    {"an earlier layout's token output level adding past the last",
     [](std::string& j) {
         SetSlot(j, "U8", 'r', "512000");
         SetSlot(j, "B5", 'p', "-16777216");
     },
     [](const GameState& s) { return Whole(s.TokenCash_Out2Lvl); }, 500},
    // 501 << 20: the crystal shop's all-particles output line.
    {"an all particles output level past the last", [](std::string& j) { SetSlot(j, "B6", 'r', "525336576"); },
     [](const GameState& s) { return Whole(s.Out_AP_Level); }, 500},
    // Alpha, Beta and Ceti at 1023 each end at their own last levels: 300, 350 and 400.
    {"particle output levels past their own last", [](std::string& j) { SetSlot(j, "B6", 's', "1073741823"); },
     [](const GameState& s) {
         using enum Particle;
         return Whole(s.Out_Level[Alpha]) * 1'000'000 + Whole(s.Out_Level[Beta]) * 1'000 + Whole(s.Out_Level[Ceti]);
     },
     300'350'400},
    {"an older key's Juno output level above the last",
     [](std::string& j) { AddOlderKey(j, "PremiumJunoOutputLevelAmount", "1000"); },
     [](const GameState& s) { return Whole(s.Out_Level[Particle::Juno]); }, 750},
    // Every bit of B4.t: the buyers, emblem, infinity and emblem milestone lines at 255, whose ends are 100 and 50.
    {"special levels past their last", [](std::string& j) { SetSlot(j, "B4", 't', "-1"); },
     [](const GameState& s) { return Whole(s.S_BU_Level) * 1'000 + Whole(s.S_EM_Level); }, 100'050},
    // 63 << 24: the infinity multiplier line, the shortest, at the most its six bits hold.
    {"the shortest special line past its last", [](std::string& j) { SetSlot(j, "B4", 'e', "1056964608"); },
     [](const GameState& s) { return Whole(s.S_InfMulti_Level); }, 5},
    {"an older key's special level of Infinity",
     [](std::string& j) { AddOlderKey(j, "SSCLevelAmount", "\"Infinity\""); },
     [](const GameState& s) { return Whole(s.S_SC_Level); }, 500},
    {"a vault milestone past its last level", [](std::string& j) { SetSlot(j, "E3", 'c', "11"); },
     [](const GameState& s) { return Whole(s.SCMilestone[3]); }, 10},
    {"an older key's share count of Infinity",
     [](std::string& j) {
         SetSlot(j, "U7", 'e', "0");
         AddOlderKey(j, "M18", "\"Infinity\"");
     },
     [](const GameState& s) { return Whole(s.SharesBought); }, 2999},
    // The whole of a record, for whatever feature reads one of them.
    {"every level and count at the top of its integer", [](std::string& j) { SetEveryLevel(j, "2147483647"); },
     [](const GameState& s) { return Whole(s.ZATLevel[3]) + Whole(s.ModL[21]); }, 5 + MostLevel},
    {"every level and count at the bottom of its integer", [](std::string& j) { SetEveryLevel(j, "-2147483648"); },
     [](const GameState& s) { return Whole(s.SCMilestone[2]) + Whole(s.LTLevel[1]); }, 0},
    {"every amount NaN",
     [](std::string& j) {
         SetAll(j, {"K0", "Ka", "Kb", "Kc", "Kd", "J0", "J1", "M0", "M1", "M2"}, 'd', "\"NaN\"");
     },
     [](const GameState& s) { return Whole(s.Cash_Amt.m); }, 0},
};

class ReadingBadValues : public testing::TestWithParam<BadValue> {};

TEST_P(ReadingBadValues, ReadWithinRangeAndPlayForAMinute) {
    const BadValue& bad = GetParam();
    std::string json = LateDocument();
    bad.Damage(json);
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    const Result<DecodedDocument> decoded = DecodeDocument(json, {});
    ASSERT_TRUE(decoded) << decoded.Failure().Message;
    EXPECT_EQ(bad.Read(decoded->State), bad.Expected);
    EXPECT_GE(decoded->Repairs.Count, 1u) << "nothing was noted for the log";

    std::unique_ptr<FakePlatform> machine = MachineFor(7, std::nullopt);
    machine->Clock = Saved;
    machine->Files[std::string(MainFile)] = *Encipher(json, DefaultPassPhrase);
    Session session(*machine);
    Monkey monkey(session, 7, /*keepsItsGame=*/true);
    EXPECT_TRUE(monkey.Play(60s));

    // What the game made of it saves as it stands: the reader finds nothing to bring within range, and the game's own
    // check of its amounts found none broken in play.
    ASSERT_EQ(session.mm().SS->SaveGame(true), SaveSystem::Outcome::Saved);
    const Result<DecodedDocument> saved =
        DecodeDocument(*Decipher(machine->Files.at(std::string(MainFile)), DefaultPassPhrase), {});
    ASSERT_TRUE(saved) << saved.Failure().Message;
    EXPECT_THAT(saved->Repairs.Lines, testing::IsEmpty());
    for (const std::string& line : machine->LogLines)
        EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::EndsWith(" was NaN"), testing::EndsWith(" was < 0"),
                                                      testing::EndsWith(" was > 1e9999"))));
}

INSTANTIATE_TEST_SUITE_P(Save, ReadingBadValues, testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    for (const char c : info.param.Kind)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

// A list longer than any a game keeps is no save at all.
TEST(BadValues, AListTooLongIsRefused) {
    std::string json = LateDocument();
    std::string list = "[1";
    for (int i = 1; i < 5000; ++i) list += ",1";
    SetKey(json, "HaulerMineMilestoneLevels", list + "]");
    const Result<DecodedDocument> decoded = DecodeDocument(json, {});
    ASSERT_FALSE(decoded);
    EXPECT_THAT(decoded.Failure().Message, testing::HasSubstr("HaulerMineMilestoneLevels"));
}

}  // namespace
}  // namespace orvak
