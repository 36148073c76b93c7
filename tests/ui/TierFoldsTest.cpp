/*
 * Checks that a list of folds and the flags that remember them stay in step, whether the change
 * comes from a call or from a tap. TierFolds is given a count and two functions, from a tier's
 * number to its flag and to its fold, so the tests can read the real fields and folds after each
 * step.
 */
#include <array>
#include <string>

#include <gmock/gmock.h>

#include "harness/TestScene.h"
#include "kit/Kit.h"
#include "ui/TierFolds.h"

namespace orvak {
namespace {

using testing::ElementsAre;

std::array<Fold*, 3> ThreeFolds(TestScene& ui) {
    std::array<Fold*, 3> folds{};
    Views views;
    for (int tier = 1; tier <= 3; ++tier) {
        views.push_back(FoldGroup("tier-" + std::to_string(tier), "Tier", theme::Accent, {TextButton("row", "Row")}));
        // Tiers count from 1 and the array from 0. The pointers are used after views is gone, so
        // they rely on the scene keeping the column.
        folds[tier - 1] = &views.back().As<Fold>();
    }
    ui.Add(Column(views));
    return folds;
}

// Three tiers whose flags are fields of their own, as a save may keep them.
struct ThreeTiers {
    TestScene ui;
    bool first = true, second = false, third = true;
    std::array<Fold*, 3> folds = ThreeFolds(ui);
    // Returning bool& lets TierFolds write the field itself. Both functions hold this, so a
    // ThreeTiers has to stay where it was made.
    TierFolds tiers{3, [this](int tier) -> bool& { return tier == 1   ? first
                                                          : tier == 2 ? second
                                                                      : third; },
                    [this](int tier) -> Fold& { return *folds[tier - 1]; }};

    std::array<bool, 3> Flags() const { return {first, second, third}; }
    std::array<bool, 3> Shown() const { return {folds[0]->IsOpen(), folds[1]->IsOpen(), folds[2]->IsOpen()}; }
};

}  // namespace

TEST(TierFolds, TheFoldsShowTheSavedFlagsAndATapOnAHeadingIsSaved) {
    ThreeTiers list;
    list.tiers.ShowSaved();
    EXPECT_THAT(list.Shown(), ElementsAre(true, false, true));
    EXPECT_THAT(list.Flags(), ElementsAre(true, false, true)) << "showing changes no flag";
    EXPECT_FALSE(list.ui.CanTap("tier-2/row"));

    list.ui.Tap("tier-2/fold");
    list.ui.Tap("tier-3/fold");
    EXPECT_THAT(list.Flags(), ElementsAre(true, true, false));
    EXPECT_TRUE(list.ui.CanTap("tier-2/row"));
    EXPECT_FALSE(list.ui.CanTap("tier-3/row"));
}

TEST(TierFolds, OpenAndCloseMoveFlagAndFoldTogetherAndPassOverNumbersOutsideTheList) {
    ThreeTiers list;
    list.tiers.CloseAll();
    EXPECT_THAT(list.Flags(), ElementsAre(false, false, false));
    EXPECT_THAT(list.Shown(), ElementsAre(false, false, false));

    list.tiers.Open(2);
    // A number let through would show: 4 falls to the third flag, which must stay false, and there
    // is no folds[3].
    for (const int outside : {0, 4, -1}) list.tiers.Open(outside);
    EXPECT_THAT(list.Flags(), ElementsAre(false, true, false));
    EXPECT_THAT(list.Shown(), ElementsAre(false, true, false));

    list.tiers.OpenAll();
    list.tiers.Close(3);
    EXPECT_THAT(list.Flags(), ElementsAre(true, true, false));
    EXPECT_THAT(list.Shown(), ElementsAre(true, true, false));
}

}  // namespace orvak
