/*
 * Runs the one dialog that stands in front of a Singularity Event, a perk respec and a Simulation
 * Reset. Opening it stores the mode in `shown`, fills the widgets from the two tables and leaves
 * one of the three confirm buttons up. Toggle presses go straight into the game state, where the
 * resets read them after confirmation. Confirm hides the dialog and hands over to the code that
 * does the chosen reset. Tables and widget arrays are indexed by the enum values, so their orders
 * must agree.
 */
#include "singularity/RespecPopUpPanel.h"

#include "reset/ResetSimulation.h"
#include "singularity/Singularity.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The three modes: what the pop-up says, and whether the perk and Zagreus loadouts take part.
struct ModeRow {
    std::string_view Title;
    std::string_view Description;
    bool PerkAndZATBoxes;
};

// Read by RespecMode cast to int, so a row moved here alone would put one reset's warning over
// another's button.
constexpr ModeRow Modes[] = {
    {"SINGULARITY EVENT INCOMING!",
     "Singularity Events are the second Reset Layer of the game. It's well worth it to perform one!", true},
    {"YOU ARE ABOUT TO RESPEC!",
     "Performing a Perk Respec will enable you to rechoose your perk! BUT IT WILL FORCE YOU TO RESTART YOUR CURRENT "
     "SINGULARITY FROM THE BEGINNING!\n Companions that are permanent, tokens, diamonds, and retained upgrades in "
     "general will not be reset! The progress you've made there is permanent.",
     true},
    {"SIMULATION RESET INCOMING!", "Reset your simulation to buy more upgrades it's well worth it to perform one!",
     false},
};

// The loadout of each kind that a respec buys again, and what the pop-up says of it with one chosen and without.
struct KindRow {
    int GameState::*Loadout;
    std::string_view Active, Inactive, SetLoadout, Respec;
};

// In RespecKind order, which the widget arrays share: 0 perks, 1 talents, 2 ZAT.
constexpr KindRow Kinds[] = {
    {&GameState::currentPerkLoadout, "PERKS: <color=green>ACTIVE</color>", "PERKS: <color=grey>INACTIVE</color>",
     "SET LOADOUT FOR PERKS", "RESPEC PERKS"},
    {&GameState::currentTalentLoadout, "TALENTS: <color=green>ACTIVE</color>", "TALENTS: <color=grey>INACTIVE</color>",
     "SET LOADOUT FOR TALENTS", "RESPEC TALENTS"},
    {&GameState::currentZATLoadout, "ZAT: <color=green>ACTIVE</color>", "ZAT: <color=grey>INACTIVE</color>",
     "SET LOADOUT FOR ZAT", "RESPEC ZAT"},
};

}  // namespace

RespecPopUpPanel::RespecPopUpPanel(MM& mm, const RespecPopUpWidgets& widgets) : Manager(mm), widgets(widgets) {
    for (int kind = 0; kind < 3; ++kind) {
        // The handlers hold `this`, so the panel must stay at its address for as long as the
        // widgets can fire.
        widgets.Toggles[kind]->OnToggled += [this, kind](bool on) { OnRespecTogglePress(RespecKind(kind), on); };
    }
    for (int mode = 0; mode < 3; ++mode) {
        widgets.Confirms[mode]->OnClick += [this, mode] { Confirm(RespecMode(mode)); };
    }
    // Inside the constructor the plain name is the parameter, which may be gone by the time of a
    // click; `this->` reaches the stored copy.
    widgets.Cancel->OnClick += [this] { this->widgets.mainPanel->Hide(); };
}

void RespecPopUpPanel::Start() {
    mm.MN->HideOnLoad(*widgets.mainPanel);
}

