/*
 * Binds three main screen buttons to the hold actions that MBC keeps, one action for each button.
 * Only the Upgrades one has conditions, kept in OpenMenuAutomations.
 */
#include "ui/Shortcuts.h"

#include "automation/Automation.h"
#include "core/MaxBuyCircle.h"
#include "save/SaveSystem.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {

void Shortcuts::Start() {
    mm.MBC->LSE.Bind(*widgets.Sell, [this] { mm.CUST->SetSellEnergyLock(!mm.LockSellEnergy); });
    mm.MBC->QQ.Bind(*widgets.Settings, [this] { mm.SS->SaveAndHardCloseGame(false); });
    mm.MBC->AS.Bind(*widgets.Upgrades, [this] { OpenMenuAutomations(); });
}

void Shortcuts::OpenMenuAutomations() {
    if (!mm.L3AutoExCenChestsP) return;
    // The upgrades menus are closed first, so that this doesn't close what is opened next.
    mm.MN->CloseAllUpgradesMenus(false, true);
    if (mm.MBC->AQM.IsPastDelay()) {
        mm.MN->Open(Menu::Player);  // a held automation button opens its quick menu, not the automations
    } else {
        mm.MN->OpenOverPlayerMenu(Menu::Automation);
    }
    mm.Auto->SelectMenusRows();
}

}  // namespace orvak
