/*
 * Checks which tips may be shown in a given state of the game, what they say, and that the
 * settings menu draws from those alone. The first test sets the state and asks for the list anew
 * each time; the last opens the real menu and compares its text with the available strings.
 */
#include <set>

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/TickHandler.h"
#include "records/MonologueOptionsMenu.h"

namespace orvak {
namespace {

// The tips that may be shown, by their place in the list, from 1.
std::vector<int> Available(MM& mm) {
    // The requirements are worked out here from the state of the moment, so a change to the game
    // shows in the list only after another call.
    mm.monologueInOptionsMenu->Initialize();
    std::vector<int> places;
    const auto& tips = mm.monologueInOptionsMenu->allClasses();
    for (std::size_t tip = 0; tip < tips.size(); ++tip) {
        if (tips[tip].requirement) places.push_back(static_cast<int>(tip) + 1);
    }
    return places;
}

TEST(Tips, EachTipWaitsForItsMomentInTheSingularityLayer) {
    // The cases sit on the edges: tip 10 is gone at 5 events, since the first five are 0 to 4, tip
    // 1 is still there at 5 but not at 7, and tip 7 comes at 50, not 49. A charged prism brings
    // tips 2 and 4.
    const struct {
        int Events, Prisms;
        std::vector<int> Tips;
    } cases[] = {
        // The hauler mine's tip, the tenth, is for the first five events.
        {0, 0, {1, 5, 6, 8, 9, 10}}, {1, 1, {1, 2, 4, 5, 6, 9, 10}}, {5, 0, {1, 5, 6, 9}}, {7, 0, {5, 6, 9}},
        {49, 0, {5, 6, 9}},          {50, 0, {5, 6, 7, 9}},
    };
    TestGame game = TestGame::AtLevel(10);
    game.mm.TH->CurrentFPSCalculated = 60;
    for (const auto& [events, prisms, tips] : cases) {
        game.mm.SENumber = events;
        game.mm.ChargedPrisms = prisms;
        EXPECT_EQ(Available(game.mm), tips) << events << " events, " << prisms << " prisms";
    }
    EXPECT_EQ(game.mm.monologueInOptionsMenu->allClasses()[6].text, "Wow, SE 50, impressive. And that's a fact!");

    // The events stay at 50 from the last case, so tip 7 remains and the low frame rate adds just
    // tip 3.
    game.mm.TH->CurrentFPSCalculated = 14;
    EXPECT_EQ(Available(game.mm), (std::vector<int>{3, 5, 6, 7, 9}));
}

TEST(Tips, TheFactManSpeaksInHisOwnWords) {
    const struct {
        int Place;
        std::string Text;
    } cases[] = {
        {2, "Hey! you have a charged prism, don't miss out, go uncharge! And that's a fact!"},
        {3, "You seem to be running on low fps, have you checked out the Visual Settings?"},
        {4, "You have an unused Prism, go get a perk in the Singularity Tree. And that's a fact!"},
        {5, "Unsure about recent changes? Check out the Changelog!"},
        {6, "HELLO! I'm the Fact Man, i will give you tips and reminders on your way to greatness, and that's a fact."},
        {9,
         "I don't have that much to say at the moment, i think im in beta. BUT, there will be more! And that's a "
         "fact!"},
    };
    TestGame game = TestGame::AtLevel(10);
    game.mm.monologueInOptionsMenu->Initialize();
    const auto& tips = game.mm.monologueInOptionsMenu->allClasses();
    for (const auto& [place, text] : cases) EXPECT_EQ(tips[place - 1].text, text) << "tip " << place;
}

TEST(Tips, TheSettingsMenuShowsOneThatMayBeShownEachTimeItOpens) {
    TestGame game = TestGame::AtLevel(10);
    game.mm.TH->CurrentFPSCalculated = 60;
    std::set<std::string> seen;
    // The draw is random: with six equally likely tips, sixty openings miss one of them about once
    // in ten thousand runs.
    for (int opening = 0; opening < 60; ++opening) {
        game.Tap("main/settings");
        const std::string tip = game.Text("settings/tip");
        const auto& available = game.mm.monologueInOptionsMenu->availableStrings();
        EXPECT_NE(std::ranges::find(available, tip), available.end()) << tip;
        seen.insert(tip);
        game.Back();
    }
    EXPECT_EQ(seen.size(), 6u);  // each of the six is drawn, sooner or later
}

}  // namespace
}  // namespace orvak
