/*
 * Checks which events fingers cause on buttons, which controls can be reached past covers and
 * modal layers, and how a slider and a text field take input. TestScene plays the user, finding
 * controls by name or path. Button hooks append to one string, so a single comparison covers the
 * order of events as well as missing or repeated ones.
 */
#include <gtest/gtest.h>

#include "harness/TestScene.h"

namespace orvak {
namespace {

View Key(std::string name) {
    return View::Of<Button>().Named(std::move(name));
}

struct InputOrder : testing::Test {
    InputOrder() {
        // Press and release end in a space and click doesn't, so "press release " proves that no
        // click followed.
        button.OnPress += [this] { events += "press "; };
        button.OnRelease += [this] { events += "release "; };
        button.OnClick += [this] { events += "click"; };
    }

    TestScene ui;
    // Has to stay below ui, since members are initialised in the order of declaration and this one
    // comes out of ui.
    Button& button = static_cast<Button&>(ui.Add(Key("buy")));
    std::string events;
};

}  // namespace

TEST_F(InputOrder, ATapIsPressReleaseClick) {
    ui.Tap("buy");
    EXPECT_EQ(events, "press release click");
}

TEST_F(InputOrder, AnInterruptedPressIsReleasedAtOnceAndNeverClicks) {
    // Removal stays last because later rounds would need the button in the scene. Show undoes the
    // first entry, but focus and pause are not restored, so the following presses must work
    // regardless.
    const std::function<void()> interruptions[] = {
        [&] { button.Hide(); },
        [&] { ui.scene.SetFocus(false); },
        [&] { ui.scene.Pause(); },
        [&] { ui.scene.GetInput().Cancel(); },
        [&] { ui.scene.Root().Remove(button); },
    };
    for (const auto& interrupt : interruptions) {
        events.clear();
        button.Show();
        ui.Press("buy");
        interrupt();
        // Compared before and after the finger lifts: the release belongs to the interruption, and
        // lifting must add nothing.
        EXPECT_EQ(events, "press release ");
        ui.Release();
        EXPECT_EQ(events, "press release ");
    }
}

TEST(Input, EachFingerHoldsItsOwnButton) {
    TestScene ui;
    std::string events;
    for (const char* name : {"a", "b", "c"}) {
        auto& button = static_cast<Button&>(ui.Add(Key(name)));
        button.OnPress += [&events, name] { events += std::string("+") + name; };
        button.OnRelease += [&events, name] { events += std::string("-") + name; };
        button.OnClick += [&events, name] { events += std::string("!") + name; };
    }
    // In turn: the refused third finger adds nothing, moving to c gives -b+c without a click,
    // lifting finger 0 gives -a!a, and losing focus releases b and c without clicks. Lifting
    // finger 1 afterwards adds nothing.
    ui.Press("a", 0);
    ui.Press("b", 1);
    EXPECT_FALSE(ui.scene.GetInput().Press(ui.Find<Button>("a"), 2)) << "a is held already";
    ui.Press("c", 1);  // the second finger moves on, the first holds on
    ui.Release(0);
    ui.Press("b", 0);
    ui.scene.SetFocus(false);
    ui.Release(1);
    EXPECT_EQ(events, "+a+b-b+c-a!a+b-b-c");
}

// The hands are free once every finger has lifted and no button is held; losing the window lifts them all.
TEST(Input, TheHandsAreFreeOnlyWithNoFingerDownAndNoButtonHeld) {
    TestScene ui;
    ui.Add(Key("buy"));
    Input& input = ui.scene.GetInput();
    EXPECT_TRUE(input.HandsFree());

    input.Touch(0);
    input.Touch(1);
    input.Lift(0);
    EXPECT_FALSE(input.HandsFree()) << "one finger is still sliding";
    input.Lift(1);
    EXPECT_TRUE(input.HandsFree());

    ui.Press("buy");
    EXPECT_FALSE(input.HandsFree()) << "a button is held";
    ui.Release();
    EXPECT_TRUE(input.HandsFree());

    input.Touch(2);
    ui.scene.SetFocus(false);
    EXPECT_TRUE(input.HandsFree());
}

TEST(Input, ACoverBlocksItsParentAndWhatLiesBeforeIt) {
    TestScene ui;
    // Sits between under and over in the row, so it blocks the row and under but not over, its own
    // unlock or anything outside the row.
    const View cover = Column({Key("unlock")}).Blocking(Blocks::Siblings);
    ui.Add(Column({Key("outside"), Key("row").With({Row({Key("under")}), cover, Key("over")})}));

    EXPECT_FALSE(ui.CanTap("row"));
    EXPECT_FALSE(ui.CanTap("row/under"));
    for (const char* path : {"outside", "row/unlock", "row/over"}) EXPECT_TRUE(ui.CanTap(path)) << path;
    cover.As().Hide();
    EXPECT_TRUE(ui.CanTap("row/under"));
}

TEST(Input, AModalLayerBlocksAllBeforeItUnlessItsGroupIsOff) {
    TestScene ui;
    ui.Add(Row({Key("main")}));
    Node& group = ui.Add(Stack({Column({Key("ok")}).Blocking(Blocks::Everything)}));
    ui.Add(Key("later"));

    EXPECT_FALSE(ui.CanTap("main"));
    // The order counts too: ok comes before later, as they were added.
    EXPECT_EQ(ui.scene.GetInput().ReachableControls(), (std::vector{&ui.Find("ok"), &ui.Find("later")}));
    group.SetGroupShown(false);
    EXPECT_TRUE(ui.CanTap("main"));
    EXPECT_FALSE(ui.CanTap("ok"));
}

TEST(Input, OnlyThePlayerFiresAControlsHook) {
    TestScene ui;
    ui.Add(View::Of<Slider>(Slider::Range{.Min = 1, .Max = 9, .Step = 2}, Slider::Colors{}).Named("slider"));
    auto& slider = ui.Find<Slider>("slider");
    std::vector<double> heard;
    slider.OnSlid += [&](double value) { heard.push_back(value); };

    // The steps from 1 are 1, 3, 5, 7 and 9, so 5.8 settles on 5, and 99 is held to 9. SetRange
    // then pulls the value down to 3 without calling the hook.
    ui.Slide("slider", 5.8);
    ui.Slide("slider", 99);
    slider.SetRange({.Min = 1, .Max = 3});
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(heard, (std::vector<double>{5, 9}));
}

TEST(Input, TypedTextIsCutBetweenCharacters) {
    TestScene ui;
    ui.Add(View::Of<TextField>(TextField::Options{.MaxLength = 3}).Named("name"));
    // The limit counts characters, not bytes: Zoë takes four bytes in UTF-8 and still fits, and
    // the emoji is dropped whole.
    ui.Type("name", "Zoë😀");
    EXPECT_EQ(ui.Find<TextField>("name").Text(), "Zoë");
}

}  // namespace orvak
