#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "automation/ToggleBar.h"
#include "gcorp/GCorpLines.h"
#include "gcorp/GCorpTuning.h"
#include "gcorp/GpBonusSources.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "particles/BulkBuy.h"
#include "ui/QuickNavBar.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

// One of the three lines: its level of its maximum, what it gives now and with the bulk amount, its price.
struct GpLineWidgets {
    UpgradeWidgets Row;       // the value, "12 of 100", the bar towards the maximum, the price
    Label* Bonus = nullptr;   // "x2.02", "+0%", "-20%"
    Label* Amount = nullptr;  // "UPGRADE x10"
    Label* Next = nullptr;    // what the line gives with the bulk amount bought
    Label* NextTotal = nullptr;
    Node* Maxed = nullptr;      // the mark at its maximum
    Button* Bonuses = nullptr;  // opens its bonus panel
    Node* Outline = nullptr;    // lit for a moment at each conversion
};

struct GpBoosterWidgets {
    Label* Now = nullptr;   // "x8"
    Label* Next = nullptr;  // "x16", or "MAXED"
    SolidButton* Buy = nullptr;
    Image* Fill = nullptr;
    Node* Maxed = nullptr;
    Node* GPBoosterRank3 = nullptr;    // the assistant's strong advice
    Node* GPBoosterRank2 = nullptr;    // and its milder
    Node* PMConfirmOverlay = nullptr;  // the dialog before crystals are spent
    Button* ConfirmBuy = nullptr;
    Label* ConfirmText = nullptr;
};

struct GpConvBonusRow {
    Node* Row = nullptr;
    Label* Title = nullptr;
    Label* Value = nullptr;
};

struct GCorpSummaryWidgets {
    Node* Panel = nullptr;
    Label* UserName = nullptr;  // a plain label: the player typed it
    Label* PlayerLevel = nullptr;
    Label* SENumber = nullptr;
    Label* GRank = nullptr;
    Label* CompLevels = nullptr;
    PerGpLine<Label*> Lines{};
    Label* GPntPerSec = nullptr;
    Label* GPntThisSr = nullptr;
    Label* ConvThisSr = nullptr;
    Label* Booster = nullptr;
    Image* BoosterIcon = nullptr;
    Numbered<Label*, 1, 47> CardLevels{};
    Numbered<Node*, 1, 47> CardCovers{};
    PerModule<Label*> ModuleLevels{};
    PerModule<Node*> ModuleCovers{};
    PerModule<Image*> ModuleIcons{};
};

struct GCorpWidgets {
    PanelWidgets Main;
    std::optional<UnlockCover> Founding;  // over the menu until the corporation is founded

    // The conversion.
    Label* ResourceGamma = nullptr;
    Label* GPointsText = nullptr;
    Label* GpntsEarnedThisSim = nullptr;
    Label* GpntCyclesDoneThisSim = nullptr;
    Label* ETAText = nullptr;
    Image* ConversionFill = nullptr;  // empties towards the conversion
    Label* TotalOutputPerConvText = nullptr;
    Label* TotalOutputPerSecText = nullptr;
    Label* PerSecText = nullptr;
    Label* OutputRateLabelText = nullptr;  // what the rate is of; its unit is PerSecText's
    // Lit for a moment at each conversion: the totals' outlines and arrows, and the lines' outlines.
    Node* TotalOutputOutline = nullptr;
    Node* TotalOutputArrowL = nullptr;
    Node* TotalOutputArrowR = nullptr;
    Node* TotalOutputPerSecOutline = nullptr;
    Node* TotalOutputPerSecArrowL = nullptr;
    Node* TotalOutputPerSecArrowR = nullptr;
    std::vector<Node*> ConversionOutlines;  // all nine, in the order they light
    Node* X2Activated = nullptr;            // the crystal shop's one-time boost, which also shortens the interval

    PerGpLine<GpLineWidgets> Lines;
    GpBoosterWidgets Booster;
    Button* Shop = nullptr;
    Button* Summary = nullptr;
    ToggleBarWidgets Automation;
    QuickNavBarWidgets Ring;

    // The panels of the bonuses and the summary.
    Node* GpConvBonusesPanel = nullptr;
    Numbered<GpConvBonusRow, 1, GpBonusRows> ConvRows;
    Node* GpMultiplierBonusesPanel = nullptr;
    Node* GpIntervalBonusesPanel = nullptr;
    GpConvBonusRow IntervalRow;
    GCorpSummaryWidgets SummaryPanel;
    std::vector<std::pair<Node*, Button*>> PanelCloses;  // each panel with its close button

    // The G-Point shop.
    PanelWidgets ShopPanel;
    Label* ShopGPoints = nullptr;
    Label* GammaRankText = nullptr;
    Label* ProgressText = nullptr;
    Image* RankFill = nullptr;
    Node* RankUpEffect = nullptr;
    Button* ModulesDoor = nullptr;
    Node* ModulesButtonOverlay = nullptr;  // until rank 1
    Button* CompanionsDoor = nullptr;
};

// "gcorp": its lines "gcorp/base", "gcorp/multiplier" and "gcorp/interval" (each with "buy"), "gcorp/booster",
// "gcorp/shop", "gcorp/summary" and the panels; "gp-shop", with "gp-shop/modules" and "gp-shop/companions".
// The corporation's own effect plays at the head of its menu.
View GCorpScreen(GCorpWidgets& widgets, BulkBuyWidgets& bulk, const View& effect);
View GPointShopScreen(GCorpWidgets& widgets);
// Over the menus: "gcorp-conversion-bonuses", "gcorp-multiplier-bonuses", "gcorp-interval-bonuses", "gcorp-summary"
// and "gcorp-booster-confirm".
View GCorpPanelsScreen(GCorpWidgets& widgets);

}  // namespace orvak
