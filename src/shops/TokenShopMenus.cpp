// The token shop's menu: its tabs, the gate of the later three and the summary, the multi-buy control, the help
// panels, the token amounts and the two achievements checked as it closes.

#include <fmt/format.h>

#include "loop/MainScreen.h"
#include "progression/Payouts.h"
#include "save/SaveSystem.h"
#include "shops/AdManager.h"
#include "shops/TokenLooks.h"
#include "shops/TokenShop.h"
#include "ui/ButtonRecoloring.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/options/OptionTable.h"

namespace orvak {
namespace {

constexpr std::array EveryTab = {TokenTab::Output, TokenTab::Supplies, TokenTab::BBBot, TokenTab::Growth};
constexpr std::array HelpTabs = {TokenTab::Output, TokenTab::Supplies, TokenTab::BBBot};

// The output levels, of both tiers together, that open the bot tabs, the growth tab and the summary.
constexpr int SubMenuLevels = 500;  // the gate's text says so
// The player level from which the growth tab leads to the hauler mine.
constexpr int GrowthLevel = 5000;
// The second-tier level that the achievement asks of one line, whatever the tier's top level.
constexpr int OutMaxAchievementLevel = 400;

}  // namespace

void TokenShop::Start() {
    const TokenShopScreenWidgets& shop = widgets.Shop;
    mm.MN->Attach(Menu::TokenUpgrades, {.Widgets = shop.Panel,
                                        .Opened = [this] { OpenTokenShopMenuBatcher(); },
                                        .Closed =
                                            [this] {
                                                widgets.Shop.TokenMultiBuyButton->Hide();
                                                for (const TokenTab tab : HelpTabs)
                                                    widgets.Shop.Help[tab].Panel->Hide();
                                                mm.AdMan->CloseTokenShopBatcher();
                                            }});
    shop.Tabs->OnChosen += [this](std::size_t index) { SelectMenu(EveryTab[index]); };
    // The choice is the options' own, which refresh the shown tab; the control then lights what they kept.
    shop.MultiBuyChoice->OnChosen += [this](std::size_t index) {
        mm.CUST->Choose(Option::TokenOut, index);
        ShowMultiBuy();
    };
    for (const TokenTab tab : HelpTabs) {
        const TokenHelpWidgets& help = shop.Help[tab];
        help.Open->OnClick += [this, tab] { ShowTokenShopHelp(tab); };
        help.Close->OnClick += [panel = help.Panel] { panel->Hide(); };
        mm.MN->Leads(*help.Open, *help.Panel);
        mm.MN->HideOnLoad(*help.Panel);
    }
    shop.SummaryButton->OnClick += [this] { OpenTokenShopSummaryPanel(); };
    mm.MN->Leads(*shop.SummaryButton, *widgets.Summary.Panel);
    // The hub's own summary button opens the shop and the summary over it.
    if (hubSummary) {
        hubSummary->OnClick += [this] { OpenTokenShopSummaryPanel(); };
        mm.MN->Leads(*hubSummary, *widgets.Summary.Panel);
    }
    widgets.Summary.Close->OnClick += [this] { widgets.Summary.Panel->Hide(); };
    mm.MN->HideOnLoad(*widgets.Summary.Panel);
    BindRows();
    CheckEverything();
}

bool TokenShop::TokenShopIsOpen() const {
    return mm.MN->IsOpen(Menu::TokenUpgrades);
}

bool TokenShop::Selected(TokenTab tab) const {
    return selected.value_or(TokenTab::Output) == tab;
}

void TokenShop::SelectMenu(TokenTab tab) {
    selected = tab;
    ShowCorrectBoxes();
}

// Every tab switch saves, and rebuilds the rows of the tab it shows.
void TokenShop::ShowCorrectBoxes() {
    if (!selected) selected = TokenTab::Output;
    widgets.Shop.Tabs->Select(static_cast<std::size_t>(*selected));
    for (const TokenTab tab : EveryTab) widgets.Shop.Boxes[tab]->SetActive(Selected(tab));
    ShowMultiBuy();
    TokenUpgradeBatcher();
}

void TokenShop::ShowMultiBuy() const {
    widgets.Shop.TokenMultiBuyButton->SetActive(mm.PItem[9] && TokenShopIsOpen() && !Selected(TokenTab::Growth));
    const int bulk = TokenOutBBval();
    widgets.Shop.MultiBuyChoice->Select(bulk == 50 ? 2 : bulk == 10 ? 1 : 0);
}

bool TokenShop::SubMenusLocked() const {
    return !mm.TokenSubMenusUnlocked && TotalTokenOut1Levels() + TotalTokenOut2Levels() < SubMenuLevels;
}

void TokenShop::CheckSubMenuAccess() {
    const TokenShopScreenWidgets& shop = widgets.Shop;
    ShowMultiBuy();
    const bool locked = SubMenusLocked();
    if (!locked) mm.TokenSubMenusUnlocked = true;
    shop.supplyUpgradesLockedOverlay->SetActive(locked);
    shop.bbUpgradesLockedOverlay->SetActive(locked);
    for (const TokenTab tab : {TokenTab::Supplies, TokenTab::BBBot, TokenTab::Growth})
        shop.Tabs->At(static_cast<std::size_t>(tab)).SetActive(!locked);
    shop.SummaryButtonRow->SetActive(!locked);
    shop.SuppliesBBBotGrowthOverlay->SetActive(locked);
    if (locked)
        shop.SuppliesBBBotGrowthProgress->SetText(
            mm.Numbers.NumberToString(TotalTokenOut1Levels() + TotalTokenOut2Levels()) + "/500 OUTPUT UPGRADES");
    const bool growth = mm.PlayerLevel >= GrowthLevel;
    shop.GrowthUpgradesButton->SetInteractable(growth);
    shop.GrowthCaption->SetText(growth ? std::string(TokenTabTitle[TokenTab::Growth])
                                       : fmt::format("Level {}", GrowthLevel));
}

void TokenShop::TokenUpgradeBatcher() {
    mm.Tokens = RoundTokens(mm.Tokens);
    if (BBBOTSelected()) mm.AdMan->SetBBBotBonusConstants();
    if (OutputSelected()) CheckSubMenuAccess();
    UpdateAllTokenShopOverlaysAndTexts();
    TokensOnhandAndButtonColorUpdater(false);
    mm.SS->SaveGame(false);
}

void TokenShop::TokensOnhandAndButtonColorUpdater(bool force) {
    if (mm.MainScreenPremiumList && (mm.MN->isOnMainScreenCalc() || force)) mm.Main->ShowPremiumAmounts();
    if (TokenShopIsOpen())
        widgets.Shop.TokensText->SetText(mm.Numbers.NumberToString(mm.Tokens, {.DecIfNeeded = 2, .AlwaysDec = true}));
    mm.BR->SetColoredButtons(Tints::TokenUpgrades);
}

void TokenShop::MainUpdateTokenText() {
    TokensOnhandAndButtonColorUpdater(false);
    UpdateAllTokenShopOverlaysAndTexts();
}

void TokenShop::CheckAchievementTier4Stuff() {
    for (const TokenOutputLine& line : outputs) {
        if (line.Tier1.In(mm) == TokenTier1Max) mm.ACHTokenOut1000 = true;
        if (line.Tier2.In(mm) >= OutMaxAchievementLevel) mm.ACHTokenOutMax = true;
    }
}

bool& TokenShop::SeenHelp(TokenTab tab) {
    switch (tab) {
        case TokenTab::Supplies: return mm.HasSeenTokenSuppliesHelpPanel;
        case TokenTab::BBBot: return mm.HasSeenTokenBBBotHelpPanel;
        default: break;
    }
    return mm.HasSeenTokenOutputHelpPanel;
}

// A help button draws the eye until its panel has been opened once.
void TokenShop::ShowTokenShopHelp(TokenTab tab) {
    const TokenHelpWidgets& help = widgets.Shop.Help[tab];
    help.Panel->Show();
    SeenHelp(tab) = true;
    help.Icon->Play(nullptr);
    help.Icon->SetColor(theme::Affordable);
}

void TokenShop::CheckTokenShopHelpAnimations() {
    for (const TokenTab tab : HelpTabs) {
        Image& icon = *widgets.Shop.Help[tab].Icon;
        const bool seen = SeenHelp(tab);
        icon.Play(seen ? nullptr : &theme::Pulse);
        icon.SetColor(seen ? theme::Affordable : theme::Notice);
    }
}

void TokenShop::CheckEverything() {
    TokensOnhandAndButtonColorUpdater(false);
    CheckTokenShopHelpAnimations();
}

}  // namespace orvak