void RespecPopUpPanel::OpenSEPopUpPanel(RespecMode mode) {
    // Before talents there is nothing to ask before a Simulation Reset.
    if (mode == RespecMode::SimulationReset && !mm.TalentsP) return mm.RS->ConfirmResetButton();
    // From here on a press on the perk toggle is judged by this mode, and Close acts for this mode
    // alone.
    shown = mode;
    const ModeRow& row = Modes[static_cast<int>(mode)];

    // A perk respec respecs the perks whatever the standing choice, which the toggle shows and leaves alone.
    Toggle& perks = *widgets.Toggles[0];
    perks.SetOn(mode == RespecMode::PerkRespec || mm.respecPerks);
    perks.SetInteractable(mode != RespecMode::PerkRespec);
    widgets.Toggles[1]->SetOn(mm.RespecTalents);
    widgets.Toggles[2]->SetOn(mm.ZATRespec);

    // Before the first event the perk row and the loadouts are locked; talents and ZAT have
    // conditions of their own.
    const bool noEvents = mm.SENumber == 0;
    widgets.respecsMainLockedOverlay->SetActive(noEvents);
    widgets.loadoutSectionLockedOverlay->SetActive(noEvents);
    widgets.respecTalentsLockedOverlay->SetActive(!mm.TalentsP);
    widgets.respecZATLockedOverlay->SetActive(!mm.ZagreusUnlocked);

    widgets.mainTitleText->SetText(row.Title);
    widgets.mainDescText->SetText(row.Description);
    SetLoadoutActiveTexts();
    SetRespecTexts();
    // For PerkRespec, which is 1, this sets button 0 off, 1 on and 2 off.
    for (int each = 0; each < 3; ++each) widgets.Confirms[each]->SetActive(each == static_cast<int>(mode));
    // Talents, kind 1, are left out because their row and box stay in each mode; a Simulation
    // Reset hides the other two.
    for (const int kind : {0, 2}) {
        widgets.ToggleRows[kind]->SetActive(row.PerkAndZATBoxes);
        widgets.LoadoutBoxes[kind]->SetActive(row.PerkAndZATBoxes);
    }
    widgets.mainPanel->Show();
}

void RespecPopUpPanel::Close(RespecMode mode) {
    // A close for another mode is ignored, so one menu closing does not take down a dialog opened
    // for a different reset.
    if (shown == mode) widgets.mainPanel->Hide();
}

void RespecPopUpPanel::OnRespecTogglePress(RespecKind kind, bool on) {
    switch (kind) {
        case RespecKind::Perks:
            // In a perk respec the toggle is forced on, so its state must not be written over the
            // player's standing choice.
            if (shown != RespecMode::PerkRespec) mm.respecPerks = on;
            return;
        case RespecKind::Talents: mm.RespecTalents = on; return;
        case RespecKind::ZAT: mm.ZATRespec = on; return;
    }
}

void RespecPopUpPanel::SetLoadoutActiveTexts() {
    for (int kind = 0; kind < 3; ++kind) {
        const KindRow& row = Kinds[kind];
        // `row.Loadout` binds first, so this reads the field of `mm` that the table row points to.
        widgets.LoadoutActiveTexts[kind]->SetText(mm.*row.Loadout != NoLoadout ? row.Active : row.Inactive);
    }
}

void RespecPopUpPanel::SetRespecTexts() {
    for (int kind = 0; kind < 3; ++kind) {
        const KindRow& row = Kinds[kind];
        widgets.RespecTexts[kind]->SetText(mm.*row.Loadout != NoLoadout ? row.SetLoadout : row.Respec);
    }
}

void RespecPopUpPanel::Confirm(RespecMode mode) {
    // Hidden before the reset runs, so that the dialog does not lie over the screens a reset
    // raises.
    widgets.mainPanel->Hide();
    switch (mode) {
        case RespecMode::SingularityEvent: mm.Sing->RegularSingularityEvent(); return;
        case RespecMode::PerkRespec: mm.Sing->RespecPerksButton(); return;
        case RespecMode::SimulationReset: mm.RS->ConfirmResetButton(); return;
    }
}

}  // namespace orvak
