#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "haulermine/HaulerMineBase.h"
#include "haulermine/HaulerMineMilestones.h"

namespace orvak {

// A mine and milestones of a table of the test's own, with screens of their own, on a running game's state. The
// game's own mine is left locked, so that its clock doesn't run beside this one.
struct TableMine {
    // Its fixed step, driven by the test.
    struct Mine : HaulerMineBase {
        using HaulerMineBase::FixedStep;
        using HaulerMineBase::HaulerMineBase;
    };

    TableMine(MM& mm, HaulerMineTuning table) : tuning(std::move(table)) {
        views = {HaulerMineScreen(tuning, widgets), HaulerMilestonesScreen(tuning, widgets), HaulerMinePopUps(widgets)};
        mine = std::make_unique<Mine>(mm, widgets, tuning);
        milestones = std::make_unique<HaulerMineMilestones>(mm, widgets, tuning);
    }

    HaulerMineTuning tuning;
    HaulerMineWidgets widgets;
    std::vector<View> views;
    std::unique_ptr<Mine> mine;
    std::unique_ptr<HaulerMineMilestones> milestones;
};

}  // namespace orvak
