/*
 * Moves held Singularity Cubes into numbered pots and turns what each pot holds into a percent
 * bonus. The cubes, held or dumped, live in the shared state, while the bonuses and the chosen
 * fraction are copies kept here, so a change to a pot takes effect only once the bonuses are
 * computed again. A button's handler moves the cubes and then runs AfterDump, which refreshes
 * bonuses, texts, buttons and dots in turn. Texts and pot panels are updated only while the dump
 * tab is open, so opening it sets that flag before refreshing anything.
 */
#include "singularity/SingularityDump.h"

#include <cmath>

#include <fmt/format.h>

#include "kit/Theme.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SCMilestones.h"
#include "singularity/Singularity.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The seventh perk of the path that opens each particle's pot. Juno's pot never opens.
struct PotRow {
    // Null for the two pots that no perk decides; PotOpen must answer for those before it reads
    // through this pointer.
    Numbered<bool, 1, 12> GameState::*Perk;
};

// The row's index is the pot's number: row 0 is the energy price, and row n belongs to Particle(n
// - 1), so the order must follow the particles'.
constexpr PotRow Pots[DumpPots] = {
    {nullptr},
    {&GameState::Perk_R},
    {&GameState::Perk_B},
    {&GameState::Perk_Y},
    {&GameState::Perk_L},
    {&GameState::Perk_P},
    {&GameState::Perk_O},
    {&GameState::Perk_G},
    {&GameState::Perk_Bu},
    {&GameState::Perk_T},
    {nullptr},
};
// The last pot; loops that stop below it leave out the one that never opens.
constexpr int JunoPot = DumpPots - 1;

// The six shares of the first buttons, each with its saved flag.
struct FractionRow {
    double Share;
    bool GameState::*Flag;
};

// The order must match the radio row's, whose chosen index is used here directly.
constexpr FractionRow Fractions[DumpFractions] = {
    {0.01, &GameState::SCDump1st01},
    {0.05, &GameState::SCDump1st05},
    {0.1, &GameState::SCDump1st10},
    {0.25, &GameState::SCDump1st25},
    {0.3333333333333333, &GameState::SCDump1st33},
    {0.5, &GameState::SCDump1st50},
};
// Index of the 0.25 row, used when no other share's flag is set.
constexpr int DefaultFraction = 3;

constexpr int VaultItem = 3;
constexpr int DumpTab = 1;

}  // namespace

double ParticlePotBonus(double content, const DumpPotTuning& shape) {
    // The floor at 0 keeps a negative addend from turning a small pot into a penalty. With
    // exponent 0.5, multiplier 0.1 and addend -0.5, a content of 100 gives 1 - 0.5, so 50 percent,
    // while 16 gives 0.4 - 0.5, so 0.
    return std::max(std::pow(content, shape.Exponent) * shape.Multiplier + shape.Addend, 0.0) * 100;
}

SingularityDump::SingularityDump(MM& mm, const VaultWidgets& widgets, const DumpTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    for (int pot = 0; pot < DumpPots; ++pot) {
        // The pot number is captured by value, because the loop variable is gone by the time of a
        // click.
        widgets.Pots[pot].DumpShare->OnClick += [this, pot] { DumpShare(pot); };
        widgets.Pots[pot].DumpAll->OnClick += [this, pot] { DumpAll(pot); };
    }
    widgets.Fractions->OnChosen += [this](std::size_t choice) { SetFraction(static_cast<int>(choice)); };
    widgets.AllocateEvenly->OnClick += [this] { AllocateAllSC_Evenly(); };
    widgets.UnlockFirstButtons->OnClick += [this, &mm] {
        mm.allocateAllDumpUnlocked = true;
        CheckAllocateOverlayAcces();
    };
    widgets.Tabs->OnChosen += [this, &mm](std::size_t tab) {
        if (tab == DumpTab) return OpenSCDumpMenu();
        CloseSCDumpMenu();
        mm.SCM->InitializeSCMilestoneMenu();
    };
}

void SingularityDump::Start() {
    // Opening the vault starts on the first tab, the milestones; closing it also closes the dump,
    // if that was the tab in use.
    mm.MN->Attach(Menu::VortexVault, {widgets.Panel,
                                      [this] {
                                          widgets.Tabs->Select(0);
                                          CheckAccess();
                                          mm.SCM->OpenSingularityMilestoneMenu();
                                      },
                                      [this] { CloseSCDumpMenu(); }});
    CheckEverything();
}

void SingularityDump::CheckEverything() {
    // The fraction comes first, since the previews are computed from it.
    Set1stButtonValue();
    CalculateAllDumps();
    CheckNotificationDots();
}

// Pots.

bool SingularityDump::PotOpen(int pot) const {
    if (pot == EnergyPricePot) return true;
    if (pot == JunoPot) return false;
    return (mm.*Pots[pot].Perk)[7];
}

BD& SingularityDump::PotOf(int pot) {
    return pot == EnergyPricePot ? mm.EP_SCDumped : mm.SCDumped[Particle(pot - 1)];
}

