/*
 * Follows each facility's tutorial from the first opening of its menu to its last page, and checks
 * the flag and the time stamp it leaves. Every case clears both, opens the menu from the upgrades
 * sheet, turns pages until the tutorial is gone, then opens the menu again to see that it stays
 * away.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "records/Tutorial.h"

// Each facility's tutorial starts the first time its menu opens, and ends by stamping the time from which the
// logbook's notes about it wait.

namespace orvak {
namespace {

struct TutorialCase {
    std::string_view Tile;
    bool GameState::*Open;
    Tutorial Sequence;
    std::int64_t GameState::*Stamp;
};

TEST(FacilityTutorials, StartAtTheFirstOpeningAndStampTheirEnd) {
    const TutorialCase cases[] = {
        {"laboratory", &GameState::LabP, Tutorial::Laboratory, &GameState::LabOpenedTimeStamp},
        {"archive", &GameState::ArchiveP, Tutorial::Archive, &GameState::ArchiveOpenedTimeStamp},
        {"fenix-institute", &GameState::InstP, Tutorial::Institute, &GameState::InstOpenedTimeStamp},
        {"egetuarium", &GameState::EgeP, Tutorial::Egetuarium, &GameState::EgeIsOpenedTimeStamp},
        {"city-of-tomorrow", &GameState::CoTP, Tutorial::CoT, &GameState::CotOpenedTimeStamp},
    };
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(c.Tile);
        TestGame game = TestGame::AtLevel(10);
        MM& mm = game.mm;
        mm.Unlocked[Particle::Beta] = true;
        mm.*c.Open = true;
        game.Refresh();
        // Flag is itself a pointer to member, kept in the table Tutorials() returns. Clearing it
        // here lets the tutorial start whatever the new game had set.
        mm.*Tutorials()[c.Sequence].Flag = false;
        mm.*c.Stamp = 0;
        const auto open = [&] {
            if (!game.Shows("main/upgrades")) game.Tap("main/bar/upgrades/open");
            game.Tap("main/upgrades/" + std::string(c.Tile));
        };

        open();
        ASSERT_TRUE(game.Shows("tutorial"));
        EXPECT_EQ(mm.*c.Stamp, 0) << "not before it ends";
        while (game.Shows("tutorial")) game.TurnTutorialPage();
        EXPECT_TRUE(mm.*Tutorials()[c.Sequence].Flag);
        // The clock may move on between the stamp and this reading, so a difference of 1 is
        // allowed.
        EXPECT_NEAR(static_cast<double>(mm.*c.Stamp), static_cast<double>(mm.OI->UnixNow()), 1);

        game.Back();
        open();
        EXPECT_FALSE(game.Shows("tutorial")) << "once only";
    }
}

}  // namespace
}  // namespace orvak
