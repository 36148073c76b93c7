/*
 * Checks how the cloud's records are made and read as text, with no server involved. Game state
 * goes into a save summary or a slot summary, each is written as JSON, and the readers must give
 * back an equal record. Backups and the time formats are checked the same way. Input that is cut
 * short, lacks a field or holds the wrong kind of value must yield an empty optional, never a
 * half-filled record.
 */
#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "online/CloudRecords.h"

namespace orvak {
namespace {

using namespace std::chrono;

constexpr DateTime PiDay = sys_days(2026y / March / 14) + 12h;

TEST(CloudRecords, TheSummaryReadsAsThePlayerSeesTheGame) {
    TestGame game = TestGame::AtLevel(21);
    MM& mm = game.mm;
    mm.SENumber = 3;
    // The 20 s past the minute leave 40 s of slack, so a clock that moves on a little before the
    // summary is made still gives 33m.
    mm.TimeofLastSE = mm.OI->UnixNow() - 200'000;
    mm.A_Amt() = 1234.5;
    mm.J_Amt() = 0;
    mm.DC_Amt = 7;
    mm.GPnts = 12.345;

    const SaveInfo info = MakeSaveInfo(mm, "when");
    EXPECT_EQ(info.Timestamp, "when");
    EXPECT_EQ(info.PlayerLevel, "21");
    EXPECT_EQ(info.SECount, "3");
    // Two days are 172,800 s; the 27,200 left are 7 hours and 2,000 s, which are 33 minutes and 20 s.
    EXPECT_EQ(info.SETimer, "2d : 7h : 33m");
    EXPECT_EQ(info.CurrentAlpha, "1,234.50");
    EXPECT_EQ(info.CurrentJuno, "0.00");
    EXPECT_EQ(info.CurrentDC, "7.00");
    EXPECT_EQ(info.CurrentGP, "12.35");

    // Zero stands for no earlier time, so the timer shows dashes instead of the days since 1970.
    mm.TimeofLastSE = 0;
    EXPECT_EQ(MakeSaveInfo(mm, "").SETimer, "-- : -- : --");
}

TEST(CloudRecords, TheSummaryIsWrittenInItsOrderAndReadBackOnlyWhole) {
    SaveInfo info;
    // Every field gets a value made from its own key, so two fields swapped in writing or reading
    // would show.
    for (const SaveInfoField& field : SaveInfoFields) info.*field.Text = std::string(field.Key) + "!";
    const std::string json = ToJson(info);
    EXPECT_THAT(json, testing::StartsWith(R"({"Timestamp":"Timestamp!","PlayerLevel":"PlayerLevel!","SECount")"));
    EXPECT_THAT(json, testing::EndsWith(R"("CurrentSC":"CurrentSC!","CurrentGP":"CurrentGP!"})"));
    EXPECT_EQ(*ReadSaveInfo(json), info);

    std::string numberInPlace = json;
    // The closing "!" makes the search find the value and not the key. With its quotes the value
    // is 12 characters, and a bare 5 in its place leaves valid JSON of the wrong type.
    numberInPlace.replace(numberInPlace.find(R"("CurrentGP!")"), 12, "5");
    for (const std::string& bad :
         std::vector<std::string>{"", "{", "[]", R"("text")", R"({"Timestamp":"x"})", numberInPlace}) {
        EXPECT_FALSE(ReadSaveInfo(bad)) << bad;
    }
}

TEST(CloudRecords, TimesAreWrittenInTheirOwnForms) {
    // Seconds are dropped, not rounded: 12:00:59 is still 12:00.
    EXPECT_EQ(CloudTimestamp(PiDay + 59s), "Mar-14-2026 - 12:00");
    EXPECT_EQ(CloudTimestamp(sys_days(2027y / January / 2) + 7h + 5min), "Jan-02-2027 - 07:05");

    // The fraction has seven digits, in units of 100 ns, so 250 ms is written as 2500000.
    EXPECT_EQ(BackupTimestamp(PiDay + 5s + 250ms), "2026-03-14T12:00:05.2500000Z");
    EXPECT_EQ(ParseBackupTimestamp("2026-03-14T12:00:05.2500000Z"), PiDay + 5s + 250ms);
    // Digits below the millisecond are cut: .9999999 becomes 999 ms, where rounding up would give
    // the year 2000.
    EXPECT_EQ(ParseBackupTimestamp("1999-12-31T23:59:59.9999999Z"), sys_days(2000y / January / 1) - 1ms);
    for (const char* bad : {"", "2026-03-14T12:00:05Z", "2026-03-14 12:00:05.2500000Z", "2026-03-14T12:00:05.2500000",
                            "2026-02-30T12:00:05.2500000Z", "2026-03-14T24:00:05.2500000Z",
                            "2026-03-14T12:00:05.25000x0Z", "2026-03-14T12:00:05.2500000+01:00"}) {
        EXPECT_EQ(ParseBackupTimestamp(bad), std::nullopt) << bad;
    }
}

TEST(CloudRecords, ASlotRowShowsItsDateInUtcAndItsCubesAsAnExponent) {
    const TestGame game = TestGame::AtLevel(1);
    const DataSlots filled{.Date = 1'700'000'000, .DC = 56'789};
    // 1,700,000,000 s are 19,675 days and 22:13:20: the 14th of November 2023.
    EXPECT_EQ(SlotDateText(filled), "11-14-2023");
    EXPECT_EQ(SlotDCText(filled, game.mm.Numbers), "e56,789");
    EXPECT_EQ(SlotDateText(DataSlots{}), "EMPTY");
    EXPECT_EQ(SlotDCText(DataSlots{}, game.mm.Numbers), "e0");
}

TEST(CloudRecords, ASlotSummaryHoldsWholeNumbersOnly) {
    const DataSlots slot{.Date = 1'700'000'000, .SE = 2, .Lvl = 40, .Tasks = 7, .Dailys = 9, .BossR = 3, .DC = -12};
    const std::string json = ToJson(slot);
    EXPECT_EQ(json, R"({"Date":1700000000,"SE":2,"Lvl":40,"Tasks":7,"Dailys":9,"BossR":3,"DC":-12})");
    EXPECT_EQ(*ReadDataSlots(json), slot);
    // The last text has a level of 4,000,000,000, above the 2,147,483,647 of a signed 32-bit
    // number; it must be refused, not wrapped.
    for (const char* bad :
         {"", "null", R"({"Date":1})", R"({"Date":1,"SE":2,"Lvl":40,"Tasks":7,"Dailys":9,"BossR":3,"DC":1.5})",
          R"({"Date":"1","SE":2,"Lvl":40,"Tasks":7,"Dailys":9,"BossR":3,"DC":1})",
          R"({"Date":1,"SE":2,"Lvl":4000000000,"Tasks":7,"Dailys":9,"BossR":3,"DC":1})"}) {
        EXPECT_FALSE(ReadDataSlots(bad)) << bad;
    }
}

TEST(CloudRecords, ASlotTakesTheLastLocalSaveAndTheCubesLowBits) {
    TestGame game = TestGame::AtLevel(12);
    MM& mm = game.mm;
    // The slot's date counts whole seconds, so the 999 ms vanish.
    mm.TimeOfSave = sys_seconds(1'700'000'000s) + 999ms;
    mm.DC_Amt = BD(5.0, 56'789);
    mm.BossRank = 4;
    const DataSlots slot = MakeDataSlots(mm);
    EXPECT_EQ(slot.Date, 1'700'000'000);
    EXPECT_EQ(slot.Lvl, 12);
    EXPECT_EQ(slot.BossR, 4);
    EXPECT_EQ(slot.DC, 56'789);
    // The exponent 4,294,967,299 is 2^32 + 3; its low 32 bits are 3.
    mm.DC_Amt = BD(1.0, (std::int64_t{1} << 32) + 3);
    EXPECT_EQ(MakeDataSlots(mm).DC, 3);
}

TEST(CloudRecords, ABackupIsItsTextAndItsTime) {
    const BackupData backup{R"({"K0":{"a":1}})", "2026-03-14T12:00:05.2500000Z"};
    const std::string json = ToJson(backup);
    // The save travels as a JSON string inside the JSON, so its quotes are escaped here and
    // restored on reading.
    EXPECT_EQ(json, R"({"data":"{\"K0\":{\"a\":1}}","timestamp":"2026-03-14T12:00:05.2500000Z"})");
    EXPECT_EQ(ReadBackupData(json)->data, backup.data);
    for (const char* bad : {"", "save", R"({"data":"x"})", R"({"data":1,"timestamp":"t"})"}) {
        EXPECT_FALSE(ReadBackupData(bad)) << bad;
    }
}

}  // namespace
}  // namespace orvak