BD SingularityDump::Content(int pot) const {
    return pot == EnergyPricePot ? mm.EP_SCDumped : mm.SCDumped[Particle(pot - 1)];
}

// The energy price's bonus stays a big number; a particle's goes through a double, which stops at the largest.
BD SingularityDump::PotBonus(int pot, BD content) const {
    const DumpPotTuning& shape = tuning.Pots[pot];
    // The energy price uses the exponent alone, without multiplier, addend or floor: at an
    // exponent of 0.5, 100 cubes give 10 percent.
    if (pot == EnergyPricePot) return Pow(content, shape.Exponent);
    return ParticlePotBonus(static_cast<double>(content), shape);
}

// The energy price's pot isn't counted, so a caller sharing among all open pots has to add one.
int SingularityDump::ExtraDumps() const {
    int open = 0;
    for (int pot = 1; pot < JunoPot; ++pot) open += PotOpen(pot) ? 1 : 0;
    return open;
}

BD SingularityDump::TotalSCDumped() const {
    BD total = 0;
    // Closed pots are included, so cubes in them still count towards the total.
    for (int pot = 0; pot < DumpPots; ++pot) total += Content(pot);
    return total;
}

// Only here: a seventh perk bought since counts from the next time.
void SingularityDump::SetBonuses() {
    epBonus = PotBonus(EnergyPricePot, mm.EP_SCDumped);
    for (int pot = 1; pot < DumpPots; ++pot) {
        // A closed pot gives 0 whatever it holds; its content stays untouched.
        bonuses[pot] = PotOpen(pot) ? PotBonus(pot, Content(pot)).ToDouble() : 0;
    }
}

void SingularityDump::CalculateAllDumps() {
    SetBonuses();
    SetTexts();
    mm.SCM->CheckNotificationDots();
}

// Dumps.

void SingularityDump::Set1stButtonValue() {
    int chosen = DefaultFraction;
    // The first flag found wins, and SetFraction then clears the rest: with 0.05 and 0.5 both set,
    // 0.05 is kept. The default's index is left out because it is the result when none of these is
    // set.
    for (const int choice : {0, 1, 2, 4, 5}) {
        if (mm.*Fractions[choice].Flag) {
            chosen = choice;
            break;
        }
    }
    SetFraction(chosen);
}

void SingularityDump::SetFraction(int choice) {
    for (int each = 0; each < DumpFractions; ++each) mm.*Fractions[each].Flag = each == choice;
    fraction = Fractions[choice].Share;
    // Selecting only on a difference keeps a choice that came from the radio row from being sent
    // back to it.
    if (widgets.Fractions->Selected() != static_cast<std::size_t>(choice)) widgets.Fractions->Select(choice);
    // The cast cuts off decimals, so the extra 0.01 keeps a product that lands just under a whole
    // number from losing one: a third gives 33.3367 and shows 33%, 0.25 gives 25.0025 and shows
    // 25%.
    const std::string percent = fmt::format("{}%", static_cast<int>(fraction * 100.01));
    for (const VaultWidgets::Pot& pot : widgets.Pots) pot.SharePercent->SetText(percent);
    SetTexts();
}

void SingularityDump::DumpShare(int pot) {
    if (!PotOpen(pot)) return;
    // The share is of what is held now, so repeated presses shrink: at 0.25, 100 cubes give 25,
    // then 18.75 of the remaining 75. It is computed once so that the pot gains exactly the amount
    // that is then subtracted.
    const BD share = mm.SC_Amt * fraction;
    PotOf(pot) += share;
    mm.SC_Amt -= share;
    AfterDump();
}

void SingularityDump::DumpAll(int pot) {
    if (!PotOpen(pot)) return;
    PotOf(pot) += mm.SC_Amt;
    mm.SC_Amt = 0;
    AfterDump();
}

// Every open pot gets the same, the energy price's among them; the shares add up to what was held.
void SingularityDump::AllocateAllSC_Evenly() {
    // The added one is the energy price's pot, which also keeps the divisor from being zero. With
    // three particle pots open, 100 cubes give 25 to each of four pots.
    const BD share = mm.SC_Amt / (ExtraDumps() + 1);
    for (int pot = 0; pot < JunoPot; ++pot) {
        if (PotOpen(pot)) PotOf(pot) += share;
    }
    // Set to zero rather than reduced share by share, so rounding in the division leaves no
    // remainder behind.
    mm.SC_Amt = 0;
    AfterDump();
}

void SingularityDump::AfterDump() {
    CalculateAllDumps();
    ButtonRecoloring();
    CheckNotificationDots();
}

// Access, covers and dots.

bool SingularityDump::DumpTabOpen() const {
    return mm.ChargedPrisms <= 0 && mm.PS->ColoredPerksOwned >= 3;
}

