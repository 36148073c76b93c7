/*
 * Covers how changelog segments become tagged rich text and how the menu presents them. The first
 * tests fill a ChangelogSO, call UpdateString and compare its finalString; the next strips the
 * known tags from the built-in patch notes and looks for leftovers. The fixture then opens the
 * real menu, and its tests compare the body label with the finalString behind it while game time
 * is moved on in steps around the one-second settling time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/RichText.h"
#include "harness/TestGame.h"
#include "records/Changelog.h"

namespace orvak {
namespace {

using ::testing::StartsWith;

TEST(Changelog, ASegmentCarriesItsSizeColourAndEffectTags) {
    using enum BehaviorEffects;
    // Without SetSize the size is 35 whatever TextSize says, so the 50 in the second row is
    // ignored. Colour channels are clamped to 0 to 1 and written as two hex digits: 0.5 becomes
    // 80, 1.2 becomes FF, -0.1 becomes 00, and the alpha of 0.2 is dropped. An empty text adds
    // nothing, not even the line feed or the tags.
    const struct {
        const char* Text;
        bool NewLine, SetSize;
        float TextSize;
        Color Ink;
        BehaviorEffects Effect;
        std::string Expected;
    } cases[] = {
        {"Hello", true, false, 0, White, wave, "\n<size=35><color=#FFFFFF><wave>Hello</wave></color></size>"},
        {"Hello", false, false, 50, White, none, " <size=35><color=#FFFFFF>Hello</color></size>"},
        {"Hi",
         false,
         true,
         37.5f,
         {0.5f, 1.2f, -0.1f, 0.2f},
         pendulum,
         " <size=37.5><color=#80FF00><pend>Hi</pend></color></size>"},
        {"Hi", true, true, 40, {0, 0, 1, 1}, rainbow, "\n<size=40><color=#0000FF><rainb>Hi</rainb></color></size>"},
        {"", true, true, 40, White, wave, ""},
    };
    for (const auto& [text, newLine, setSize, textSize, ink, effect, expected] : cases) {
        ChangelogSO notes{.text = text,
                          .newLine = newLine,
                          .setSize = setSize,
                          .textSize = textSize,
                          .textColor = ink,
                          .bEffect = effect};
        notes.UpdateString();
        EXPECT_EQ(notes.finalString, expected) << text << ", " << textSize;
    }
}

TEST(Changelog, EachSegmentIsAddedToTheNotesSoFar) {
    // With setSize off the size comes from normalSize. UpdateString appends to finalString without
    // clearing it, so the second text follows the first with a separator and tags of its own.
    ChangelogSO notes{.text = "One", .normalSize = 30};
    notes.UpdateString();
    notes.text = "Two";
    notes.bEffect = BehaviorEffects::rotate;
    notes.UpdateString();
    EXPECT_EQ(notes.finalString,
              " <size=30><color=#FFFFFF>One</color></size> <size=30><color=#FFFFFF><rot>Two</rot></color></size>");
}

// An effect that the labels don't know would be printed, tags and all.
TEST(Changelog, TheNotesUseOnlyTagsThatTheLabelsUnderstand) {
    for (const ChangelogSO& version : PatchNotes("1.2.3")) {
        const std::string shown = WithoutTags(version.finalString);
        EXPECT_EQ(shown.find_first_of("<>"), shown.npos) << version.version << ": " << shown;
    }
}

class ChangelogMenu : public ::testing::Test {
protected:
    // The member game is initialised before this body runs, although it is declared further down,
    // so each test starts with the list of versions open.
    ChangelogMenu() {
        game.Tap("main/settings");
        game.Tap("settings/changelog");
    }

    const std::string& Body() const { return game.Find<Label>("changelog-notes/notes").Text(); }
    const std::string& Notes(std::size_t version) const { return game.mm.Changelog->changelogs()[version].finalString; }

    TestGame game = TestGame::AtLevel(10);
};

TEST_F(ChangelogMenu, EachVersionHasAButtonAndTheRestAwaitTheNextPatch) {
    const struct {
        const char* Button;
        const char* Label;
        bool Pressable;
    } buttons[] = {
        {"changelog/version-1", "v1.2.3", true},
        {"changelog/version-2", "v0.8.0", true},
        {"changelog/version-3", "v0.7.0", true},
        {"changelog/version-4", "Coming With Next Patch", false},
        {"changelog/version-5", "Coming With Next Patch", false},
    };
    for (const auto& [button, label, pressable] : buttons) {
        EXPECT_EQ(game.Text(button), label);
        EXPECT_EQ(game.CanTap(button), pressable) << button;
    }
}

TEST_F(ChangelogMenu, AVersionsNotesSettleUnderACoverForASecond) {
    game.Tap("changelog/version-2");
    EXPECT_EQ(game.Text("changelog-notes/title"), "v0.8.0 PATCH NOTES:");
    EXPECT_THAT(Body(), StartsWith(Notes(1)));
    EXPECT_TRUE(game.Shows("changelog-notes/loading"));

    game.Run(0.5s);
    EXPECT_GT(Body().size(), Notes(1).size());  // growing by a space a frame
    // Now 1.1 s after opening: the padding is gone and the body equals the notes exactly.
    game.Run(0.6s);
    EXPECT_EQ(Body(), Notes(1));
    EXPECT_FALSE(game.Shows("changelog-notes/loading"));
}

TEST_F(ChangelogMenu, ClosingTheNotesEarlyLiftsTheCoverAndLeavesTheSpaces) {
    game.Tap("changelog/version-1");
    game.Run(0.3s);
    game.Tap("changelog-notes/cancel");
    // Well past the settling second, so the spaces found below are ones that nothing trims later.
    game.Run(2s);
    EXPECT_FALSE(game.Find("changelog-notes/loading").IsActive());
    ASSERT_THAT(Body(), StartsWith(Notes(0)));
    const std::string added = Body().substr(Notes(0).size());
    EXPECT_FALSE(added.empty());
    EXPECT_EQ(added.find_first_not_of(' '), added.npos);
}

// A version opened while another is still settling takes over the panel, and the cover, at once.
TEST_F(ChangelogMenu, TheLastVersionOpenedIsTheOneThatStays) {
    game.Tap("changelog/version-1");
    game.Run(0.5s);
    // The index counts from 0, so 2 is the v0.7.0 behind the button version-3.
    game.mm.Changelog->OpenChangelogButton(2);
    game.Run(0.6s);  // past the end of the first one's second
    EXPECT_EQ(game.Text("changelog-notes/title"), "v0.7.0 PATCH NOTES:");
    EXPECT_THAT(Body(), StartsWith(Notes(2)));
    EXPECT_TRUE(game.Shows("changelog-notes/loading"));
    // The second opening is now 1.1 s old and has settled. At the check before it was 0.6 s old,
    // and the cover had to outlast the end of the first one's second.
    game.Run(0.5s);
    EXPECT_EQ(Body(), Notes(2));
    EXPECT_FALSE(game.Shows("changelog-notes/loading"));
}

}  // namespace
}  // namespace orvak
