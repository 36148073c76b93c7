#include "automation/Install.h"

#include "automation/Automation.h"
#include "automation/HoldToBuy.h"
#include "core/Installer.h"
#include "loop/MainScreen.h"
#include "progression/PlayerWidgets.h"
#include "reset/ResetSteps.h"

namespace orvak {

void InstallHoldToBuy(Installer& in) {
    HoldToBuyWidgets& widgets = in.Widgets<HoldToBuyWidgets>();
    in.Screen(Layer::OverMenus, [&widgets] { return HoldIndicator(widgets); });
    in.Manager(in.mm.holdToBuy, std::cref(widgets));
}

// Its quick menu opens from the main screen's button and from the player menu's link. A Simulation Reset leaves each
// bought menu row as the player set it, a Singularity Event switches them off, and a new game forgets them.
void InstallAutomation(Installer& in, const AutomationTuning& tuning) {
    MM& mm = in.mm;
    AutomationWidgets& widgets = in.Widgets<AutomationWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return AutomationScreen(widgets); });
    in.Screen(Layer::OverMenus, [&widgets] { return AutomationQuickMenuScreen(widgets); });
    in.MakeManager(mm.Auto, [&in, &widgets, tuning] {
        AutomationWidgets automation = widgets;
        automation.QuickMenuOpeners = {in.Widgets<MainScreenWidgets>().Automations.Open,
                                       in.Widgets<PlayerWidgets>().PlayerMenu.LinkTo(Menu::Automation).Open};
        return std::make_unique<Automation>(in.mm, automation, tuning);
    });

    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.Auto->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Auto->AutomationMenuTextUpdateTick(); });
    in.hooks.CloseAll.Add(ClosePhase::Panels, [&mm] { mm.Auto->CloseAutomationQuickMenu(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        switch (depth) {
            case ResetDepth::Simulation: return mm.Auto->SR_AutomationSetter();
            case ResetDepth::Singularity: return mm.Auto->DisableMenuAutomations(true);
            case ResetDepth::Hard: return ResetAllAutomationsCompletely(mm);
        }
    });
}

}  // namespace orvak
