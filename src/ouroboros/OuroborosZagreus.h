#pragma once

#include "core/Manager.h"
#include "core/Payment.h"
#include "ouroboros/ZagreusTuning.h"
#include "ouroboros/ZagreusWidgets.h"

namespace orvak {

// The Ouroboros loops, and the tree of nodes bought with the Penrose points they yield. From the shares that open the
// project, every Ouroboros tick measures all-time Juno's Stones against the next loop; nothing is spent.
class OuroborosZagreus : public Manager {
public:
    OuroborosZagreus(MM& mm, const ZagreusWidgets& widgets, const ZagreusTuning& tuning);

    // Once a tick: completes at most one loop, and refreshes the dial.
    void TryPerformLoop();
    BD FinalLoopRequirement() const;

    BD ZATBonus(int node) const;
    int Price(int node) const;
    int MaxLevel(int node) const { return tuning.Nodes[node].MaxLevel; }
    WholeQuote Quote(int node);
    // One level of node 0 to 16; says whether it bought. The node it needs, the points and its last level stop it.
    [[nodiscard]] bool BuyZAT(int node);
    bool CheckZATPurchased(int node) const;
    int TotalAdvancementLevels() const;
    int MaxAdvancementLevels() const;

    void ToggleRespec(bool on);
    // At a Singularity Event that asked for it: every point back at today's prices, then the chosen loadout again.
    void RespecZAT();

    void UnlockZagreusProject();
    void CheckNotificationDots();
    bool NotificationDotShown() const { return dotShown; }
    void Initialize();

    void OpenTree();
    void OpenTooltip(int node);
    // Closes the innermost of the tooltip, the tree and the project.
    void OnReturnButton();

private:
    void Start() override;
    void SetLoopFill();
    void SetZagreusLoopTexts();
    void SetTotalAdvancementsText();
    void SetZATTexts(int node);
    void SetAllZATTexts();
    void SetTooltipTexts();
    void SetPenroseTexts();
    void SetAllFills();      // the pips, and what a node gives or costs
    void SetAllSkeletons();  // the rings of owned nodes and the lit lines
    void CheckAllBuyPreviousOverlays();
    void CheckAllMaxOverlays();
    void CheckRespecObjects();
    void SetColoredButtonOuroborosZagreus();
    bool Affordable(int node) const;

    const ZagreusWidgets widgets;
    const ZagreusTuning tuning;
    int tooltipNode = -1;
    bool dotShown = false;
};

}  // namespace orvak
