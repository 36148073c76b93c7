/*
 * Follows logbook entries from unlocking to display. Two table tests cover the pure helpers that
 * write dates and reflow texts. The fixture tests set entries in the game state or earn them, then
 * open the menu and check order, dots, quest marks, folding and category switches against the
 * flags that are stored. The last test restarts a game to see how entries without a stamp receive
 * one. The list sorts by stamp, so most tests set TimeStamp along with Unlocked.
 */
#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "particles/Producer.h"
#include "records/Logbook.h"
#include "records/LogbookEntries.h"
#include "ui/BuyLine.h"

namespace orvak {
namespace {

using enum LogGroup;
using Parts = std::vector<std::optional<std::string_view>>;

TEST(LogbookDates, AreShownFiveThousandYearsAhead) {
    // Stands in for a stamp that can't be shown, such as one a second before the year 1 or one
    // that would pass the year 9999. Otherwise only the year moves: 1'700'000'000 falls in 2023
    // and is shown as 7023, with the month, day and time unchanged.
    const DateTime now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(12);
    const struct {
        std::int64_t Stamp;
        std::string_view Shown;
    } cases[] = {
        {1'700'000'000, "7023..11..14..2213"},   {0, "6970..01..01..0000"},
        {951'829'620, "7000..02..28..1307"},     // 29 February 2000, and 7000 is no leap year
        {95'617'583'999, "9999..12..31..2359"},  // the last second that can be shown
        {95'617'584'000, "7026..03..14..1200"},  // beyond it: now
        {-62'135'596'801, "7026..03..14..1200"}, {std::numeric_limits<std::int64_t>::max(), "7026..03..14..1200"},
    };
    for (const auto& [stamp, shown] : cases) EXPECT_EQ(ConvertSecondsToDate(stamp, now), shown) << stamp;
}

TEST(LogbookTexts, AreReflowedIntoOneParagraphForEachPart) {
    // Parts are joined by one line feed. A blank part still counts, which leaves an empty line,
    // while a nullopt is skipped. Runs of spaces behave like three passes that turn each pair into
    // one: 8 goes to 4, 2 and 1, but 9 goes to 5, 3 and 2, so two spaces remain. A carriage return
    // is kept.
    const struct {
        Parts In;
        std::string_view Out;
    } cases[] = {
        {{"hard\nwrapped"}, "hard wrapped"},           {{"a blank\n\nline"}, "a blank line"},
        {{"three\n\n\nfeeds"}, "three feeds"},         {{"  tab\tand trim \n"}, "tab and trim"},
        {{"eight        spaces"}, "eight spaces"},     {{"nine         spaces"}, "nine  spaces"},
        {{"one", "   ", "two"}, "one\n\ntwo"},         {{"one", std::nullopt, "two"}, "one\ntwo"},
        {{"carriage\r\nreturn"}, "carriage\r return"}, {{"first", "later\n\nwrapped"}, "first\nlater wrapped"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(CleanUpText(in), out) << in.front().value_or("");
}

struct Logbook : testing::Test {
    void Open() {
        game.Tap("main/player");
        game.Tap("player/logbook");
    }
    // The place among the parent's children, counted from 0, so the last child is at
    // Children().size() - 1.
    std::size_t PlaceOf(std::string_view entry) { return game.Find(fmt::format("logbook/{}", entry)).Index(); }

    TestGame game = TestGame::AtLevel(20);
    MM& mm = game.mm;
};

// Keyed by stamp times 10000 plus the place, a stamp from an imported save would wrap round and come first.
TEST_F(Logbook, ListsOldestFirstThenByPlaceEvenForAnImportedStamp) {
    const std::int64_t second = 1'770'000'000;
    mm.hasOpenedMarket = true;
    mm.MarketOpenedTimeStamp = second;
    mm.PersonalLog[Alpha][1] = {.Unlocked = true, .Read = true, .TimeStamp = second};
    // Times 10000 this is 2e19, more than the 9.2e18 that a signed 64-bit integer holds.
    mm.PersonalLog[Beta][1] = {.Unlocked = true, .Read = true, .TimeStamp = 2'000'000'000'000'000};
    mm.PersonalLog[Ceti][1] = {.Unlocked = true, .Read = true};
    // Market, Alpha, the Emperor and Gebblob now share one second, so their fixed places decide
    // between them. Ceti was given no stamp, counts as 0 and comes before them.
    mm.LogEvent_Gebblob1 = mm.LogEvent_Emperor[1] = {.Unlocked = true, .TimeStamp = second};
    mm.hasOpenedArchive = true;
    mm.ArchiveOpenedTimeStamp = 0;
    Open();

    const std::vector<std::string_view> order{"ceti-1",    "market", "alpha-1", "emperor-epsilon-1",
                                              "gebblob-1", "beta-1"};
    for (std::size_t index = 0; index < order.size(); ++index) {
        // A body has to sit directly behind its heading, or it would unfold under another entry.
        EXPECT_EQ(PlaceOf(fmt::format("{}-body", order[index])), PlaceOf(order[index]) + 1) << order[index];
        if (index > 0) {
            EXPECT_LT(PlaceOf(order[index - 1]), PlaceOf(order[index])) << order[index];
        }
    }
    EXPECT_EQ(PlaceOf("beta-1-body"), game.Find("logbook/beta-1").Parent()->Children().size() - 1);
    EXPECT_LT(PlaceOf("archive"), PlaceOf("ceti-1")) << "a tutorial without a stamp is left where it was";
    EXPECT_TRUE(game.Shows("logbook/archive"));
    EXPECT_EQ(game.Text("logbook/market/date"), "7026..02..02..0240");
}

TEST_F(Logbook, AnUnlockedNoteIsDottedUntilReadAndHoldsOffTheNextForAMinute) {
    EXPECT_TRUE(mm.Log->UnlockPersonalEntry(Research, 1));
    EXPECT_FALSE(mm.Log->UnlockPersonalEntry(Research, 2));
    EXPECT_EQ(mm.PersonalLog[Research][1].TimeStamp, mm.OI->UnixNow());
    Open();
    EXPECT_TRUE(game.Shows("player/logbook/dot"));
    EXPECT_TRUE(game.Shows("logbook/research-1/dot"));
    EXPECT_FALSE(game.Shows("logbook/research-1-body"));
    EXPECT_FALSE(game.Shows("logbook/research-2"));

    game.Tap("logbook/research-1");
    EXPECT_THAT(game.Text("logbook/research-1-body"), testing::StartsWith("Signed today"));
    EXPECT_TRUE(mm.PersonalLog[Research][1].Read);
    EXPECT_FALSE(game.Shows("logbook/research-1/dot"));
    EXPECT_FALSE(game.Shows("player/logbook/dot"));

    // 59 s is still inside the minute and the 2 s more are past it, so the two calls enclose the
    // end of the cooldown.
    game.Run(59s);
    EXPECT_FALSE(mm.Log->UnlockPersonalEntry(Research, 2));
    game.Run(2s);
    EXPECT_TRUE(mm.Log->UnlockPersonalEntry(Research, 2));
    EXPECT_TRUE(game.Shows("logbook/research-2")) << "listed at once while the menu is open";
    EXPECT_TRUE(game.Shows("player/logbook/dot"));
}

TEST_F(Logbook, ANoteEarnedByAPurchaseIsListedAndDottedAtOnce) {
    mm.GameBeganTimeStamp = mm.OI->UnixNow() - 2701;
    mm.PersonalLog[Beta][1] = {.Unlocked = true, .Read = true, .TimeStamp = 1};
    // One level short on purpose: the single purchase below, made while the menu is open, is what
    // completes the progress and unlocks the note.
    mm.C_SRLevel() = 199;
    mm.C_TLLevel() = 50;
    Open();
    EXPECT_FALSE(game.Shows("logbook/ceti-1"));
    mm.Cash_Amt = 1e100;
    mm.Producers[Particle::Ceti]->Line(0).Buy(1);
    EXPECT_TRUE(game.Shows("logbook/ceti-1"));
    EXPECT_TRUE(game.Shows("logbook/ceti-1/dot"));
    EXPECT_TRUE(game.Shows("player/logbook/dot"));
    EXPECT_EQ(PlaceOf("ceti-1-body"), game.Find("logbook/ceti-1").Parent()->Children().size() - 1) << "the newest";
    EXPECT_THAT(game.Text("logbook/ceti-1-body"), testing::HasSubstr("petals"));
}

TEST_F(Logbook, ReadingAConversationOrAnExpeditionNoteLeavesTheDots) {
    mm.LogEvent_Ubcx1 = {.Unlocked = true, .TimeStamp = 1};
    mm.PersonalLog[ExCen][1] = {.Unlocked = true, .TimeStamp = 2};
    // Arch 3 unlocked while LogEvent_Archeus1 is still locked raises the quest mark, on the entry
    // and on the menu's button. The mark is expected only after game time has run, both here and
    // when the event is unlocked further down.
    mm.PersonalLog[Arch][3] = {.Unlocked = true, .Read = true, .TimeStamp = 3};
    game.Run(300s);
    Open();
    EXPECT_TRUE(game.Shows("player/logbook/quest"));
    EXPECT_TRUE(game.Shows("logbook/arch-3/quest"));
    game.Tap("logbook/ubcx-1");
    // This note can be opened but stays unread, and its one remaining dot is enough to keep the
    // dot on the player's logbook button.
    game.Tap("logbook/excen-1");
    EXPECT_TRUE(mm.LogEvent_Ubcx1.Read);
    EXPECT_FALSE(mm.PersonalLog[ExCen][1].Read);
    EXPECT_TRUE(game.Shows("logbook/excen-1/dot"));
    EXPECT_FALSE(game.Shows("logbook/ubcx-1/dot"));
    EXPECT_TRUE(game.Shows("player/logbook/dot"));
    EXPECT_THAT(game.Text("logbook/ubcx-1-body"), testing::HasSubstr("\n\"UNIT UBCX"));

    mm.LogEvent_Archeus1.Unlocked = true;
    game.Run(300s);
    EXPECT_FALSE(game.Shows("player/logbook/quest"));
}

TEST_F(Logbook, ACategorySwitchedOffIsFoldedAndUnlistedAndALoadSwitchesAllBackOn) {
    mm.PersonalLog[Beta][2] = {.Unlocked = true, .Read = true, .TimeStamp = 5};
    Open();
    game.Tap("logbook/open-all");
    EXPECT_TRUE(game.Shows("logbook/beta-2-body"));
    EXPECT_TRUE(game.Shows("logbook/beginning-body"));
    EXPECT_THAT(game.Text("logbook/beta-2-body"), testing::HasSubstr("Burge"));

    // Hides heading and body together and leaves the tutorials' open bodies alone.
    game.Tap("logbook/notes");
    EXPECT_FALSE(mm.Logbook_Pers_On);
    EXPECT_FALSE(game.Shows("logbook/beta-2"));
    EXPECT_FALSE(game.Shows("logbook/beta-2-body"));
    EXPECT_TRUE(game.Shows("logbook/beginning-body"));
    game.Tap("logbook/open-all");
    EXPECT_FALSE(game.Shows("logbook/beta-2-body")) << "a category that is off stays shut";

    game.Tap("logbook/tutorials");
    game.Tap("logbook/conversations");
    EXPECT_FALSE(game.Shows("logbook/beginning"));
    // All three categories are off at this point, so the check below sees each of them switched
    // back on.
    game.Refresh();
    EXPECT_TRUE(mm.Logbook_Tuts_On && mm.Logbook_Pers_On && mm.Logbook_Events_On);
}

TEST(LogbookBackFill, GivesEntriesWithoutAStampOneAMinuteApartInTheirOrder) {
    TestGame before = TestGame::AtLevel(20);
    before.Run(45min);  // the opened menus get theirs first, a minute each
    MM& old = before.mm;
    // Unlocked without a stamp and out of order on purpose: the stamps are expected for Alpha,
    // Beta, the Emperor and then Chad, whatever the order here.
    old.PersonalLog[Beta][1].Unlocked = old.PersonalLog[Alpha][2].Unlocked = old.LogEvent_Chad[1].Unlocked = true;
    old.LogEvent_Emperor[3].Unlocked = true;

    TestGame game = before.Restart();
    game.PassStartUp();
    // Enough for four stamps a minute apart, the last of them 180 s after the first.
    game.Run(5min);
    MM& mm = game.mm;
    const std::int64_t first = mm.PersonalLog[Alpha][2].TimeStamp;
    EXPECT_GT(first, 0);
    // A minute apart, give or take the second that the clock ticks in.
    EXPECT_NEAR(mm.PersonalLog[Beta][1].TimeStamp - first, 60, 1);
    EXPECT_NEAR(mm.LogEvent_Emperor[3].TimeStamp - first, 120, 1) << "the Emperor's entries come before Chad's";
    EXPECT_NEAR(mm.LogEvent_Chad[1].TimeStamp - first, 180, 1);
}

}  // namespace
}  // namespace orvak
