#pragma once

#include "core/Batches.h"
#include "core/Manager.h"
#include "kit/Panels.h"

namespace orvak {

struct Quote;
struct UltraModeWidgets;

// A button for each particle, of which the unlocked ones show and the selected one is lit.
struct ParticlePicker {
    Node* Panel = nullptr;
    PerParticle<Button*> Buttons;
};

struct ParticleManagerWidgets {
    struct Card {
        Button* Select = nullptr;
        Node* SelectedMark = nullptr;
        std::array<Label*, MaxStatCount> Levels{};
        Node* Overlay = nullptr;  // not Alpha's
        SolidButton* Unlock = nullptr;
    };
    PanelWidgets SelectionMenu;
    PerParticle<Card> Cards;

    // On the main screen. The quick-change panel is at the bottom (QC) or on the left (QC2).
    Button* MenuButton = nullptr;
    Node* ParticleMenuNotificationDot = nullptr;
    Button* ParticleQCToggleBar = nullptr;
    ParticlePicker QC, QC2, ParticleRibbon;
};

View ParticleSelectionScreen(ParticleManagerWidgets& widgets, UltraModeWidgets& ultra);
View ParticleMenuButton(ParticleManagerWidgets& widgets);
View QuickChangeButton(ParticleManagerWidgets& widgets);
View ParticlePickerPanel(std::string name, int columns, ParticlePicker& picker);

// The particles as a set: unlocking them with Cash, and choosing the one on the main screen.
class ParticleManager : public Manager {
public:
    ParticleManager(MM& mm, const ParticleManagerWidgets& widgets, const PerParticle<BD>& unlockCosts);

    void CheckEverything();

    int ACH_Chief = 0;  // an achievement's count, which a start and a Singularity Event clear

    BD UnlockCost(Particle particle) const { return unlockCosts[particle]; }
    void PurchaseParticle(Particle particle);
    void CheckUnlockNotification();

    // It tests no lock: a locked particle's buttons are covered or hidden.
    void SelectParticle(Particle particle);

    // Selects the saved particle again, or Alpha if that is locked.
    void SetActiveParticle();

    // Texts.
    void ParticleManagerTextUpdateTick();
    void ParticleUpgradeBatcher() { ParticleManagerTextUpdateTick(); }
    void ParticleUpdater(Particle particle);  // after a bonus to it has changed

    // The batch updates that a purchase names, in their order.
    void RunBatches(Batches batches) const;

    // The two shortcuts of singularity item 3.
    void OpenParticleQuickChangePanel();
    void CloseParticleQuickChangePanel();
    void UpdateParticleQuickChangeAndRibbon();
    void ShowRibbonIfWanted();

private:
    void Start() override;
    void BindMainScreenButtons();
    void CheckUnlockedParticles();
    Quote UnlockQuote(Particle particle) const;
    bool CanUnlock(Particle particle) const;

    const ParticleManagerWidgets widgets;
    const PerParticle<BD> unlockCosts;
    bool ParticleQCPanelIsOpen = false;
};

}  // namespace orvak
