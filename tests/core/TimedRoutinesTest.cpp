/*
 * Runs timed routines and a Typewriter on a test scene and checks what is shown as time passes.
 * The owner starts the routines, ui.Run and ui.Frame move time on, and Watch turns the box's
 * visibility into a string to compare. Several tests start two routines on one box or label, where
 * the order of starting matters.
 */
#include <gtest/gtest.h>

#include "core/TimedRoutines.h"
#include "core/Typewriter.h"
#include "harness/TestScene.h"

namespace orvak {
namespace {

struct Timed : testing::Test {
    // Whether the box shows, at the middle of each of the next tenths of a second.
    std::string Watch(int tenths) {
        std::string seen;
        for (int i = 0; i < tenths; ++i) {
            // Reading halfway keeps a change due on a whole tenth from falling right on a reading.
            ui.Run(0.05s);
            seen += box.IsActive() ? '#' : '.';
            ui.Run(0.05s);
        }
        return seen;
    }

    TestScene ui;
    Typewriter owner{ui.scene};
    Node& box = ui.Add(Column().Hidden());
    Label& label = static_cast<Label&>(ui.Add(View::Of<Label>()));
};

}  // namespace

TEST_F(Timed, AQueuedPopUpLosesTheTimeItWaited) {
    box.Show();
    owner.Run(DelayedDisableObjects(0.28s, {&box}));
    // The wait until 0.28 s counts against the 1 s, so the box goes at 1 s and not at 1.28 s.
    owner.Run(TempEnableGameObjectWithQueue(box, 1s, {.Queue = true}));
    EXPECT_EQ(Watch(12), "##########..");
}

TEST_F(Timed, AnAbortedPopUpLeavesTheBoxShown) {
    box.Show();
    owner.Run(TempEnableGameObjectWithQueue(box, 1s, {.AbortIfOnAlready = true, .Queue = true}));
    EXPECT_EQ(Watch(12), "############");
}

TEST_F(Timed, AQueuedTextWaitsItsTurnThenGetsItsFullTime) {
    owner.Run(ShowNotification(label, "first", box, 0.5s));
    owner.Run(ShowTimedTextObjectWithQueue(box, label, "second", 1s));
    ui.Run(0.4s);
    EXPECT_EQ(label.Text(), "first");
    // Readings start at 0.45 s. The first text ends at 0.5 s and the second then has its whole 1
    // s, so the box is last seen at 1.45 s.
    EXPECT_EQ(Watch(13), "###########..");
    EXPECT_EQ(label.Text(), "second");
}

TEST_F(Timed, FlashesEndAsTheyBeganAndThereIsAlwaysOne) {
    owner.Run(FlashObject(0.1s, box, 3, 0.2s));
    EXPECT_EQ(Watch(10), "#..#..#...");
    box.Show();
    // A count of -1 still flashes once, and since the box starts out shown, the flash hides it.
    owner.Run(FlashObject(0.1s, box, -1, 0.1s));
    EXPECT_EQ(Watch(4), ".###");
}

TEST_F(Timed, AFadeStepsDownAndOneBetweenEqualAlphasEndsAtOnce) {
    owner.Run(CanvasAlphaAdjustOverTime(label, {.Duration = 0.5s, .HideAtEnd = &label}));
    // The first step is taken inside Run, before any time passes. At the end the label is hidden
    // and its alpha put back to 1, ready to be shown again.
    EXPECT_FLOAT_EQ(label.Alpha(), 0.9f);
    ui.Run(0.25s);
    EXPECT_FALSE(label.IsActive());
    EXPECT_EQ(label.Alpha(), 1);

    EXPECT_FALSE(owner.Run(CanvasAlphaAdjustOverTime(label, {.StartAlpha = 0.5f, .EndAlpha = 0.5f})).IsRunning());
    EXPECT_EQ(label.Alpha(), 0.5f);
}

TEST_F(Timed, TypingNeverSplitsACharacterAndSkippingDoublesIt) {
    owner.TypeSentence(label, "é😀abc", 0s, {.Open = {&box}});
    EXPECT_EQ(label.Text(), "é");
    ui.Frame();
    EXPECT_EQ(label.Text(), "é😀");
    // From here each frame adds two characters instead of one. The box in Open appears only after
    // the last letter, and the finished text ends in an added space.
    owner.skipText = true;
    ui.Frame();
    EXPECT_EQ(label.Text(), "é😀ab");
    ui.Frame();
    EXPECT_FALSE(box.IsActive());
    ui.Frame();
    EXPECT_TRUE(box.IsActive());
    EXPECT_EQ(label.Text(), "é😀abc ");
}

TEST_F(Timed, ANewTypingEndsTheOldAndStopShowsItWhole) {
    owner.TypeSentence(label, "a long first sentence", 0s, {.Open = {&box}});
    owner.TypeSentence(label, "second", 0s);
    owner.stopText = true;
    ui.Run(1s);
    EXPECT_EQ(label.Text(), "second");
    EXPECT_FALSE(box.IsActive());
    EXPECT_FALSE(owner.stopText);

    owner.TypeSentence(label, "third", 0s);
    // Stopping wins over skipping: one frame shows the whole word, where skipping alone would add
    // only two letters to the first.
    owner.skipText = owner.stopText = true;
    ui.Frame();
    EXPECT_EQ(label.Text(), "third");
    EXPECT_TRUE(owner.skipText) << "until the next typing starts";
}

}  // namespace orvak
