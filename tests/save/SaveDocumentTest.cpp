/*
 * Writes game states as JSON documents and reads them back, checking the addresses, rounding,
 * bounds, older keys and refusals on both sides. Most tests go through the small helpers at the
 * top, which turn a document into a state or send a state out and back, so one assertion covers
 * encoder and decoder together. Where a round trip would hide an error that both sides share, a
 * test compares against literal text or hand-computed slots instead. The tests share no state, and
 * DecodeDocument gets a default state as its base.
 */
#include <climits>

#include <gmock/gmock.h>

#include "save/SaveDocument.h"

namespace orvak {
namespace {

using enum Particle;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes seconds since the Unix epoch. Two values recur below: 1'691'107'200, the zero point that
// the minute and five-minute stamps count from, and 1'700'000'000, an ordinary moment after it.
DateTime At(std::int64_t unixSeconds) {
    return DateTime{std::chrono::seconds(unixSeconds)};
}

// A refused document is recorded as a failure with the reader's reason, and an empty result is
// returned, so the test runs on and its later expectations may fail as a consequence. Look at the
// first failure.
DecodedDocument Decoded(std::string_view json) {
    auto decoded = DecodeDocument(json, {});
    if (decoded) return *decoded;
    ADD_FAILURE() << decoded.Failure().Message;
    return {};
}

// Keeps the state alone. A test that needs the decoder's other findings, such as HasFirstSteps,
// calls Decoded instead.
GameState Loaded(std::string_view json) {
    return Decoded(json).State;
}

// The encoder's warnings are dropped here, so a value that was cut to fit shows only in the state
// that comes back.
GameState Reloaded(const GameState& state, const EncodeOptions& options = {}) {
    return Loaded(EncodeDocument(state, options).Json);
}

// The text of a slot such as "B0.n".
std::string SlotText(const std::string& json, const std::string& address) {
    // The last two characters of an address are the dot and the slot's letter, and what stands
    // before them is the record: "B0.n" looks for "B0":{ and then, from there on, for "n":. The 4
    // skips the quoted letter and its colon. The value ends at the next comma or brace, which
    // suits numbers but would cut a list or an object short.
    const std::size_t record = json.find('"' + address.substr(0, address.size() - 2) + "\":{");
    const std::size_t start = json.find(std::string{'"', address.back(), '"', ':'}, record) + 4;
    return json.substr(start, json.find_first_of(",}", start) - start);
}

// A round trip can't see a wrong address, so these are worked out by hand, for the runs that are out of order above
// all.
TEST(SaveDocument, FieldsStandAtTheirAddresses) {
    // Starts from what a nearly empty document reads as, not from GameState{}: some fields, such
    // as Logbook_Tuts_On, are true in a new game but false when their key is missing. The
    // comparison at the end of the test needs every slot left out of the table to agree.
    GameState s = Loaded(R"({"ONSC":false})");
    s.v08200 = true;
    s.Cash_Amt = {1.2345678, 152};
    s.Gained[Beta].LastSR = {1.235, 40};
    s.Art_GainedWith[Ceti].LastSE = {2, 3};
    s.AUP[25] = s.AUP[31] = s.AUP[26] = s.AUP[27] = s.AUP[36] = s.AUP[150] = s.AUP[151] = s.AUP[175] = true;
    s.DCUP[90] = s.DCUP[121] = true;
    s.Perk_P[2] = true;
    s.PItem[18] = s.PItemUnlocked[18] = s.PItemClaimed[67] = true;
    s.LVLRewardClaimed[{8, 2}] = s.LVLRewardClaimed[{175, 2}] = s.LVLRewardClaimed[{800, 4}] = true;
    s.PersonalLog[LogGroup::Sing][1] = {.Unlocked = true, .Read = true, .TimeStamp = 1'691'107'200 + 120};
    s.LogEvent_Emperor[1] = {.Unlocked = true, .Read = true, .TimeStamp = 1'691'107'200 + 60};
    s.Battery[Beta][1].Low = s.Battery[Juno][3].Max = true;
    // These two share B4.p in reverse order, ICLVL[4] from bit 6 and ICLVL[3] from bit 9, so
    // different values are needed to catch a swap.
    s.ICLVL[3] = 5;
    s.ICLVL[4] = 2;
    s.AutoLvl[AutoRow::Fenix] = 9;
    s.ModL[0] = 3;
    s.ModL[7] = 4;
    s.ModL[21] = 500;
    // Neighbours in the array, but far apart in the document: CL[42] is a section of B6.h from bit
    // 20, while CL[43] has the whole of E4.a.
    s.CL[42] = 300;
    s.CL[43] = 299;
    s.I_SRLevel() = 77;
    s.J_Var4Level() = 78;
    s.PlayerLevel = 12;
    // Delta is 3 and is kept from bit 16 of Y0.o, hence 3 × 2^16 = 196608 in the table.
    s.ParticleSelected = Delta;
    s.Tokens = 5;
    s.TimeFromAPIPrevSess[2] = At(1'691'107'200 + 900);
    s.TimeOfSave = At(1'700'000'000);
    s.bulkBuyPresetValues = {5, 25};

    const std::vector<std::pair<std::string, std::string>> slots = {
        {"K0.a", "1.2345678"},  {"K0.b", "152"},        {"Kb.e", "1.235"},       {"Kb.f", "40"},
        {"M1.a", "2.0"},        {"M1.b", "3"},          {"C2.n", "1"},           {"C4.a", "2"},
        {"D0.g", "3"},          {"B0.n", "1124073472"},  // 2^24 + 2^25 + 2^30
        {"B0.o", "17"},         {"B0.r", "33554432"},   {"B0.v", "134217728"},   {"B0.x", "1024"},
        {"B0.z", "268435456"},  {"B1.a", "64"},         {"B1.e", "268435456"},   {"B1.f", "8"},
        {"B1.m", "4"},          {"B1.o", "8192"},       {"B1.v", "1"},           {"B2.l", "16384"},
        {"B2.r", "512"},        {"B2.u", "128"},        {"B2.w", "512"},         {"B3.e", "128"},
        {"B3.f", "1073741824"}, {"B3.g", "1"},          {"B3.k", "524288"},      {"B3.p", "134217728"},
        {"B3.t", "128"},        {"B3.x", "3"},          {"B3.y", "-1879048192"},  // 9 × 2^28, as a signed word
        {"B4.p", "2688"},                                                         // 2 × 2^6 + 5 × 2^9
        {"B6.h", "314572800"},                                                    // 300 × 2^20
        {"U8.l", "12"},         {"U5.a", "77"},         {"U10.q", "78"},         {"E2.a", "500"},
        {"E4.a", "299"},        {"E5.a", "5"},          {"E5.b", "25"},          {"Y0.b", "5.0"},
        {"Y0.o", "196608"},     {"L0.l", "1700000000"},
    };

    const std::string written = EncodeDocument(s).Json;
    std::string byHand;
    std::string open;
    // Checks each slot of the written document and builds a second document from the table alone.
    // A new object is opened whenever the record's name changes, so the rows of one record must
    // stay together: split up, they would give the same key twice.
    for (const auto& [address, text] : slots) {
        EXPECT_EQ(SlotText(written, address), text) << address;
        const std::string record = address.substr(0, address.size() - 2);
        byHand += record == open ? "," : (open.empty() ? "{\"" : "},\"") + record + "\":{";
        byHand += std::string{'"', address.back(), '"', ':'} + text;
        open = record;
    }
    // Reads the table's own document, which the encoder had no part in, so the decoder's addresses
    // are tested on their own. The equality also shows that the table leaves out no slot that the
    // fields set above need.
    EXPECT_TRUE(Loaded(byHand + "}}") == s);
}

// Compares raw text, since a parsed document would lose the order of keys and the form of numbers.
TEST(SaveDocument, KeysComeInTheirOrderAndForm) {
    GameState state;
    state.secondsAddedToHaulerAllTime = {1.5, 3};
    state.haulerMineUnlockDate = At(1'700'000'000) + 250ms;
    // The array counts from 0 and the keys from 1: index 2 is written as zatLoadout3, and the
    // unset index 1 as a null zatLoadout2.
    state.zatLoadouts[2] = {.loadoutName = "Z", .loadoutIsSet = true, .zatLevels = {{4}}};
    // Set to 9 so that the 0.0 expected at the document's end proves that these two clocks are
    // written as zero whatever they hold.
    state.timeInMainScene = state.timeInEvent = 9;
    // The spaces and the line break around the version are trimmed, so GV holds "v0.9".
    const std::string json = EncodeDocument(state, {.Version = " v0.9 \n"}).Json;

    EXPECT_THAT(json, testing::StartsWith(R"({"ONSC":false,"GV":"v0.9","K0":{"a":0.0,"b":0,"c":0.0,)"));
    // Each search starts where the previous one matched, so a key that comes too early isn't
    // found. The fragments must therefore be listed in the document's order.
    std::size_t at = 0;
    for (const char* next :
         {R"("m":0.0,"n":0},"Ka":)", R"("k":0.0,"l":0},"M0":)", R"("m":0.0,"n":0,"o":0,"p":0},"C0":)",
          R"("q":0},"B0":)", R"("U4":)", R"("U8":)", R"("U5":)", R"("U11":)",
          R"("E5":{"a":1,"b":5,"c":10,"d":25,"e":0,)", R"("E7":)", R"("i":0.0,"j":0,)", R"("doubleList":)",
          R"("z":0},"name":"","atnasLaneRewardClaimed":[],)",
          R"("secondsAddedToHaulerAllTime":{"m":1.5,"e":3,"Mantissa":1.5,"Exponent":3})",
          R"("haulerMineUnlockDate":"2023-11-14T22:13:20.25Z")",
          R"("zatLoadout2":null,"zatLoadout3":{"loadoutName":"Z","loadoutIsSet":true,"zatLevels":[4,0,)"})
        ASSERT_NE(at = json.find(next, at), json.npos) << next;
    // The cruise's object, its clocks of the time away apart.
    ASSERT_NE(
        at = json.find(
            R"("cloudAccount":"","cloudVersion":"","cloudSent":"","summerCruise":{"cruiseYear":0,"dayStarted":)", at),
        json.npos);
    EXPECT_THAT(json, testing::EndsWith(R"("missionsClaimedToday_SummerEvent":0,"tutorialsCompleted_SummerEvent":{}},)"
                                        R"("googleToken":null,"timeInMainScene":0.0,"timeInEvent":0.0})"));
}

// Each slot's number is written in the library's own shortest form, and a later key as it escapes it.
TEST(SaveDocument, NumbersAndKeysAreWrittenInTheirShortestForm) {
    // The unknown key holds a quote and a control character. It is unescaped when read, and must
    // be escaped again when written for the document to stay valid JSON.
    GameState state = Loaded(R"({"K0":{"a":2.0},"a\"b\u0001":1})");
    state.TotalMinutesSkipped = 1e-7;
    state.Tokens = 1e21;
    state.ExtractionOps = -0.0;
    // JSON has no number for NaN, so the slot holds the string "NaN" instead.
    state.OfflineTimeClaimed_Secs = NAN;
    state.AllTimeTokensGained = 123456789.125;
    const std::string json = EncodeDocument(state).Json;
    EXPECT_THAT(json, HasSubstr(R"("Y0":{"a":1e-07,"b":1e+21,"c":-0.0,"d":0.0,"e":"NaN","f":123456789.125,)"));
    EXPECT_THAT(json, HasSubstr(R"(},"a\"b\u0001":1,"googleToken")"));
}

TEST(SaveDocument, AmountsAndTimesAreRoundedByTheirPlace) {
    GameState state;
    const BD amount{1.23456789, 60};
    state.Cash_Amt = state.DC_Gained.LastSE = state.Sci_Amt = state.GPSpentAllTime = amount;
    state.Cash_Gained = {amount, amount, amount, amount, {1.0625, 1}};
    state.A_Amt() = {9.99999996, 4};
    state.B_Amt() = BD::NaN;
    state.Tokens = -INFINITY;
    state.MaxPOH = 12345;
    state.MaxTOH = 80.25;
    state.v08200 = true;
    state.GameBeganTimeStamp = 1'691'107'200 + 59;
    state.LabOpenedTimeStamp = 1'691'107'200 + 90;
    state.TimeFromDevicePrevSess[1] = At(1'704'067'200 + 150);

    const GameState back = Reloaded(state);
    EXPECT_EQ(back.Cash_Amt.m, 1.2345679);
    EXPECT_EQ(back.Cash_Gained.ThisSR.m, 1.23457);
    EXPECT_EQ(back.Cash_Gained.LastSE.m, 1.235);
    EXPECT_EQ(back.Cash_Gained.AllTime.m, 1.062);  // A half goes to the even neighbour.
    EXPECT_EQ(back.DC_Gained.LastSE.m, 1.23457);
    EXPECT_EQ(back.Sci_Amt.m, 1.23457);
    EXPECT_EQ(back.GPSpentAllTime.m, 1.235);
    EXPECT_TRUE(back.Amt[Alpha] >= BD(1, 5));  // Saved as 10.0e4.
    // Written as they stand, but no game holds them, so they read as nothing.
    EXPECT_EQ(back.Amt[Beta], BD(0));
    EXPECT_EQ(back.Tokens, 0);
    EXPECT_EQ(back.MaxPOH, 12345);
    EXPECT_EQ(back.MaxTOH, 80.25);
    // 59 s is less than one minute step, so the slot holds 0, and 0 reads as no stamp at all
    // rather than as the zero point itself.
    EXPECT_EQ(back.GameBeganTimeStamp, 0);
    EXPECT_EQ(back.LabOpenedTimeStamp, 1'691'107'200 + 60);
    // The moment lay 150 s past a five-minute step. Steps are cut, not rounded, so it falls back
    // to the step before.
    EXPECT_EQ(back.TimeFromDevicePrevSess[1], At(1'704'067'200));
}

// A value out of range is brought to its nearest bound instead of being stored in part, because
// many fields share a word with others and stray bits would change their neighbours.
TEST(SaveDocument, WhatDoesNotFitIsSavedAsTheNearestThatDoes) {
    GameState state;
    // A new game gives no warning, so the warnings expected below come from the values set here.
    EXPECT_THAT(EncodeDocument(state).Warnings, ElementsAre());

    state.Cash_Amt = {2, 5'000'000'000};
    state.ChargedPrisms = 300;
    state.InfPLvl[1] = -1;
    state.Username = "Ada\xFF";
    // Written in full, this name alone would take the document past the length at which the reader
    // refuses it, and Reloaded would report a failure.
    state.googleUserName = std::string(2 * MaxDocumentBytes, 'x');
    state.TimeFromAPI = DateTime::max();
    state.bulkBuyPresetValues = {10, -3, 50, 1, 2, 3, 4, 5, 6};
    // ElementsAre fixes both the number and the order of the warnings: the exponent, the 300 and
    // the -1. The bad byte in the name, the overlong name, the far time and the preset list are
    // put right without an entry of their own.
    EXPECT_THAT(EncodeDocument(state).Warnings, ElementsAre(HasSubstr("K0.a"), HasSubstr("300"), HasSubstr("-1")));

    const GameState back = Reloaded(state);
    EXPECT_THAT(EncodeDocument(state).Json, HasSubstr(R"("K0":{"a":2.0,"b":2147483647,)"));
    EXPECT_EQ(back.Cash_Amt, BD::Zero) << "so much is as good as infinite, and reads as none";
    // The nearest bound, not the low eight bits, which would make 300 into 44.
    EXPECT_EQ(back.ChargedPrisms, 255);
    // All the bits of -1 are set, so the next level is checked too: it must still be 0.
    EXPECT_EQ(back.InfPLvl[1], 0);
    EXPECT_EQ(back.InfPLvl[2], 0);
    EXPECT_EQ(back.Username, "Ada\uFFFD");
    EXPECT_EQ(back.TimeFromAPI, At(253'402'300'799));
    // The -3 is dropped and the others close up in their order. Eight values are then left, of
    // which the first seven are kept, so the 6 is lost.
    EXPECT_THAT(back.bulkBuyPresetValues, ElementsAre(10, 50, 1, 2, 3, 4, 5));
}

// The lane count can only shorten the list: with none given all three boxes stay, with 2 the last
// is cut, and with 9 nothing is added.
TEST(SaveDocument, RewardBoxesAreCutToTheLanesOnlyOnceThereIsAMine) {
    GameState state;
    state.unlockedLaneRewardBoxes.resize(3);
    EXPECT_EQ(Reloaded(state).unlockedLaneRewardBoxes.size(), 3u);
    EXPECT_EQ(Reloaded(state, {.HaulerLaneCount = 2}).unlockedLaneRewardBoxes.size(), 2u);
    EXPECT_EQ(Reloaded(state, {.HaulerLaneCount = 9}).unlockedLaneRewardBoxes.size(), 3u);
}

// A later version's keys are written back as they were read, after the game's own, and an older layout's are not.
TEST(SaveDocument, AKeyOfALaterVersionSurvivesASave) {
    // Three fates of a key: K0 belongs to the present layout, PlayerL is an older name whose value
    // moves into PlayerLevel, and Z9 and newFeature are unknown, so their text is gathered in
    // LaterKeys.
    const GameState s = Loaded(R"({"K0":{"a":2.0,"b":3},"PlayerL":4,"Z9":{"a":1},"newFeature":[1,"two",{"x":null}]})");
    EXPECT_EQ(s.Cash_Amt, 2000);
    EXPECT_EQ(s.PlayerLevel, 4);
    EXPECT_EQ(s.LaterKeys, R"({"Z9":{"a":1},"newFeature":[1,"two",{"x":null}]})");

    const std::string json = EncodeDocument(s).Json;
    EXPECT_THAT(
        json,
        HasSubstr(
            R"("tutorialsCompleted_SummerEvent":{}},"Z9":{"a":1},"newFeature":[1,"two",{"x":null}],"googleToken")"));
    EXPECT_THAT(json, testing::Not(HasSubstr("PlayerL\"")));
    EXPECT_EQ(Loaded(json).LaterKeys, s.LaterKeys);
    // The decoder knows every key that the encoder writes. A key added to the encoder alone would
    // turn up here as a later version's.
    EXPECT_EQ(Loaded(EncodeDocument({}).Json).LaterKeys, "");
}

// The autosave's encoder keeps its copy of the state from one document to the next: each must be what a first document
// of that state is, whatever changed in between, the lists' lengths and the options too.
TEST(SaveDocument, AnEncoderWritesEachStateAsAFirstDocumentDoes) {
    GameState first = Loaded(R"({"K0":{"a":2.0,"b":3},"Z9":{"a":1}})");
    first.Username = "Ada";
    first.Cash_Amt = {1.2345678, 152};
    first.AUP[25] = true;
    first.unlockedLaneRewardBoxes.resize(3);
    first.bulkBuyPresetValues = {10, 50, 1};
    GameState second = first;
    second.Username = "Grace";
    second.Cash_Amt = {9.5, 3};
    second.AUP[25] = false;
    second.ICLVL[3] = 5;
    second.unlockedLaneRewardBoxes.resize(7);
    second.bulkBuyPresetValues.clear();
    second.LaterKeys.clear();

    // One encoder serves all four documents, and the two states take turns so that lists both grow
    // and shrink and LaterKeys comes and goes. Anything left over from the document before would
    // show against EncodeDocument, which starts afresh.
    DocumentEncoder encoder;
    const std::pair<const GameState*, EncodeOptions> documents[] = {
        {&first, {.Version = "v1"}},
        {&second, {.Version = "v2", .HaulerLaneCount = 2}},
        {&first, {}},
        {&second, {}},
    };
    for (const auto& [state, options] : documents) {
        const std::string json = encoder.Encode(*state, options).Json;
        EXPECT_EQ(json, EncodeDocument(*state, options).Json);
        EXPECT_EQ(Loaded(json).Username, state->Username);
    }
}

TEST(SaveDocument, OlderNumbersAreAdded) {
    // A value may be spread over keys of several ages, and the reader adds them up. Cash is 1.0e5
    // + 1.0e5 + 3.0e4 = 2.3e5. Fractions of a whole count are cut before adding: 10 + 3 + 2.7
    // gives the level 15, and 3 × 2^24 in B5.n gives 3, which with 1 and 2.9 makes 6.
    const GameState s = Loaded(R"({
        "K0": {"a": 1.0, "b": 5}, "B08": {"m": 1.0, "e": 5}, "CashAmount": {"mantissa": 3.0, "exponent": 4},
        "SC": 40.0, "S33": {"m": 2, "e": 0, "Mantissa": "skipped"},
        "U4": {"c": 10}, "A_SR": 3, "AlphaSpawnRateLevelAmount": 2.7,
        "B5": {"n": 50331648, "q": 1280}, "St82": 1, "TotalSingularitiesAmount": 2.9, "E1": {"a": 7},
        "IC3L": 6, "C09": 4, "TO_J": 8, "PSel": 2, "AdT": 1.5, "AdTokens": 2,
        "Prem": 2147483647, "PremiumAmount": 1e300, "Unknown": [{}]})");
    EXPECT_EQ(s.Cash_Amt, BD(2.3, 5));
    EXPECT_EQ(s.SC_Amt, 42);
    EXPECT_EQ(s.StatLevel[Alpha][0], 15);
    EXPECT_EQ(s.TotalSEsDone, 6);
    EXPECT_EQ(s.Token_Out2Lvl[Beta], 12);
    // The number in an older key needn't be the index of today: IC3L fills ICLVL[4].
    EXPECT_EQ(s.ICLVL[4], 6);
    EXPECT_EQ(s.CL[9], 4);
    EXPECT_EQ(s.Token_OutLvl[Juno], 8);
    EXPECT_EQ(s.ParticleSelected, Ceti);
    EXPECT_EQ(s.Tokens, 3.5);
    EXPECT_EQ(s.Premium, (1 << 24) - 1);  // the most that a count reads as
}

// EM11 has no last level. It had the low ten bits of U8.n, and has a slot of its own now.
TEST(SaveDocument, EM11KeepsLevelsPastTenBitsAndReadsItsOldPlace) {
    GameState s;
    s.EM11Level = 5'000;
    s.AchCashThisRunLevel = 3;
    const GameState back = Reloaded(s);
    // 5,000 needs more than ten bits. In the old place the excess would have run into
    // AchCashThisRunLevel, which is why that level is checked beside it.
    EXPECT_EQ(back.EM11Level, 5'000);
    EXPECT_EQ(back.AchCashThisRunLevel, 3);

    // 700 + 3 × 2^10: EM11 at 700 and the next section's achievement at 3.
    const GameState older = Loaded(R"({"U8": {"n": 3772}})");
    EXPECT_EQ(older.EM11Level, 700);
    EXPECT_EQ(older.AchCashThisRunLevel, 3);
    EXPECT_EQ(Loaded(R"({"E4": {"h": 50000}})").EM11Level, 20'000) << "no game's level reads as the reader's bound";
}

// A bulk of 1,000 bought from share 1,999 is the most a count reaches.
TEST(SaveDocument, SharesBoughtPastTheLastBySomeBulkAreKept) {
    GameState s;
    s.SharesBought = 2'999;
    EXPECT_EQ(Reloaded(s).SharesBought, 2'999);
    // One past the bound is brought back to it, and the document is still accepted.
    EXPECT_EQ(Loaded(R"({"U7": {"e": 3000}})").SharesBought, 2'999);
}

TEST(SaveDocument, OlderFlagsAreOredAndOlderWordsStandInForEmptySlots) {
    const GameState s = Loaded(R"({
        "B0": {"a": 4}, "AC1": 3, "Ach3_03": 2, "ACHUnlockArchiveLevelAmount": -2, "Ach3_05": 1,
        "VZ0": 2049, "Xi3": 33, "IsPurchasedAU26State": true, "IxionIsPurchasedBoolState": true,
        "RschA_SR": 2, "V83": 512, "TR7LAmount": 1, "v08208OldNewSaveCheck": true})");
    EXPECT_TRUE(s.ACHUnlockEgetuarium && s.ACHUnlockCityOfTomorrow);
    EXPECT_FALSE(s.ACHUnlockLaboratory || s.ACHUnlockArchive);
    EXPECT_TRUE(s.FrameRate60 && s.BloomMax);
    EXPECT_EQ(s.AutomationValue[AutoRow::Delta], 2);
    // Here too the older key's number isn't the index: IsPurchasedAU26State sets AUP[31] and
    // leaves AUP[26] alone.
    EXPECT_TRUE(s.AUP[31] && !s.AUP[26]);
    EXPECT_TRUE(s.Unlocked[Ixion] && s.UnlockedAllTime[Ixion] && !s.Unlocked[Helion] && s.Unlocked[Alpha]);
    EXPECT_TRUE(s.AutoSRstate_On[AutoRow::Research] && !s.AutoSRstate_Off[AutoRow::Research]);
    EXPECT_TRUE(s.GenderM && !s.GenderF);
    EXPECT_TRUE(s.TR[7]);
    EXPECT_TRUE(s.v08208OldNewSaveCheck);
    EXPECT_FALSE(s.Logbook_Tuts_On);  // True in a new game, but a missing key reads as false.
}

// Before the records, the time stamps were seconds under older keys. Each is read on the step that its record keeps,
// as the next save will write it, and one from before the zero point is "never", as a save has no place for it.
TEST(SaveDocument, OlderTimesStandIn) {
    // Only the tail of a document. Each use below puts the opening brace and a first key before
    // it, so that the same stamps are read both with and without B3.g.
    const std::string stamps =
        R"("C0": {"b": 1}, "C4": {"d": 2}, "S_01": 1691108200, "Stp01": 5, "TFDP1": 1691107970, "S_02": 1000})";
    const GameState before = Loaded(R"({"v082CheckState": true,)" + stamps);
    EXPECT_EQ(before.GameBeganTimeStamp, 1'691'107'200 + 960) << "1,005 s after the zero point, on its minute";
    // S_02 lies before the zero point, so it has no step to stand on and reads as 0.
    EXPECT_EQ(before.MarketOpenedTimeStamp, 0);
    EXPECT_EQ(before.PersonalLog[LogGroup::Tiberius][1].TimeStamp, 1'691'107'200 + 120);
    EXPECT_EQ(before.TimeFromDevicePrevSess[1], At(1'691'107'200 + 600)) << "770 s after, on its five minutes";
    // With B3.g at 1 the records are taken at their word and the older keys ignored: the 1 in C0.b
    // is one minute after the zero point, and with no slot for the earlier session its time is 0,
    // although TFDP1 is there.
    const GameState since = Loaded(R"({"B3": {"g": 1},)" + stamps);
    EXPECT_EQ(since.GameBeganTimeStamp, 1'691'107'200 + 60);
    EXPECT_EQ(since.TimeFromDevicePrevSess[1], At(0));
    // Saved by a game that has yet to run its start-up fix-ups, the records hold the stamps and no older key does.
    GameState fresh = since;
    fresh.v08200 = false;
    EXPECT_EQ(Reloaded(fresh).GameBeganTimeStamp, 1'691'107'200 + 60);

    // 2^62, for UTC, + (62135596800 + 1700000000) × 10^7.
    const GameState s = Loaded(R"({"L0": {"a": -5, "e": 9}, "EgAP": 1, "EgeAPL": 2.9, "T_NG": 4, "DRT": 50,
                                   "DailyResetTime": 60, "TimeOfSave": 5250041986427387904})");
    // Counts are added, with the fraction cut: 1 + 2. The times below are not added: the 9 in L0.e
    // is taken over T_NG's 4, and DRT over DailyResetTime.
    EXPECT_EQ(s.EgeAPTradesDone, 3);
    EXPECT_EQ(s.TimeofNewGame, 9);
    EXPECT_EQ(s.DailyResetTime, At(50));
    EXPECT_EQ(s.TimeOfSave, At(1'700'000'000));
}

// These answers are fields of the decoded document beside its state, so the tests read them
// through Decoded. An older flag counts when positive: NF1 at 1 does, at -1 it doesn't.
TEST(SaveDocument, TellsWhatStartUpAsksOfIt) {
    EXPECT_TRUE(Decoded(R"({"Y0": {"p": 2}})").HasFirstSteps);
    EXPECT_TRUE(Decoded(R"({"NF1": 1})").HasFirstSteps);
    EXPECT_FALSE(Decoded(R"({"NF1": -1, "NewPlayerCheckState": true})").HasFirstSteps);
    EXPECT_TRUE(Decoded(R"({"v08208OldNewSaveCheck": true})").OlderOldNewSaveCheck);
    EXPECT_FALSE(Decoded(R"({"ONSC": true})").OlderOldNewSaveCheck);
    EXPECT_EQ(Decoded(R"({"HRD": 1, "HardResetsDone": 2, "B3": {"t": 33554432}})").OlderHardResets, 3);
}

// Values of the right type but out of range are mended one by one, and the rest of the document
// still loads. Y0.o holds 15 × 2^16, and as 15 is past the last particle, Alpha is selected
// instead.
TEST(SaveDocument, EditedValuesAreMadeSafe) {
    const GameState s = Loaded(R"({
        "Y0": {"o": 983040}, "currentPerkLoadout": 3, "currentTalentLoadout": -7, "currentZATLoadout": 2.0,
        "haulerMineLanesUnlocked": -1, "name": null, "todaysTokenPresents": null, "HaulerMineMilestoneLevels": [1, 2],
        "unlockedLaneRewardBoxes": [true, false, false, true, true, true], "perkLoadout1": null,
        "perkLoadout2": {"redPerks": [true], "bluePerks": null, "redAttachment": [false, false, true, true]},
        "B3": {"g": 1}, "C0": {"b": 9223372036854775807, "c": -9223372036854775807}, "L0": {"c": -1, "l": 253402300800},
        "Ka": {"a": 250.0, "b": 1}, "Kb": {"a": 0.0, "b": 9}, "googleToken": "secret"})");
    EXPECT_EQ(s.ParticleSelected, Alpha);
    // A loadout index outside 0 to 2 becomes -1, while 2.0 passes as the whole number 2.
    EXPECT_THAT((std::array{s.currentPerkLoadout, s.currentTalentLoadout, s.currentZATLoadout}),
                ElementsAre(-1, -1, 2));
    EXPECT_EQ(s.haulerMineLanesUnlocked, 0);
    EXPECT_THAT(s.todaysTokenPresents, ElementsAre());
    EXPECT_THAT(s.HaulerMineMilestoneLevels, ElementsAre(1, 2));
    // The boxes are saved as one flat list of flags, four to a lane. Six flags make one whole
    // lane, and the two left over are dropped.
    EXPECT_THAT(s.unlockedLaneRewardBoxes, ElementsAre(LaneRewardBoxes{true, false, false, true}));
    EXPECT_FALSE(s.perkLoadouts[0]);
    // The lists inside a loadout have fixed lengths: a short one is filled with false, and the
    // fourth flag of redAttachment is cut off.
    EXPECT_TRUE((s.perkLoadouts[1] == PerkLoadout{.redPerks = {{true}}, .redAttachment = {{false, false, true}}}));
    EXPECT_EQ(s.GameBeganTimeStamp, 253'402'300'740) << "the last minute before the year 10000";
    EXPECT_EQ(s.MarketOpenedTimeStamp, 0);
    EXPECT_EQ(s.TimeFromAPI, At(0));
    // The first second of the year 10000 reads as no time here, whereas the same number in L0.c
    // has the whole document refused.
    EXPECT_EQ(s.TimeOfSave, At(0));
    // Amounts are brought to a mantissa from 1 to below 10: 250.0e1 becomes 2.5e3. A zero mantissa
    // loses its exponent, so that it equals BD::Zero.
    EXPECT_EQ(s.Amt[Alpha], BD(2.5, 3));
    EXPECT_EQ(s.Amt[Beta], BD::Zero);
    EXPECT_THAT(EncodeDocument(s).Json, testing::Not(HasSubstr("secret")));
}

// The present hunt draws a day once, by the reset moment it drew for, and starts afresh in a later December.
TEST(SaveDocument, ThePresentHuntKeepsTheDayItDrewAndItsYear) {
    const GameState s = Loaded(R"({"atnasDrawnForReset": "2026-12-05T00:00:00Z", "atnasHuntYear": 2026,
        "presentsClaimedToday": -3, "totalPresentsClaimed": -1})");
    EXPECT_EQ(s.atnasDrawnForReset, At(1'796'428'800));
    EXPECT_EQ(s.atnasHuntYear, 2026);
    EXPECT_EQ(s.presentsClaimedToday, 0) << "a negative count reads 0";
    EXPECT_EQ(s.totalPresentsClaimed, 0);

    const std::string json = EncodeDocument(s).Json;
    EXPECT_THAT(json, HasSubstr(R"("todaysTimeskipPresents":[],"atnasDrawnForReset":)"));
    EXPECT_THAT(json, HasSubstr(R"("atnasHuntYear":2026)"));
    const GameState again = Reloaded(s);
    EXPECT_EQ(again.atnasDrawnForReset, s.atnasDrawnForReset);
    EXPECT_EQ(again.atnasHuntYear, 2026);
    // A negative year reads as 0, like the negative counts above.
    EXPECT_EQ(Loaded(R"({"atnasHuntYear": -2026})").atnasHuntYear, 0);
}

// A date without a zone is taken as UTC, and an offset is subtracted: 00:13:20 at +02:00 is
// 22:13:20 the day before. Fractions are cut to the millisecond, so .1239999 gives 123 ms and not
// 124. Year 1 comes out as time 0.
TEST(SaveDocument, ReadsDatesInAnyZone) {
    const std::pair<std::string, DateTime> cases[] = {
        {"2023-11-14T22:13:20", At(1'700'000'000)},
        {"2023-11-15T00:13:20.1239999+02:00", At(1'700'000'000) + 123ms},
        {"2023-11-14T21:43:20-00:30", At(1'700'000'000)},
        {"0001-01-01T00:00:00", At(0)},
    };
    for (const auto& [text, time] : cases)
        EXPECT_EQ(Loaded(R"({"haulerMineUnlockDate": ")" + text + "\"}").haulerMineUnlockDate, time) << text;
}

// Unlike a value out of range, one of the wrong type or too big for its slot's integer refuses the
// whole document. The message names the key, down to the slot or member. 2147483648 is one past
// what B0.m can hold, and 9223372036854775808 one past L0.a.
TEST(SaveDocument, RefusesWhatIsNoSaveAndSaysWhy) {
    std::string longList = R"({"todaysTokenPresents": [0)";
    for (int i = 0; i < 5000; ++i) longList += ",0";
    const std::pair<std::string, const char*> cases[] = {
        {"", "not JSON"},
        {R"({"ONSC": true)", "not JSON"},
        {"null", "not an object"},
        {"[]", "not an object"},
        {"{}", "none of a save's keys"},
        {R"({"score": 3})", "none of a save's keys"},
        {R"({"K0": null})", R"("K0" is not an object)"},
        {R"({"K0": {"a": "lots"}})", R"("K0.a" is not a number)"},
        {R"({"B0": {"m": 2147483648}})", R"("B0.m" is not a whole number)"},
        {R"({"L0": {"a": 9223372036854775808}})", R"("L0.a" is not a whole number)"},
        {R"({"rareDirt": 1.5})", R"("rareDirt" is not a whole number)"},
        {R"({"respecPerks": null})", R"("respecPerks" is not true or false)"},
        {R"({"zatLoadout1": {"zatLevels": 3}})", R"("zatLoadout1.zatLevels" is not a list)"},
        {R"({"PlayerL": true})", R"("PlayerL" is not a number)"},
        {R"({"L0": {"c": 253402300800}})", R"("L0.c" lies after the year 9999)"},
        {R"({"haulerMineUnlockDate": "2023-02-30T00:00:00"})", "not a date"},
        {longList + "]}", "too long a list"},
        {R"({"name": "\"[", "x": )" + std::string(100'000, '['), "nests too deep"},
        {R"({"name": ")" + std::string(MaxDocumentBytes, 'x') + "\"}", "too long"},
    };
    for (const auto& [json, reason] : cases) {
        const auto decoded = DecodeDocument(json, {});
        // Stops the test if a document is accepted, since there would be no failure to read on the
        // next line. Some of these documents are huge, so only their first 60 characters are
        // printed.
        ASSERT_FALSE(decoded) << json.substr(0, 60);
        EXPECT_THAT(decoded.Failure().Message, HasSubstr(reason));
    }
    // Brackets inside a string don't count as nesting, even after an escaped quote: the name is
    // that quote and 22 brackets.
    EXPECT_EQ(Loaded(R"({"name": "\"[[[[[[[[[[[[[[[[[[[[[["})").Username.size(), 23u);
}

}  // namespace
}  // namespace orvak
