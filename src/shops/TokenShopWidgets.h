#pragma once

#include "core/Family.h"
#include "kit/Choices.h"
#include "kit/Panels.h"
#include "shops/ShopRow.h"
#include "shops/TokenLines.h"

namespace orvak {

// One tab's help: the button that draws the eye until its panel has been read once, and the panel.
struct TokenHelpWidgets {
    Button* Open = nullptr;
    Image* Icon = nullptr;  // the button's icon, which the attention animation plays on
    Node* Panel = nullptr;
    Button* Close = nullptr;
};

struct TokenShopScreenWidgets {
    PanelWidgets Panel;
    Label* TokensText = nullptr;
    Segments* Tabs = nullptr;  // output, supplies, boost bot
    Numbered<Node*, TokenTab::Output, TokenTab::Growth> Boxes{};
    // In the place of the later tabs and the summary while fewer than 500 output levels are bought.
    Node* SuppliesBBBotGrowthOverlay = nullptr;
    Label* SuppliesBBBotGrowthProgress = nullptr;
    Node* SummaryButtonRow = nullptr;
    Button* SummaryButton = nullptr;
    // The growth tab leads to the hauler mine from player level 5000; below it the tab says so and takes no tap.
    Button* GrowthUpgradesButton = nullptr;
    Label* GrowthCaption = nullptr;
    Button* HaulerMine = nullptr;
    Node* HaulerMineLock = nullptr;       // over the way in until the mine is bought
    Node* HaulerMineLockGlow = nullptr;   // on that lock while the tokens are there
    Node* TokenMultiBuyButton = nullptr;  // the token bulk amount, with singularity item 9
    Segments* MultiBuyChoice = nullptr;
    Numbered<TokenHelpWidgets, TokenTab::Output, TokenTab::BBBot> Help;
    // Over the two bot tabs while they are locked, should one be reached all the same.
    Node* supplyUpgradesLockedOverlay = nullptr;
    Node* bbUpgradesLockedOverlay = nullptr;

    PerTokenOutput<ShopRowWidgets> Outputs;
    PerTokenBotLine<ShopRowWidgets> Bots;
};

// The summary: the levels of every line, coloured by their progress, and the counts of the side economy.
struct TokenSummaryLine {
    Label* Level = nullptr;
    Image* Fill = nullptr;
    Node* Star = nullptr;  // the output lines', once their first tier is full
    Node* Lock = nullptr;
};
struct TokenSummaryWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* UserName = nullptr;
    Label* SENumber = nullptr;
    Label* PlayerLevel = nullptr;
    Label* TokensSpent = nullptr;
    Label* StartGameDate = nullptr;
    PerTokenOutput<TokenSummaryLine> Outputs;
    PerTokenBotLine<TokenSummaryLine> Bots;
    Label* DailyClaims = nullptr;
    Label* TasksDone = nullptr;
    Label* Trophies = nullptr;
    Numbered<Label*, 0, 4> Tasks{};      // memory cards, tile order, data input, quiz, simon-says
    Numbered<Label*, 0, 3> SkipsHeld{};  // 3, 5, 12 and 60 minutes
    Numbered<Label*, 0, 3> SkipsGained{};
    Numbered<Label*, 0, 2> Chests{};  // basic, rare, epic
};

struct TokenShopWidgets {
    TokenShopScreenWidgets Shop;
    TokenSummaryWidgets Summary;
};

// "tokens", with its tabs "tokens/tabs/supplies", its rows "tokens/output/alpha/buy" and
// "tokens/supplies/crystals/buy", its help "tokens/output/help"; the help panels "tokens-help-output" and the summary
// "token-summary".
View TokenShopScreen(TokenShopScreenWidgets& widgets);
View TokenHelpScreen(TokenTab tab, TokenHelpWidgets& widgets);
View TokenSummaryScreen(TokenSummaryWidgets& widgets);

}  // namespace orvak
