/*
 * Runs the choice and purchase of particles: the selection menu's cards, the quick-change panels
 * and the ribbon. Taps on any of these end in SelectParticle, which stores the choice in
 * ParticleSelected before it has the sheets, the pickers and the resource display follow it. A
 * purchase goes through one quote, shared by the card's button and the notification dot, and then
 * refreshes all that depends on the unlocks. Other managers use RunBatches and ParticleUpdater to
 * bring producers and their texts up to date.
 */
#include "particles/ParticleManager.h"

#include <algorithm>

#include "automation/Automation.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "effects/UltraModes.h"
#include "effects/VFXManager.h"
#include "loop/CameraMode.h"
#include "loop/MainScreen.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "records/TutorialHandler.h"
#include "ui/BottomMenuHandler.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLine.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {

ParticleManager::ParticleManager(MM& mm, const ParticleManagerWidgets& widgets, const PerParticle<BD>& unlockCosts)
    : Manager(mm), widgets(widgets), unlockCosts(unlockCosts) {
    for (const Particle particle : EveryParticle) {
        const auto& card = widgets.Cards[particle];
        // A card may come without an unlock button, for a particle that isn't sold. The selecting
        // buttons below have no such check and must exist for each particle.
        if (card.Unlock) card.Unlock->OnClick += [this, particle] { PurchaseParticle(particle); };
        for (Button* button : {card.Select, widgets.QC.Buttons[particle], widgets.QC2.Buttons[particle],
                               widgets.ParticleRibbon.Buttons[particle]}) {
            button->OnClick += [this, particle] { SelectParticle(particle); };
        }
    }
}

void ParticleManager::Start() {
    mm.MN->Attach(Menu::ParticleSelection, {.Widgets = widgets.SelectionMenu, .Opened = [this] {
                                                // The cards aren't kept up to date while the menu is
                                                // closed, so opening it has to refresh them.
                                                CheckEverything();
                                                ParticleManagerTextUpdateTick();
                                                mm.Ultra->SetAllAlternateButtons();
                                                mm.Cam->ResetSecret();
                                            }});
    for (const Particle particle : EveryParticle) {
        if (SolidButton* unlock = widgets.Cards[particle].Unlock) {
            // Both conditions are asked again at each recoloring, so the button follows Cash and
            // the unlock without being added anew.
            mm.BR->Add(Tints::ParticleUnlocks, {.Target = unlock,
                                                .Affordable = [this, particle] { return CanUnlock(particle); },
                                                .Skip = [this, particle] { return mm.Unlocked[particle]; }});
        }
    }
    BindMainScreenButtons();
    CheckEverything();
}

// Their holds work only for a player who has been through the selection menu once.
void ParticleManager::BindMainScreenButtons() {
    Button& menu = *widgets.MenuButton;
    menu.OnPress += [this] {
        if (mm.hasOpenedPartSelMenu) mm.MBC->PSM.Start([this] { mm.MN->Open(Menu::ParticleSelection); });
    };
    menu.OnRelease += [this] { mm.MBC->PSM.Stop(); };
    mm.MN->Leads(menu, Menu::ParticleSelection);
    for (const Particle particle : EveryParticle)
        mm.MN->Leads(*widgets.Cards[particle].Select, mm.BMH->OpenerOf(particle));
    menu.OnClick += [this] {
        // This click ends a hold that has already opened the menu, so it must not count as a tap
        // too.
        if (mm.MBC->PSM.IsPastDelay()) return;
        // With the quick-change panel open, a tap only closes it and a second one opens the menu.
        // A locked panel stays, and the menu opens at once.
        if (ParticleQCPanelIsOpen && !mm.PQCPLocked) return CloseParticleQuickChangePanel();
        mm.MN->Open(Menu::ParticleSelection);
    };

    Button& quickChange = *widgets.ParticleQCToggleBar;
    quickChange.OnPress += [this] {
        // Nothing to open by a hold if the panel is locked, the player lacks the upgrade, or the
        // selection menu was never opened.
        if (mm.PQCPLocked || !mm.L2UpgAdsPremP || !mm.hasOpenedPartSelMenu) return;
        mm.MBC->PQC.Start([this] { OpenParticleQuickChangePanel(); });
    };
    quickChange.OnRelease += [this] { mm.MBC->PQC.Stop(); };
    quickChange.OnClick += [this] {
        // A hold past the delay has just opened the panel; closing it on the same release would
        // undo that.
        if (!mm.MBC->PQC.IsPastDelay()) CloseParticleQuickChangePanel();
    };
}

void ParticleManager::CheckEverything() {
    ACH_Chief = 0;
    CheckUnlockedParticles();
    CheckUnlockNotification();
}

void ParticleManager::CheckUnlockedParticles() {
    for (const Particle particle : EveryParticle) {
        const auto& card = widgets.Cards[particle];
        card.SelectedMark->SetActive(particle == mm.ParticleSelected);
        // Cards without an overlay have no lock to show and are done once their mark is set.
        if (!card.Overlay) continue;
        card.Overlay->SetActive(!mm.Unlocked[particle]);
        card.Unlock->SetCaption(mm.Numbers.NumberToString(UnlockCost(particle)));
        if (!mm.Unlocked[particle]) continue;
        mm.RM->UpdateAll(particle);
        mm.Producers[particle]->TextUpdater(false);
    }
    widgets.ParticleQCToggleBar->SetActive(mm.PItem[3]);
    mm.CUST->ResourceListSetter();
}

