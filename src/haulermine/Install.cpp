#include "haulermine/Install.h"

#include "core/Installer.h"
#include "haulermine/HaulerMineBase.h"
#include "haulermine/HaulerMineMilestones.h"
#include "haulermine/HaulerMineNavigation.h"
#include "loop/MainScreen.h"
#include "shops/BotHubWidgets.h"
#include "shops/TokenShopWidgets.h"

namespace orvak {

// The mine's page and its milestones open inside the token shop, and the pop-ups over it. Its way in, its lock and the
// two dots are parts of the token shop, the bot hub and the main screen. The start-up looks the mine over, and the
// welcome back pays it its time away; a reset of any depth leaves it as it is.
void InstallHaulerMine(Installer& in, const HaulerMineTuning& tuning) {
    MM& mm = in.mm;
    HaulerMineWidgets& widgets = in.Widgets<HaulerMineWidgets>();
    const TokenShopWidgets& shop = in.Widgets<TokenShopWidgets>();
    const BotHubWidgets& hub = in.Widgets<BotHubWidgets>();
    const MainScreenWidgets& main = in.Widgets<MainScreenWidgets>();
    in.Screen(Layer::Menus, [&widgets, tuning] { return HaulerMineScreen(tuning, widgets); });
    in.Screen(Layer::MenusOver, [&widgets, tuning] { return HaulerMilestonesScreen(tuning, widgets); });
    in.Screen(Layer::MenusOver, [&widgets] { return HaulerMinePopUps(widgets); });

    // Once every screen stands, the parts of the others' screens join the mine's own.
    const auto whole = [&widgets, &shop, &hub, &main] {
        HaulerMineWidgets all = widgets;
        all.Entry = shop.Shop.HaulerMine;
        all.lockedOverlay = shop.Shop.HaulerMineLock;
        all.lockedOverlayBuyAnimation = shop.Shop.HaulerMineLockGlow;
        all.notificationAdHub = hub.HaulerMineDot;
        all.notificationMainScreen = main.AdHub.Dot;
        return all;
    };
    in.MakeManager(mm.HaulerMine,
                   [&mm, whole, tuning] { return std::make_unique<HaulerMineBase>(mm, whole(), tuning); });
    in.MakeManager(mm.HaulerMilestones,
                   [&mm, whole, tuning] { return std::make_unique<HaulerMineMilestones>(mm, whole(), tuning); });
    in.MakeManager(mm.HaulerNav, [&mm, whole] { return std::make_unique<HaulerMineNavigation>(mm, whole()); });
    in.hooks.CloseAll.Add(ClosePhase::Panels, [&mm] { mm.HaulerNav->ClosePopUps(); });
}

}  // namespace orvak
