// The crystal shop's two menus: the premium menu and, inside it, the crystal upgrades with their four tabs, the gate of
// the later three, the multi-buy control, the help panels and the folding tiers of one-time boosts.

#include <array>

#include "shops/AdManager.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/options/OptionTable.h"

namespace orvak {
namespace {

// The order is that of the tab control: a chosen index is looked up here, while Select and At take
// the enum's own value. Both have to agree, or a tap would light one tab and show another.
constexpr std::array EveryTab = {CrystalTab::Output, CrystalTab::Cost, CrystalTab::Special, CrystalTab::OneTimer};

}  // namespace

// Hooks the shop up to the navigator and its buttons. The handlers are added with += and hold
// this, so it is meant to run once, and the shop must outlive the widgets.
void CrystalShop::Start() {
    mm.MN->Attach(Menu::PremiumShop, {.Widgets = widgets.Premium.Panel,
                                      .Opened = [this] { OpenPremiumMenuBatcher(); },
                                      .Closed = [this] { ClosePremiumMenuBatcher(); }});
    mm.MN->Attach(Menu::CrystalUpgrades, {.Widgets = widgets.Upgrades.Panel,
                                          .Opened = [this] { OpenCrystalUpgradesMenuBatcher(); },
                                          .Closed = [this] { CloseCrystalUpgradesMenuBatcher(); }});
    mm.MN->Opens(*widgets.Premium.Upgrades, Menu::CrystalUpgrades);
    mm.MN->Leads(*widgets.Premium.SummaryButton, *widgets.Summary.Panel);
    widgets.Premium.SummaryButton->OnClick += [this] { OpenCrystalShopSummaryPanel(); };
    widgets.Summary.Close->OnClick += [this] { widgets.Summary.Panel->Hide(); };
    mm.MN->HideOnLoad(*widgets.Summary.Panel);

    widgets.Upgrades.Tabs->OnChosen += [this](std::size_t index) { SelectMenu(EveryTab[index]); };
    // The choice is the options' own, which refresh the shown tab; the control then lights what they kept.
    widgets.Upgrades.MultiBuyChoice->OnChosen += [this](std::size_t index) {
        mm.CUST->Choose(Option::CrystalOut, index);
        ShowMultiBuy();
    };
    for (const CrystalTab tab : EveryTab) {
        const CrystalHelpWidgets& help = widgets.Upgrades.Help[tab];
        help.Open->OnClick += [this, tab] { ShowCrystalShopHelp(tab); };
        // The panel's pointer and the tab are captured by value, because the loop's own variables
        // are gone by the time of a click.
        help.Close->OnClick += [panel = help.Panel] { panel->Hide(); };
        mm.MN->Leads(*help.Open, *help.Panel);
        mm.MN->HideOnLoad(*help.Panel);
    }
    BindRows();
    SetAllStaticCostsTexts();
    CheckEverything();
}

bool CrystalShop::CrystalShopIsOpen() const {
    return mm.MN->IsOpen(Menu::CrystalUpgrades);
}

bool CrystalShop::Selected(CrystalTab tab) const {
    // With no choice made yet, Output counts as the selected tab.
    return selected.value_or(CrystalTab::Output) == tab;
}

// The navigator opens the premium menu only from level 2, and starts the shop's tutorial once it shows.
void CrystalShop::OpenPremiumMenuBatcher() {
    // The multi-buy control belongs to the inner menu and isn't wanted on this one.
    widgets.Upgrades.CrystalMultiBuyButton->Hide();
    widgets.Premium.Summary->SetActive(SubMenusOpen());
    mm.AdMan->CheckConnection();
    UpdatePremiumCrystalShopTextsAndButtonColors(false);
}

void CrystalShop::ClosePremiumMenuBatcher() {
    // Forgets the tab, so until a new choice is made Selected answers for Output.
    selected.reset();
}

void CrystalShop::OpenCrystalUpgradesMenuBatcher() {
    // This may still place the multi-buy control by the previously selected tab; ShowCorrectMenu
    // below places it again for Output.
    CheckCrystalShopSubMenuAccess();
    selected = CrystalTab::Output;
    ShowCorrectMenu();
}

void CrystalShop::CloseCrystalUpgradesMenuBatcher() {
    widgets.Upgrades.CrystalMultiBuyButton->Hide();
    CloseCrystalUpgradesHelpPanels();
    mm.TokenShop->TokensOnhandAndButtonColorUpdater(false);
}

void CrystalShop::ShowMultiBuy() const {
    // Shown only with the item owned, the upgrades menu open and a tab of levelled lines in view;
    // a one-time boost has nothing to buy in bulk.
    widgets.Upgrades.CrystalMultiBuyButton->SetActive(mm.PItem[18] && CrystalShopIsOpen()
                                                      && !Selected(CrystalTab::OneTimer));
    const int bulk = CrystalOutBBval();
    // A bulk of 50 lights the third choice and 10 the second; every other amount falls back to the
    // first.
    widgets.Upgrades.MultiBuyChoice->Select(bulk == 50 ? 2 : bulk == 10 ? 1 : 0);
}

void CrystalShop::CheckCrystalShopSubMenuAccess() {
    ShowMultiBuy();
    const int levels = CurrentOutputLevels();
    // Must come before the flag is read, so that the purchase of the hundredth level opens the
    // tabs at once.
    UnlockSubMenusWhenDue();
    // The flag decides, not the current sum, so tabs once opened stay open at a lower count. The
    // progress text is needed, and written, only while the gate is shut.
    const bool open = mm.CrystalSubMenusUnlocked;
    for (const CrystalTab tab : {CrystalTab::Cost, CrystalTab::Special, CrystalTab::OneTimer})
        widgets.Upgrades.Tabs->At(static_cast<std::size_t>(tab)).SetActive(open);
    widgets.Premium.Summary->SetActive(open);
    widgets.Upgrades.CostSpecialOTOverlay->SetActive(!open);
    if (!open)
        widgets.Upgrades.CostSpecialOTProgress->SetText(mm.Numbers.NumberToString(levels) + "/100 OUTPUT UPGRADES");
}

void CrystalShop::SelectMenu(CrystalTab tab) {
    selected = tab;
    ShowCorrectMenu();
}

void CrystalShop::ShowCorrectMenu() {
    // A help panel belongs to one tab and would otherwise stay up over the next one.
    CloseCrystalUpgradesHelpPanels();
    if (!selected) selected = CrystalTab::Output;
    widgets.Upgrades.Tabs->Select(static_cast<std::size_t>(*selected));
    for (const CrystalTab tab : EveryTab) widgets.Upgrades.Boxes[tab]->SetActive(Selected(tab));
    ShowMultiBuy();
    // Comes after the selection and the boxes are set, since the refresh goes by the shown tab.
    CommonCrystalUpgradeBatcher();
}

// A help button draws the eye until its panel has been opened once.
void CrystalShop::ShowCrystalShopHelp(CrystalTab tab) {
    const CrystalHelpWidgets& help = widgets.Upgrades.Help[tab];
    help.Panel->Show();
    // Written through the reference into the saved state, so the icon stays calm on later starts
    // too.
    SeenHelp(tab) = true;
    help.Icon->Play(nullptr);
    help.Icon->SetColor(theme::Affordable);
}

void CrystalShop::CloseCrystalUpgradesHelpPanels() {
    for (const CrystalTab tab : EveryTab) widgets.Upgrades.Help[tab].Panel->Hide();
}

// Hands out the flag itself, so one method serves both reading and setting. OneTimer leaves the
// switch for the last return, which also gives any unexpected value a valid reference.
bool& CrystalShop::SeenHelp(CrystalTab tab) {
    switch (tab) {
        case CrystalTab::Output: return mm.HasSeenPremOutputHelpPanel;
        case CrystalTab::Cost: return mm.HasSeenPremCostHelpPanel;
        case CrystalTab::Special: return mm.HasSeenPremSpecialHelpPanel;
        case CrystalTab::OneTimer: break;
    }
    return mm.HasSeenPrem1TBHelpPanel;
}

// Brings all four icons in line with their saved flags; opening a panel afterwards updates just
// its own icon.
void CrystalShop::CheckCrystalShopHelpAnimations() {
    for (const CrystalTab tab : EveryTab) {
        Image& icon = *widgets.Upgrades.Help[tab].Icon;
        const bool seen = SeenHelp(tab);
        icon.Play(seen ? nullptr : &theme::Pulse);
        icon.SetColor(seen ? theme::Affordable : theme::Notice);
    }
}

void CrystalShop::OT_tierOpen(int tier) {
    folds.Open(tier);
}

void CrystalShop::OT_tierClose(int tier) {
    folds.Close(tier);
}

// Redraws the folds from the saved state, and so has to follow any direct change to it, as for a
// new game.
void CrystalShop::SetOTTierOpenStates() {
    folds.ShowSaved();
}

void CrystalShop::CheckEverything() {
    CheckCrystalShopHelpAnimations();
    SetOTTierOpenStates();
}

// A duo opens with both its particles' boosts, a trio with both its duos; an owned bundle stays open.
void CrystalShop::Check1TBDuoAndTrioBundlesAccess() {
    // Locks are set only while the boosts are in view, so this has to run again after that tab is
    // shown.
    if (!CrystalShopIsOpen() || !Selected(CrystalTab::OneTimer)) return;
    // The bundles must stay in one unbroken run of the enum, from OTB_AB to OTB_GHI.
    for (int index = static_cast<int>(OneTimer::OTB_AB); index <= static_cast<int>(OneTimer::OTB_GHI); ++index) {
        const auto bundle = static_cast<OneTimer>(index);
        // Ownership is asked separately, because Opens may be false for a bundle that is already
        // bought.
        widgets.Upgrades.Boosts[bundle].Lock->SetActive(!Opens(bundle) && !Owned(bundle));
    }
}

}  // namespace orvak