// The one place that sets price and conditions, so that the button's color, the dot and the
// payment agree. An unlocked particle can't be bought again.
Quote ParticleManager::UnlockQuote(Particle particle) const {
    return {.Currency = &mm.Cash_Amt, .Price = UnlockCost(particle), .Allowed = !mm.Unlocked[particle]};
}

bool ParticleManager::CanUnlock(Particle particle) const {
    return UnlockQuote(particle).Affordable();
}

void ParticleManager::CheckUnlockNotification() {
    widgets.ParticleMenuNotificationDot->SetActive(
        std::ranges::any_of(EveryParticle, [this](Particle particle) { return CanUnlock(particle); }));
}

void ParticleManager::PurchaseParticle(Particle particle) {
    // The unlock and the cleared levels belong to the payment: they take effect only if it goes
    // through, and a newly bought particle starts with all its stats at level 0.
    const bool bought = Pay(UnlockQuote(particle), [this, particle] {
        mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
        mm.StatLevel[particle] = {};
    });
    if (!bought) return;

    // Everything below reads the new unlock or the lowered Cash, and is skipped when nothing was
    // bought.
    CheckEverything();
    mm.Main->ShowResourceBars();
    mm.MarketMan->CashBankedTextUpdater(false);
    mm.Auto->UpdateMainToggleStates();
    UpdateParticleQuickChangeAndRibbon();
    ParticleManagerTextUpdateTick();
}

void ParticleManager::SelectParticle(Particle particle) {
    // Must be asked before the panels are closed below, or the answer would always be no and the
    // player's open sheet wouldn't come back for the new particle.
    const bool openAfter = mm.BMH->aParticleUpgradeIsOpen();
    if (particle == Particle::Beta) mm.TUT->Step1(Tutorial::Beta);
    // Set ahead of the refreshes, which read it to find the particle to show.
    mm.ParticleSelected = particle;

    mm.BMH->CloseAllMarketAndParticleUpgradePanels();
    UpdateParticleQuickChangeAndRibbon();
    mm.RM->ShowSelectedParticle();
    mm.BMH->BottomMenuParticleButtonHandler();
    mm.MN->Close(Menu::ParticleSelection);
    mm.MN->CloseAnUpgradeMenuCanvasSetter();
    if (openAfter) mm.BMH->OpenActiveParticleUpgrade();
}

void ParticleManager::SetActiveParticle() {
    // If Juno was selected and a reset has locked it, Alpha takes its place; otherwise the same
    // particle is selected again, with all its refreshes.
    SelectParticle(mm.Unlocked[mm.ParticleSelected] ? mm.ParticleSelected : Particle::Alpha);
}

void ParticleManager::ParticleManagerTextUpdateTick() {
    // Called regularly, so it stops here while nobody can see the levels.
    if (!mm.MN->IsOpen(Menu::ParticleSelection)) return;
    for (const Particle particle : EveryParticle) {
        for (int stat = 0; stat < StatCount[particle]; ++stat) {
            widgets.Cards[particle].Levels[stat]->SetText(mm.Numbers.NumberToString(mm.StatLevel[particle][stat]));
        }
    }
    mm.BR->SetColoredButtons(Tints::ParticleUnlocks);
}

// Refreshes each producer in the set once and then the market, whose Cash rate is worked out from
// Alpha's output.
void ParticleManager::RunBatches(Batches batches) const {
    for (const Particle particle : EveryParticle)
        if (batches.Has(particle)) mm.Producers[particle]->UpgBatcher();
    if (batches.HasMarket()) mm.MarketMan->Market_UpgBatcher();
}

void ParticleManager::ParticleUpdater(Particle particle) {
    // Only the selected particle is on show; the others are brought up to date by SelectParticle
    // when their turn comes.
    if (particle != mm.ParticleSelected) return;
    mm.Producers[particle]->TextUpdater(false);
    mm.RM->UpdateAll(particle);
}

void ParticleManager::OpenParticleQuickChangePanel() {
    // Doesn't look at the lock or the upgrade itself: the hold that leads here has checked them.
    ParticleQCPanelIsOpen = true;
    UpdateParticleQuickChangeAndRibbon();
}

void ParticleManager::CloseParticleQuickChangePanel() {
    // Also called where no panel may be open, as by a manual sale, so it returns before the
    // refresh if there is nothing to close.
    if (!ParticleQCPanelIsOpen || mm.PQCPLocked) return;
    ParticleQCPanelIsOpen = false;
    UpdateParticleQuickChangeAndRibbon();
}

void ParticleManager::UpdateParticleQuickChangeAndRibbon() {
    // The open flag is shared, while each panel has a switch of its own, so an open state can show
    // one panel, both or neither.
    widgets.QC.Panel->SetActive(ParticleQCPanelIsOpen && mm.PQCP1);
    widgets.QC2.Panel->SetActive(ParticleQCPanelIsOpen && mm.PQCP2);
    // The buttons are set in hidden pickers too, so that a panel is right the moment it appears.
    for (const ParticlePicker* picker : {&widgets.QC, &widgets.QC2, &widgets.ParticleRibbon}) {
        for (const Particle particle : EveryParticle) {
            Button& button = *picker->Buttons[particle];
            button.SetActive(mm.Unlocked[particle]);
            button.SetTint(particle == mm.ParticleSelected ? White : Clear);
        }
    }
}

void ParticleManager::ShowRibbonIfWanted() {
    // Depends on whether an upgrade sheet is open right now, so it has to be called again after
    // one opens or closes.
    widgets.ParticleRibbon.Panel->SetActive(mm.PItem[3] && !mm.ParticleRibbon_Disabled
                                            && mm.BMH->aParticleUpgradeIsOpen());
}

}  // namespace orvak
