#pragma once

#include "core/Family.h"
#include "kit/Choices.h"
#include "kit/Panels.h"
#include "shops/CrystalLines.h"
#include "shops/ShopRow.h"

namespace orvak {

// The crystal shop's front page: the crystals on hand, the way into the upgrades and into the summary, and where
// crystals come from. It sells nothing for money.
struct PremiumShopWidgets {
    PanelWidgets Panel;
    Label* PremiumText = nullptr;  // the crystals on hand
    Button* Upgrades = nullptr;
    Node* Summary = nullptr;  // shown once the other tabs are open
    Button* SummaryButton = nullptr;
    Node* ConnectionDot = nullptr;  // while the game is online
};

// One tab's help: the button that draws the eye until its panel has been read once, and the panel.
struct CrystalHelpWidgets {
    Button* Open = nullptr;
    Image* Icon = nullptr;  // the button's icon, which the attention animation plays on
    Node* Panel = nullptr;
    Button* Close = nullptr;
};

// A tier of the one-time boosts: its fold, "7 / 20" on its heading, and a mark once all of it is owned.
struct CrystalTierWidgets {
    Fold* Body = nullptr;
    Node* Maxed = nullptr;
};

struct CrystalUpgradesWidgets {
    PanelWidgets Panel;
    Label* PremiumText = nullptr;
    Segments* Tabs = nullptr;
    Numbered<Node*, CrystalTab::Output, CrystalTab::OneTimer> Boxes{};
    // In the place of the three later tabs while fewer than 100 output levels are bought: "37/100 OUTPUT UPGRADES".
    Node* CostSpecialOTOverlay = nullptr;
    Label* CostSpecialOTProgress = nullptr;
    Node* CrystalMultiBuyButton = nullptr;  // the crystal bulk amount, with singularity item 18
    Segments* MultiBuyChoice = nullptr;
    Numbered<CrystalHelpWidgets, CrystalTab::Output, CrystalTab::OneTimer> Help;
    Label* TotalCostUpgradesText = nullptr;
    Label* Total1TBUpgradesText = nullptr;

    PerCrystalLine<ShopRowWidgets> Lines;
    PerOneTimer<ShopBoostWidgets> Boosts;
    Numbered<CrystalTierWidgets, 1, 4> Tiers;
};

// The summary: a snapshot of all that is owned in the shop, filled as it opens.
struct CrystalSummaryLine {
    Label* Level = nullptr;
    Image* Fill = nullptr;
    Node* Lock = nullptr;
};
struct CrystalSummaryBoost {
    Node* Owned = nullptr;
    Node* Lock = nullptr;
};
struct CrystalSummaryWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* UserName = nullptr;
    Label* SENumber = nullptr;
    Label* PlayerLevel = nullptr;
    Label* CrystalsSpent = nullptr;
    PerCrystalLine<CrystalSummaryLine> Lines;
    PerOneTimer<CrystalSummaryBoost> Boosts;
    Label* GPBooster = nullptr;
    Image* GPBoosterFill = nullptr;
    Node* GPBoosterLock = nullptr;
    Label* BaseTasks = nullptr;
};

struct CrystalShopWidgets {
    PremiumShopWidgets Premium;
    CrystalUpgradesWidgets Upgrades;
    CrystalSummaryWidgets Summary;
};

// "premium", with "premium/upgrades" and "premium/summary"; "crystals", with its tabs "crystals/tabs/cost", its rows
// "crystals/output/alpha/buy" and "crystals/one-timers/tier-2/alpha/buy", and its help "crystals/output/help"; the
// help panels "crystals-help-output" and the summary "crystal-summary".
View PremiumShopScreen(PremiumShopWidgets& widgets);
View CrystalUpgradesScreen(CrystalUpgradesWidgets& widgets);
View CrystalHelpScreen(CrystalTab tab, CrystalHelpWidgets& widgets);
View CrystalSummaryScreen(CrystalSummaryWidgets& widgets);

}  // namespace orvak
