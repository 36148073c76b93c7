#pragma once

#include "core/Manager.h"
#include "kit/Buttons.h"

namespace orvak {

struct BottomMenuWidgets {
    // Of the ten particle buttons only the selected particle's is shown.
    PerParticle<BarSlot> ParticleButtons;
    BarSlot Market, Upgrades, Reset;

    PerParticle<Node*> ParticleSheets;
    Node* MarketSheet = nullptr;
    Node* UpgradeSelection = nullptr;

    // Over the bar, for a moment after a locked button is tapped: what opens it.
    Node* Hint = nullptr;
    Label* HintText = nullptr;
};

View BottomMenuScreen(BottomMenuWidgets& widgets);
View BottomBarHint(BottomMenuWidgets& widgets);  // for the foot of the stage, nearest the bar

// The bottom bar, and the sheets that rise from it over the main screen, one at a time.
class BottomMenuHandler : public Manager {
public:
    BottomMenuHandler(MM& mm, const BottomMenuWidgets& widgets);

    bool IsOpen(Particle particle) const { return widgets.ParticleSheets[particle]->IsActive(); }
    bool MarketIsOpen() const { return widgets.MarketSheet->IsActive(); }
    bool UpgPanelIsOpen() const { return widgets.UpgradeSelection->IsActive(); }
    Button& OpenerOf(Particle particle) const { return *widgets.ParticleButtons[particle].Open; }

    // The market's sheet counts too.
    bool aParticleUpgradeIsOpen() const;

    // The openers test no gate: the locks on the bar are the only barrier.
    void OpenMarketButton();
    void OpenActiveParticleUpgrade();
    void CloseAllMarketAndParticleUpgradePanels();
    void OpenUpgradeMenuSelectionButton();
    void CloseUpgradeMenuSelection();

    void CheckEverything();
    void SetBottomMenuButtonStates();
    void BottomMenuParticleButtonHandler();

private:
    void Start() override;
    void OpenUpgradePanel(Particle particle);
    void ClosePanel(Node& sheet);
    void OpenMarketAndParticleUpgradePanelsBatcher();

    const BottomMenuWidgets widgets;
    RoutineHandle hint;
};

}  // namespace orvak
