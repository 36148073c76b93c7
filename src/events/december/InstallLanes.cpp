#include "events/december/InstallLanes.h"

#include "core/Installer.h"
#include "events/december/LaneScreens.h"
#include "events/december/RewardLane.h"
#include "events/december/StarmasWidgets.h"

namespace orvak {

// The lanes lay their page, their totals and the main page's bar out in the places the hunt's pages keep for them,
// as their own pop-up is built: the hunt's menus stand by then. The dots are the hunt's, on its two ways in.
void InstallRewardLanes(Installer& in, const RewardLaneTuning& tuning) {
    MM& mm = in.mm;
    RewardLaneWidgets& widgets = in.Widgets<RewardLaneWidgets>();
    StarmasWidgets& hunt = in.Widgets<StarmasWidgets>();
    in.Screen(Layer::PopUps, [&widgets, &hunt, tuning] {
        hunt.LanesPlace->Add(StarmasLanes(tuning, widgets));
        hunt.InfoPlace->Add(StarmasInfoPanelBody(widgets));
        hunt.LanePlace->Add(MainLaneBar(widgets));
        return RewardPopUp(widgets);
    });
    in.MakeManager(mm.AtnasLanes, [&mm, &widgets, &hunt, tuning] {
        widgets.EventButtonNotification = hunt.EventButtonNotification;
        widgets.EventAchievementNotification = hunt.EventAchievementNotification;
        return std::make_unique<RewardLane>(mm, widgets, tuning);
    });
}

}  // namespace orvak
