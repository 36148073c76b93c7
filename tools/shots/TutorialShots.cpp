/*
 * Brings a new game to a given page of a tutorial and lets it run four seconds before the picture.
 * Most setups hand the sequence and the page to the harness, which starts the tutorial and turns
 * to it. The chests, the automation and the talents need steps of their own first, such as opening
 * the player's menu or clearing a flag that says a menu was seen.
 */
#include "progression/OpeningLevels.h"
#include "progression/PlayerManager.h"
#include "records/TutorialHandler.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

auto FirstTutorialPage(int number) {
    return [number](TestGame& game) {
        game.StartFirstTutorial(number);
        game.Run(4s);
    };
}

// Only the pointer to the path is captured, not the text, so pass a string literal or something
// else that outlives the table. To ask for a later page the level must be given too, as in 4, 2.
auto FirstTapOn(const char* path, Tutorial sequence, int level = 4, int pages = 1) {
    return [=](TestGame& game) {
        game.StartTutorial(path, sequence, level, pages);
        game.Run(4s);
    };
}

// The reset menu's sequences, at a level where the Infinity upgrades are open.
auto ResetMenu(int pages, Tutorial sequence) {
    return [=](TestGame& game) {
        game.StartResetMenuTutorial(sequence, pages);
        game.Run(4s);
    };
}

// JMM13's sequence, which comes with the first chests, turned to the page.
auto Chests(int pages) {
    return [=](TestGame& game) {
        game.SkipToLevel(3);
        // Cleared after the skip, so that the menu counts as never opened when the two seconds
        // below run.
        game.mm.hasOpenedExCenMenu = false;
        game.Run(2s);
        // Starts at 1 because the first page is already up: page 3 takes two turns, and page 1
        // none.
        for (int turned = 1; turned < pages; ++turned) game.TurnTutorialPage();
        game.Run(4s);
    };
}

// Ultima has no sequence of its own here: its picture is the second page of the expansion's.
const Shots shots{
    {"tutorial-chests-3", Chests(3)},
    {"tutorial-chests-4", Chests(4)},
    {"tutorial-1", FirstTutorialPage(1)},
    {"tutorial-2", FirstTutorialPage(2)},
    {"tutorial-3", FirstTutorialPage(3)},
    {"tutorial-4", FirstTutorialPage(4)},
    {"tutorial-5", FirstTutorialPage(5)},
    {"tutorial-6", FirstTutorialPage(6)},
    {"tutorial-7", FirstTutorialPage(7)},
    {"tutorial-8", FirstTutorialPage(8)},
    {"tutorial-9", FirstTutorialPage(9)},
    {"tutorial-market", FirstTapOn("main/bar/market/open", Tutorial::Market)},
    {"tutorial-market-2", FirstTapOn("main/bar/market/open", Tutorial::Market, 4, 2)},
    {"tutorial-particles", FirstTapOn("main/particles", Tutorial::ParticleMenu)},
    {"tutorial-automation-2",
     [](TestGame& game) {
         game.SkipToLevel(4);
         // The automation button is inside the player's menu, so that has to be open before the
         // tutorial can point at it.
         game.Tap("main/player");
         game.StartTutorial("player/automation", Tutorial::Automation, 4, 2);
         game.Run(4s);
     }},
    {"tutorial-upgrades", FirstTapOn("main/bar/upgrades/open", Tutorial::Upgrades)},
    {"tutorial-shop", FirstTapOn("main/shop", Tutorial::Shop, 2)},
    {"tutorial-camera-1", FirstTapOn("main/camera", Tutorial::Camera)},
    {"tutorial-camera-2", FirstTapOn("main/camera", Tutorial::Camera, 4, 2)},
    {"tutorial-achievements", FirstTapOn("main/achievements", Tutorial::Achievements, 5)},
    {"tutorial-talents",
     [](TestGame& game) {
         game.SkipToLevel(OpensAt.Talents);
         game.mm.PM->Claim({OpensAt.Talents});
         // Comes after the level's claim and before the taps, so that the talents open as if for
         // the first time.
         game.mm.hasOpenedTalentMenu = false;
         game.Tap("main/player");
         game.Tap("player/talents");
         game.Run(4s);
     }},
    {"tutorial-reset-1", ResetMenu(1, Tutorial::ResetSim)},
    {"tutorial-reset-2", ResetMenu(2, Tutorial::ResetSim)},
    {"tutorial-expansion", ResetMenu(1, Tutorial::Expansion)},
    {"tutorial-ultima", ResetMenu(2, Tutorial::Expansion)},
};

}  // namespace
}  // namespace orvak
