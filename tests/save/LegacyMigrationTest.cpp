/*
 * Checks how the named, typed members of a legacy save become a GameState. The first tests call
 * the value conversions directly. The middle ones pass a few members through MigrateLegacySave
 * over a base state, and look at the fields that come out, the members skipped and the objects
 * refused. The last two walk the rows of LegacyFields, first for fields written twice, then
 * against the older keys in the document's Bindings.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "save/document/Bindings.h"
#include "save/legacy/LegacyFields.h"
#include "save/legacy/LegacyMigration.h"

namespace orvak {
namespace {

using testing::ElementsAre;

LegacyObject Legacy(std::initializer_list<std::pair<const std::string, LegacyValue>> members) {
    return {"SaveData", members};
}

// A refused migration is reported here and gives a new state, so the calling test runs on without
// reading a failed result.
GameState Migrate(const LegacyObject& legacy, GameState base = {}) {
    Result<MigratedGame> migrated = MigrateLegacySave(legacy, std::move(base));
    EXPECT_TRUE(migrated) << migrated.Failure().Message;
    return migrated ? migrated->State : GameState{};
}

TEST(LegacyConversions, SaturateAsWorkedOutByHand) {
    constexpr double Largest = 1.7976931348623157e308;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractions are cut toward zero, so -3.7 gives -3 and not -4. What isn't finite gives 0, while
    // a finite number too large stops at the limit.
    EXPECT_EQ(Truncated(-3.7), -3);
    EXPECT_EQ(Truncated(3.99), 3);
    EXPECT_EQ(Truncated(nan), 0);
    EXPECT_EQ(Truncated(INFINITY), 0);
    EXPECT_EQ(Truncated(1e12), std::numeric_limits<int>::max());

    // The pair is a number and its power of ten: {2.5, 3} is 2500. 5e400 is beyond a double and
    // stops at the largest one, keeping its sign.
    EXPECT_EQ(AsDouble({5, 400}), Largest);
    EXPECT_EQ(AsDouble({-5, 400}), -Largest);
    EXPECT_EQ(AsDouble({2.5, 3}), 2500);
    EXPECT_EQ(AsDouble({nan, 3}), 0);
    EXPECT_EQ(AsDouble({INFINITY, 0}), 0);

    // No limit applies here: a BD holds the exponent 3000 that a double can't.
    EXPECT_EQ(BigNumber({1.5, 3000}), BD(1.5, 3000));
    EXPECT_EQ(BigNumber({nan, 7}), BD::Zero);

    // The result says that the value was converted, not what it became. The flag starts true so
    // that false must have been written.
    bool flag = true;
    EXPECT_TRUE(Convert(std::int32_t{-1}, LegacyConversion::AboveZero, &flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(Convert(std::int32_t{1}, LegacyConversion::AboveZero, &flag));
    EXPECT_TRUE(flag);

    BD amount = 7;
    EXPECT_TRUE(Convert(INFINITY, LegacyConversion::Dbl, &amount));
    EXPECT_EQ(amount, BD::Zero);
    int level = 0;
    // 2^40 has only zeros in its low 32 bits, so a plain narrowing would give 0 instead of the
    // limit.
    EXPECT_TRUE(Convert(std::int64_t{1} << 40, LegacyConversion::Copy, &level));
    EXPECT_EQ(level, std::numeric_limits<int>::max());
}

TEST(LegacyConversions, ATimeIsUnixSecondsOrAPackedDate) {
    using std::chrono::seconds;
    constexpr std::int64_t Moment = 1'700'000'000, Year1To1970 = 62'135'596'800;
    // A packed date counts ticks of 100 nanoseconds from the start of year 1, ten million to the
    // second, in its low 62 bits.
    constexpr std::int64_t Ticks = (Moment + Year1To1970) * 10'000'000;
    const DateTime expected{seconds(Moment)};
    EXPECT_EQ(LegacyTime(Moment), expected);
    // The kind fills the top two bits and must not change the moment. Kind 2 sets the sign bit, so
    // a negative number can still be a packed date.
    for (const std::int64_t kind : {0, 1, 2}) EXPECT_EQ(LegacyTime(Ticks | kind << 62), expected) << kind;

    // Before our dates begin, or beyond the year 9999: never.
    EXPECT_EQ(LegacyTime(-1), DateTime{});
    // One more than the last second of 9999, so it is no longer taken as Unix seconds. As ticks it
    // is about seven hours into year 1.
    EXPECT_EQ(LegacyTime(253'402'300'800), DateTime{});  // a packed date in the year 1
    // Kind 1 with every tick bit set: about 4.6e18 ticks, or more than 14,000 years.
    EXPECT_EQ(LegacyTime(std::int64_t{1} << 62 | ((std::int64_t{1} << 62) - 1)), DateTime{});
    EXPECT_EQ(LegacyTime(253'402'300'799), DateTime{seconds(253'402'300'799)});
}

TEST(LegacyMigration, FamiliesComeOutAsTheirRows) {
    const GameState s = Migrate(Legacy({
        {"IsPurchasedAU27State", true},
        {"IsPurchasedAU31State", true},
        {"IsPurchasedAU36State", true},
        {"IC3LVLAmount", std::int32_t{2}},
        {"IC4LVLAmount", std::int32_t{5}},
        {"LVL7RewardClaimedBoolState", true},
        {"LVL300Reward7ClaimedBoolState", true},
        {"TTzgT1State", true},
        {"DCUIISRLevelAmount", 4.9},
        {"TR3LAmount", std::int32_t{2}},
        {"GammaCoresAmount", LegacyBigNumber{2.5, 80}},
        {"TotalSingularityCubesAmount", LegacyBigNumber{3, 500}},
        {"TotalHEmblemsThisSEAmount", 12.5},
        {"TotalHTokensAmount", 30.0},
        {"TimeOfSave", std::int64_t{1'700'000'000}},
        {"TimeFromAPIPreviousSession5", std::int64_t{1'600'000'000}},
        {"RedPerksAmount", std::int32_t{6}},
    }));
    // A member's number isn't always its index: 27, 31 and 36 went in, and 26, 32 and 36 are set.
    EXPECT_THAT((std::array{s.AUP[26], s.AUP[27], s.AUP[31], s.AUP[32], s.AUP[36]}),
                ElementsAre(true, false, false, true, true));
    // The two change places: IC3 held 2 and IC4 held 5.
    EXPECT_EQ(s.ICLVL[3], 5);
    EXPECT_EQ(s.ICLVL[4], 2);
    // The older name without a reward number leads to level 8, reward 2; the name with both
    // numbers keeps them.
    EXPECT_TRUE((s.LVLRewardClaimed[{8, 2}]));
    EXPECT_TRUE((s.LVLRewardClaimed[{300, 7}]));
    EXPECT_TRUE(s.Perk_T[1]);
    EXPECT_EQ(s.DCUI_PS_Stat[Particle::Ixion][0], 4);
    // A count of 2 becomes a flag, by being above zero.
    EXPECT_TRUE(s.TR[3]);
    EXPECT_EQ(s.Amt[Particle::Gamma], BD(2.5, 80));
    // 3e500 would fit a BD, but this field is filled by way of a double and stops at the largest
    // one. Gamma's 2.5e80 above is kept as it is.
    EXPECT_EQ(s.SC_AllTime, BD(1.7976931348623157e308));
    EXPECT_EQ(s.Emb_GainedWith[Particle::Helion].ThisSE, BD(12.5));
    EXPECT_EQ(s.Emb_GainedWith[Particle::Helion].AllTime, BD(30));
    EXPECT_EQ(s.TimeOfSave, DateTime{std::chrono::seconds(1'700'000'000)});
    EXPECT_EQ(s.TimeFromAPIPrevSess[5], DateTime{std::chrono::seconds(1'600'000'000)});
}

TEST(LegacyMigration, SomeFieldsAreSetAfreshWhateverTheSaveHeld) {
    GameState base;
    // The base holds the opposite of what is expected below, so a field the migration left alone
    // would show.
    base.Cash_Amt = base.Amt[Particle::Alpha] = BD(5, 20);
    base.FrameRate60 = true;
    base.FrameRate30 = base.Logbook_Tuts_On = base.Logbook_Pers_On = false;
    base.TimeFromAPI = base.TimeFromDevice = DateTime{std::chrono::seconds(1'800'000'000)};
    base.TR[33] = true;
    base.PlayerLevel = 7;
    const GameState s = Migrate(Legacy({{"CashThisRunAmount", LegacyBigNumber{4, 10}}}), base);

    EXPECT_EQ(s.Cash_Amt, BD::Zero);
    EXPECT_EQ(s.Amt[Particle::Alpha], BD::Zero);
    // The save's cash of this run goes to the gained total, while Cash_Amt stays zero.
    EXPECT_EQ(s.Cash_Gained.ThisSR, BD(4, 10));
    EXPECT_THAT((std::array{s.FrameRate60, s.FrameRate30, s.FrameRate15}), ElementsAre(false, true, false));
    EXPECT_TRUE(s.Logbook_Tuts_On && s.Logbook_Pers_On);
    EXPECT_EQ(s.TimeFromAPI, DateTime{});
    EXPECT_EQ(s.TimeFromDevice, DateTime{});
    EXPECT_FALSE(s.TR[33]);
    EXPECT_TRUE(s.LoadedFromOldSaveFile);
    EXPECT_EQ(s.PlayerLevel, 7);  // not named in the save, so kept
}

TEST(LegacyMigration, OnlyATasksLevelOf1000BecomesZero) {
    for (const auto& [held, kept] : {std::pair{1000, 0}, {999, 999}}) {
        EXPECT_EQ(Migrate(Legacy({{"AchTasksCompletedLevelAmount", std::int32_t{held}}})).AchTasksDoneLvl, kept);
    }
    // The rule is for a level read from the save: with no such member, the base's 1000 stays.
    GameState base;
    base.AchTasksDoneLvl = 1000;
    EXPECT_EQ(Migrate(Legacy({}), base).AchTasksDoneLvl, 1000);
}

TEST(LegacyMigration, AMemberOfAnotherTypeIsSkipped) {
    GameState base;
    base.PlayerLevel = 7;
    base.AUP[5] = true;
    // Text for a number and a number for a flag are both skipped, even though 0 could pass for
    // false. The third member fits and must still arrive.
    const LegacyObject legacy = Legacy({
        {"PlayerLevelAmount", std::string("41")},
        {"IsPurchasedAU5State", std::int32_t{0}},
        {"GenderMaleBoolState", true},
    });
    const Result<MigratedGame> migrated = MigrateLegacySave(legacy, base);
    ASSERT_TRUE(migrated);
    EXPECT_EQ(migrated->State.PlayerLevel, 7);
    EXPECT_TRUE(migrated->State.AUP[5]);
    EXPECT_TRUE(migrated->State.GenderM);
    // The skipped names come in alphabetical order, not in the order given above.
    EXPECT_THAT(migrated->Skipped, ElementsAre("IsPurchasedAU5State", "PlayerLevelAmount"));
}

TEST(LegacyMigration, WhatNoSuchSaveHoldsIsRefused) {
    LegacyObject otherClass = Legacy({{"PlayerLevelAmount", std::int32_t{41}}});
    otherClass.ClassName = "SaveDataV2";
    LegacyObject tooMany = Legacy({});
    // The loop includes its end, so this makes 10,001 members. Without Member0, 10,000 are
    // accepted below, though their names are made up.
    for (int member = 0; member <= 10'000; ++member) tooMany.Members["Member" + std::to_string(member)] = true;
    LegacyObject longText = Legacy({{"UniqueFileID", std::string(1 << 20, 'x')}});
    for (const LegacyObject* refused : {&otherClass, &tooMany, &longText}) {
        EXPECT_FALSE(MigrateLegacySave(*refused, {}));
    }

    tooMany.Members.erase("Member0");
    LegacyObject kilobyte = Legacy({{"UniqueFileID", std::string(1024, 'x')}});
    for (const LegacyObject* accepted : {&tooMany, &kilobyte}) EXPECT_TRUE(MigrateLegacySave(*accepted, {}));
}

// Each field is written by one member at most. Two members fill two fields each: the unlocks, both the run's and the
// all-time flags, and the G-Point multiplier, both its place and the older place that start-up moves it from.
TEST(LegacyMigration, NoTwoRowsWriteOneField) {
    GameState s;
    std::set<LegacyTarget> fields;
    std::set<std::string_view> members;
    std::vector<std::string_view> twice;
    int dropped = 0;
    for (const LegacyField& row : LegacyFields(s)) {
        // A row without a field names a member that is known but written nowhere. These are
        // counted apart, as a second empty target would fail the insertion.
        if (std::holds_alternative<std::monostate>(row.Field)) {
            ++dropped;
        } else {
            EXPECT_TRUE(fields.insert(row.Field).second) << row.Member;
        }
        // Noted when a name comes the second time, cut before "Is" where it has one. The list
        // below therefore follows the order of the rows.
        if (!members.insert(row.Member).second) twice.push_back(row.Member.substr(0, row.Member.find("Is")));
    }
    EXPECT_THAT(twice, ElementsAre("Beta", "Ceti", "Delta", "Epsilon", "Fenix", "Gamma", "Helion", "Ixion", "Juno",
                                   "CMLevelAmount"));
    EXPECT_EQ(dropped, 17);  // eleven perk counts, four values of the loop, the clock's two backups
}

// Drops the pointer's type so that rows of both tables can be compared; a row without a field
// gives null.
const void* Address(const auto& field) {
    return std::visit(
        [](auto pointer) -> const void* {
            if constexpr (std::is_pointer_v<decltype(pointer)>) return pointer;
            return nullptr;
        },
        field);
}

// The earlier document layouts kept many fields under the very names of the oldest generation's members. Where one
// did, its row and the table's must lead to the same field.
TEST(LegacyMigration, TheTableAgreesWithTheDocumentsOlderKeys) {
    // Both tables are built over this one state, or their addresses could not match.
    GameState s;
    const document::Bindings bindings(s);
    std::map<std::string, std::set<const void*>> olderKeyFields;
    const auto note = [&](const document::OlderKeys& older, const void* field) {
        // An older value may be made of several terms, each a sum of keys; every key named is
        // noted as leading to the row's field.
        for (const document::OlderTerm& term : document::TermsOf(older)) {
            for (const document::OlderKey& key : term.Sum) olderKeyFields[key.Name].insert(field);
        }
    };
    for (const document::Binding& row : bindings.InRecords) note(row.Older, Address(row.Field));
    for (const document::NamedBinding& row : bindings.Named) note(row.Older, Address(row.Field));

    std::map<std::string, std::set<const void*>> tableFields;
    for (const LegacyField& row : LegacyFields(s)) {
        if (Address(row.Field)) tableFields[std::string(row.Member)].insert(Address(row.Field));
    }
    int agreeing = 0;
    for (const auto& [member, fields] : tableFields) {
        const auto older = olderKeyFields.find(member);
        if (older == olderKeyFields.end()) continue;
        // One shared field is enough, since a member may fill two.
        EXPECT_TRUE(std::ranges::any_of(fields, [&](const void* field) { return older->second.contains(field); }))
            << member;
        ++agreeing;
    }
    // Members that were never an older key are passed over, so without this the test could pass
    // having compared nothing.
    EXPECT_GT(agreeing, 1000);
}

}  // namespace
}  // namespace orvak
