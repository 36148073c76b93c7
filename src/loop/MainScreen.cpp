/*
 * Shows, hides and fills the main screen's fixed widgets from the flags and amounts in the shared
 * game state. Nothing here watches that state, so after a flag or an amount changes, the method
 * that reads it must be called again. The two collapse buttons do this themselves: a click flips
 * the flag and at once reapplies the list. The full text refresh mostly hands over to the managers
 * that own the texts, and writes only the crystal and token amounts itself.
 */
#include "loop/MainScreen.h"

#include "core/MaxBuyCircle.h"
#include "effects/VFXManager.h"
#include "gcorp/GCorp.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "progression/PlayerManager.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/BottomMenuHandler.h"
#include "ui/MenuNavigator.h"

namespace orvak {

MainScreen::MainScreen(MM& mm, const MainScreenWidgets& widgets) : Manager(mm), widgets(widgets) {
    // Both buttons flip the same flag, which works because at most one of them is shown at a time.
    for (Button* button : {widgets.CollapsibleHide, widgets.CollapsibleExpand}) {
        button->OnClick += [this, &mm] {
            mm.ResourceListCollapsed = !mm.ResourceListCollapsed;
            CheckCollapsibleResourceList();
        };
    }
}

void MainScreen::Start() {
    const std::pair<Button*, Menu> openers[] = {
        {widgets.Settings.Open, Menu::Settings},
        {widgets.PlayerMenu.Open, Menu::Player},
        {widgets.Achievements.Open, Menu::Achievements},
        {widgets.Daily.Open, Menu::DailyRewards},
        {widgets.AdHub.Open, Menu::AdHub},
        {widgets.Shop.Open, Menu::PremiumShop},
        {widgets.Automations.Open, Menu::Automation},
        {widgets.Talents.Open, Menu::Talents},
    };
    const auto heldLong = [this] { return mm.MBC->AQM.IsPastDelay(); };  // a long press is no tap
    // Only the Automation button gets the long-press condition; the others pass none. The explicit
    // std::function gives both branches of the conditional a common type, as a lambda and nullptr
    // have none.
    for (const auto& [button, menu] : openers)
        mm.MN->Opens(*button, menu, menu == Menu::Automation ? std::function<bool()>(heldLong) : nullptr);
}

void MainScreen::UpdateAllMainScreenText(bool force, bool vfxUpdate) {
    mm.MarketMan->MarketTextUpdater(force);
    for (Producer* producer : mm.Producers) producer->TextUpdater(force);
    mm.GC->GCorpConversionCompletedUpdater(force);
    mm.PU->UpdatePremiumCrystalShopTextsAndButtonColors(force);
    mm.TokenShop->TokensOnhandAndButtonColorUpdater(force);
    ShowPremiumAmounts();
    mm.TSR->UpdateTaskTicketTexts();
    // The experience bar is refreshed in full even when force is false.
    mm.PM->XPBarTextUpdater(true);
    if (vfxUpdate) mm.RM->UpdateAllParticleVFX();
}

void MainScreen::SetMainScreenButtonStates() {
    widgets.Settings.Open->Show();
    widgets.PlayerMenu.Open->SetActive(mm.L1PMMarketP);
    widgets.PaticleMenuButton->SetActive(mm.L2UpgAdsPremP);
    widgets.AdHub.Open->SetActive(mm.L2UpgAdsPremP);
    widgets.Shop.Open->SetActive(mm.L2UpgAdsPremP);
    widgets.CameraMode.Open->SetActive(mm.L4CameraTasksToolbeltP);
    widgets.CameraMode.Dot->SetActive(!mm.hasUsedCameraMode);
    widgets.Daily.Open->SetActive(mm.L5AchieveDailyP);
    widgets.Achievements.Open->SetActive(mm.L5AchieveDailyP);
}

void MainScreen::ShowResourceBars() {
    widgets.Cash.Chip->Show();
    // Collapsed, the other chips are left as they are, neither shown nor hidden, so collapsing
    // also needs HideParticleResourceDisplays.
    if (IsCollapsed()) return;
    for (const Particle particle : EveryParticle) widgets.Resources[particle].Chip->SetActive(mm.Unlocked[particle]);
    widgets.GPnts.Chip->SetActive(mm.GCorpP && mm.MainScreenGpsBool);
}

void MainScreen::HideParticleResourceDisplays() {
    for (const ChipWidgets& resource : widgets.Resources) resource.Chip->Hide();
    widgets.GPnts.Chip->Hide();
}

// The collapsed flag counts only while the list is collapsible. With Collapsible false and
// Collapsed true, the whole list shows and both buttons are hidden; the stored choice takes effect
// again once collapsing is allowed.
void MainScreen::CheckCollapsibleResourceList() {
    IsCollapsed() ? HideParticleResourceDisplays() : ShowResourceBars();
    widgets.CollapsibleHide->SetActive(mm.ResourceListCollapsible && !mm.ResourceListCollapsed);
    widgets.CollapsibleExpand->SetActive(IsCollapsed());
}

void MainScreen::ShowPremiumAmounts() {
    widgets.Crystals.Chip->SetActive(mm.MainScreenPremiumList);
    widgets.Tokens.Chip->SetActive(mm.MainScreenPremiumList);
    // Hidden chips keep their old texts, so this must run again when the option is turned on.
    if (!mm.MainScreenPremiumList) return;
    widgets.Crystals.Amount->SetText(mm.Numbers.NumberToString(mm.Premium));
    widgets.Tokens.Amount->SetText(mm.Numbers.NumberToString(mm.Tokens, TwoDecimalsIfNeeded));
}

// The pointers lead to this object's own widgets, not to copies, which is what lets
// ResourceListSizeDelta pick out Cash by address. They must not outlive the screen.
std::vector<const ChipWidgets*> MainScreen::Chips() const {
    std::vector chips{&widgets.Cash, &widgets.GPnts, &widgets.Crystals, &widgets.Tokens};
    for (const ChipWidgets& resource : widgets.Resources) chips.push_back(&resource);
    return chips;
}

void MainScreen::ResourceListSizeDelta(const ListStyle& style) {
    for (const ChipWidgets* chip : Chips()) {
        chip->Icon->SetActive(style.Icons);
        chip->Name->SetActive(!style.Icons);
        chip->Chip->SetSize(chip == &widgets.Cash ? style.CashSize : style.ParticleSize);
    }
    widgets.CollapsibleHide->SetSize(style.ButtonSize);
    widgets.CollapsibleExpand->SetSize(style.ButtonSize);

    // The layout is a copy: the change takes effect only through SetLayout, and the fields not
    // touched here keep their values.
    Layout list = widgets.LeftSideResourceList->GetLayout();
    list.Gap = list.Padding.Top = style.Padding;
    widgets.LeftSideResourceList->SetLayout(list);
}

void MainScreen::MainScreenGainsSetter(bool perSec) {
    for (const ChipWidgets* chip : Chips()) chip->Rate->SetActive(perSec);
}

void MainScreen::ShowSelling() {
    widgets.SellEnergyButton->Show();
    widgets.Cash.Chip->Show();
}

void MainScreen::InitiateTutorialUI() {
    HideParticleResourceDisplays();
    // Must follow the hiding above, which takes Alpha's chip away with the rest.
    widgets.Resources[Particle::Alpha].Chip->Show();
    // The cast gives the list a single element type, since the settings opener is a Button and the
    // others are plain nodes.
    for (Node* node : {widgets.SellEnergyButton, widgets.PaticleMenuButton, widgets.Cash.Chip, widgets.TickBar,
                       static_cast<Node*>(widgets.Settings.Open)}) {
        node->Hide();
    }
    // Hidden as a group, unlike the nodes above, because ShowExperience brings it back through the
    // same call.
    widgets.XPProgressBar->SetGroupShown(false);
    mm.MN->BottomMenuCanvasGroupDisable();
    mm.BMH->CloseUpgradeMenuSelection();
    mm.RM->ShowSelectedParticle();
    mm.Producers[Particle::Alpha]->TextUpdater(true);
}

}  // namespace orvak