void SingularityDump::CheckAccess() {
    widgets.Tabs->At(DumpTab).SetActive(DumpTabOpen());
    CheckNotificationDots();
    // The tab and its dot are refreshed even with the dump closed; the pots' panels wait until it
    // opens, when this runs again.
    if (!SCDumpIsOpen) return;
    for (int pot = 1; pot < DumpPots; ++pot) widgets.Pots[pot].Panel->SetActive(PotOpen(pot));
    const bool particlePots = ExtraDumps() >= 1;
    widgets.Pots[EnergyPricePot].ShareBox->SetActive(particlePots);
    widgets.moreDumpsToComeText->SetActive(!particlePots);
}

// The cover over the first buttons: with no particle pot yet its button waits; once pressed, it goes.
void SingularityDump::CheckAllocateOverlayAcces() {
    // The saved flag is tested before the pots, so a section once unlocked stays uncovered even if
    // no particle pot is open later.
    if (mm.allocateAllDumpUnlocked) {
        widgets.FirstButtonSectionOverlay->Hide();
        widgets.FirstButtonSection->Show();
        return;
    }
    // The cover keeps the section out of reach, and takes its room.
    const bool particlePots = ExtraDumps() >= 1;
    widgets.FirstButtonSection->Show();
    widgets.FirstButtonSectionOverlay->Show();
    widgets.UnlockFirstButtons->SetInteractable(particlePots);
    widgets.UnlockFirstButtons->Play(particlePots ? &theme::Breathe : nullptr);
    widgets.UnlockFirstButtons->SetCaption(particlePots ? "Unlock" : "Needs a pot");
}

bool SingularityDump::DotsShown() const {
    return mm.SC_Amt > 0 && mm.PItem[VaultItem] && mm.ChargedPrisms == 0 && !mm.dumpHasBeenEnteredAfterSE;
}

void SingularityDump::CheckNotificationDots() {
    widgets.DumpDot->SetActive(DotsShown() && DumpTabOpen());
}

void SingularityDump::ButtonRecoloring() {
    const bool held = mm.SC_Amt > 0;
    for (const VaultWidgets::Pot& pot : widgets.Pots) {
        pot.DumpShare->SetInteractable(held);
        pot.DumpAll->SetInteractable(held);
    }
    widgets.AllocateEvenly->SetInteractable(held);
}

// The tabs.

void SingularityDump::OpenSCDumpMenu() {
    // Must come first: CheckAccess and SetTexts return early for the pots while this is false.
    SCDumpIsOpen = true;
    Set1stButtonValue();
    CheckAccess();
    CalculateAllDumps();
    ButtonRecoloring();
    CheckAllocateOverlayAcces();
    mm.SCM->animationHasPlayed = true;
    mm.SCM->SetAllMaxedOverlays();
    // Set before the dots are checked, so that the visit itself clears the dot.
    mm.dumpHasBeenEnteredAfterSE = true;
    CheckNotificationDots();
    typewriter.TypeSentence(*widgets.botText,
                            mm.SENumber < 10 ? "Hello. The further you progress, the more Singularity Items we'll be "
                                               "able to provide you with."
                                             : "Hello my friend nice to see you.",
                            0.02s);
}

void SingularityDump::OpenVortexMenu() {
    // Coming from the perk tree, that menu closes and any continue still due runs before the
    // singularity menu and then the vault are opened.
    if (mm.PS->PerkTreeIsOpen) {
        mm.MN->Close(Menu::PerkTree);
        if (!newSimulationHasBeenStarted || hasRespecced) mm.Sing->PostSingularityEventContinueButton();
        mm.MN->Open(Menu::Singularity);
    }
    CheckNotificationDots();
    mm.MN->Open(Menu::VortexVault);
}

void SingularityDump::CloseSCDumpMenu() {
    // Both a tab change and the vault's closing lead here, so a call with the dump already closed
    // does nothing.
    if (!SCDumpIsOpen) return;
    SCDumpIsOpen = false;
    mm.Sing->ETAFunction();
    CheckNotificationDots();
}

void SingularityDump::SetTexts() {
    if (!SCDumpIsOpen) return;
    const auto number = [this](BD value) { return mm.Numbers.NumberToString(value, TwoDecimals); };
    widgets.CurrentSC->SetText(number(mm.SC_Amt));
    const BD held = mm.SC_Amt;
    for (int pot = 0; pot < DumpPots; ++pot) {
        const VaultWidgets::Pot& shown = widgets.Pots[pot];
        const BD content = Content(pot);
        // The current bonus is the stored one, 0 for a closed pot, while the two previews are
        // computed afresh from the content plus the cubes each button would add.
        const BD now = pot == EnergyPricePot ? epBonus : BD(bonuses[pot]);
        // Alpha's previews alone go without a plus.
        const std::string plus = pot == 1 ? "" : "+";
        shown.Dumped->SetText(number(content));
        shown.CurrentBonus->SetText(number(now) + "%");
        shown.NextBonusShare->SetText(plus + number(PotBonus(pot, content + held * fraction)) + "%");
        shown.NextBonusAll->SetText(plus + number(PotBonus(pot, content + held)) + "%");
    }
}

}  // namespace orvak
