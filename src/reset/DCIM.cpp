/*
 * Keeps two lines of levels for each particle, sells them for Data Cubes and turns them into
 * multipliers. Start registers the buy buttons with the shared buy lines, whose callbacks lead to
 * Upgrade, MaxBuy or BuyAll, and these all raise levels through Purchase. The levels live in mm,
 * while prices and multipliers are worked out from them on demand. After buying,
 * GeneralOpenAndUpgradeBatcher brings the page up to date, but only while it is visible, so
 * opening the page runs it too. Start has to come before the first refresh, as it fills
 * buyAllLines.
 */
#include "reset/DCIM.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "automation/HoldToBuy.h"
#include "core/CostFormulas.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "core/ProgressFill.h"
#include "kit/Choices.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/BuyLines.h"

namespace orvak {
namespace {

// Each block of ten levels raises the whole price to one more power of the exponent.
constexpr int LevelJump = 10;

// Rows follow the order of the particles, and the two texts in a row follow DCIMLine, output
// before cost. SetDescriptionTexts picks them by position alone, so a swapped pair would appear
// under the wrong line.
constexpr PerParticle<std::array<std::string_view, 2>> Descriptions{{
    {"Replaces your regular Alpha Particle Generator with a new enhanced \"Infinity\" Generator.",
     "Cheaper Materials allow for cheaper upgrades to your Alpha Particle."},
    {"A new wing, solely focused on acquiring more Goo, by increasing the Beta Particle output.",
     "Our Scientists are now (mostly) way smarter, which means less dead ends, and less bad investments!"},
    {"Your blinged up Ceti Workers can now work with less irritation from the brightness of the Ceti Sparks.",
     "The Ceti Particle is now stable enough, that chunks of it can be sold in bottles! Infinite light source! Cute, "
     "right?"},
    {"Your Delta Particle Ignition Technology will do amazing things towards the power we can generate from it!",
     "Since only hiring engineers with a minimum of 180 IQ, things are better than ever!"},
    {"The Infinity Chamber is much better than our current ones! Investing in these will make a huge difference for "
     "us.",
     "The Epsilon Particle turns into diamonds under high pressure, and these diamonds can be sold for a lot."},
    {"We tried the same process we use to make Epsilon Diamonds. Now we have actual live phoenixes. Commercial "
     "success!",
     "After dozens of disasterous experiments, we finally harnessed the power of Fenix Fires as fuel."},
    {"By adding additional Gamma Reactors we'll be able to harvest more Gamma Cores!",
     "This consumer-friendly product is easy for everyone to use, and will help sponsor our future development."},
    {"By building more Helion factories, we'll be able to sky-rocket our Lightning collection!",
     "Phone in need of power? Maybe your hoverbike? Maybe your personal spaceship? Whatever it is, this will work!"},
    {"By upgrading our Ixion Radar we'll be able to find more Ixion Particle Hotspots accross the cosmos.",
     "Another one of our Consumer-friendly products. Your very own, highly customizable, Ixion Hoverbike. Lets go!"},
    {"By upgrading our Juno Meteor Scanner we'll be able to find more Juno Stone Clusters in the nearby vicinity.",
     "This overpriced next-gen gaming console is sure to fill up the homes of the cosmos' elite families."},
}};

Particle TierParticle(int tier) {
    // Tiers count from 1 and the array from 0, so tier 3 reads entry 2. Tier 0 or 11 would read
    // outside the array.
    return EveryParticle[tier - 1];
}

}  // namespace

// The two folds callbacks return references, so TierFolds works on the saved flag and the real
// Fold, not on copies. They go through this-> to reach the members, because the parameters of the
// same names are gone once construction ends.
DCIM::DCIM(MM& mm, const DCIMWidgets& widgets, const DCIMTuning& tuning)
    : Manager(mm),
      widgets(widgets),
      tuning(tuning),
      folds(
          static_cast<int>(EveryParticle.size()),
          [this](int tier) -> bool& { return this->mm.TierOpenState_DCIM[TierParticle(tier)]; },
          [this](int tier) -> Fold& { return *this->widgets.Tiers[TierParticle(tier)].Panel; }) {
    widgets.Page->OnShown() += [this] { OpenDCIM_MenuBatcher(); };
    widgets.Page->OnHidden() += [this] { CloseDCIM_MenuBatcher(); };
    widgets.OpenAll->OnClick += [this] { OpenAllDCIM_Tiers(); };
    widgets.CloseAll->OnClick += [this] { CloseAllDCIM_Tiers(); };
    for (const Particle particle : EveryParticle) {
        for (const DCIMWidgets::Line& line : widgets.Tiers[particle].Lines) {
            // The click handler keeps this pointer by value. A reference to line would lead into
            // the constructor's parameter, which need not outlive the call.
            Node* panel = line.DescriptionPanel;
            line.Info->OnClick += [panel] { panel->SetActive(!panel->IsActive()); };
        }
    }
}

// The lines are added first, since CheckMaxOverlaysAndTierLabels follows the pointers that
// AddLines stores. Until then they are null.
void DCIM::Start() {
    for (const Particle particle : EveryParticle) AddLines(particle);
    SetDCIM_TierOpenStates();
}

// Every button buys through the shared buy lines, so that the price, the tint, the hold and buy-max follow.
void DCIM::AddLines(Particle particle) {
    for (const DCIMLine line : BothDCIMLines) {
        mm.Lines->Add({.Group = Tints::InfinityMultipliers,
                       .Button = widgets.Tiers[particle].Lines[static_cast<int>(line)].Shown.Buy,
                       .Currency = &mm.DC_Amt,
                       .Price = [this, particle, line](int) { return NextLevelCost(particle, line); },
                       .Owned = [this, particle, line] { return IsMaxed(particle, line); },
                       .Buy = [this, particle, line](int) { Upgrade(particle, line); },
                       .BuyMax = [this, particle, line] { MaxBuy(particle, line); },
                       .PriceStyle = {}});
    }
    // The address of the added line is kept so that the button's state can be asked of it later;
    // it must therefore stay where it is inside mm.Lines. The price callback ignores the bulk
    // amount, as one press buys at most one level of each line.
    buyAllLines[particle] = &mm.Lines->Add({.Group = Tints::InfinityMultipliers,
                                            .Button = widgets.Tiers[particle].BuyAll,
                                            .Currency = &mm.DC_Amt,
                                            .Price = [this, particle](int) { return BuyAllCost(particle); },
                                            .Owned = [this, particle] { return !LevelsLeft(particle); },
                                            .Buy = [this, particle](int) { BuyAll(particle); },
                                            .PriceStyle = {}});
}

// The multipliers.

BD DCIM::OutputMultiplier(Particle particle) const {
    // Level 0 gives 1 and level 5 gives 2 to the power of 5, which is 32, while OutputBonus is 2.
    // OutputBonus can be changed at run time, and a change applies at once to levels already
    // bought.
    return std::pow(OutputBonus, Level(particle, DCIMLine::Output));
}

BD DCIM::CostMultiplier(Particle particle) const {
    return std::pow(CostBonus, Level(particle, DCIMLine::Cost));
}

// The prices. Juno's can go beyond a double; the others are worked out in doubles.

BD DCIM::NextLevelCost(Particle particle, DCIMLine line) const {
    // Each particle has its own price curve for each line, so the two lines of a tier can differ
    // in price at the same level.
    const DCIMLineTuning& costs = line == DCIMLine::Output ? tuning.Output[particle] : tuning.Cost[particle];
    const int level = Level(particle, line);
    if (particle == Particle::Juno)
        return ParticleCostCalculationNew({.StartCost = costs.StartCost,
                                           .Multiplier = costs.CostMulti,
                                           .Exponent = costs.CostExponent,
                                           .LvlJump = LevelJump},
                                          1, level);

    // Levels 0 to 9 have a steepness of 1, and each further ten multiplies it by CostExponent once
    // more. With a start of 100, a multiplier of 2 and an exponent of 1.1, level 9 costs 51,200.
    // Level 10 would cost 102,400, but raised to 1.1 it comes to about 324,600.
    const double steepness = std::pow(costs.CostExponent, std::floor(static_cast<double>(level) / LevelJump));
    const double price = std::pow(costs.StartCost.ToDouble() * std::pow(costs.CostMulti.ToDouble(), level), steepness);
    // A price below SmallestPrice counts as free.
    return price < SmallestPrice ? 0 : price;
}

// The maximum.

int DCIM::InfMultiMaxLevelBonus() const {
    // The cast cuts off the fraction, so a DCU bonus of 2.9 adds 2 levels.
    return mm.PS->WHITE4_4() + mm.SIHandler->IMultMaxLevelBonus() + static_cast<int>(mm.DCU->DCUBonus(38))
           + mm.PU->IMBonus() + mm.PU->OTIMOutput();
}

// However many extra levels the sources add, a line never goes beyond what its save can hold.
int DCIM::CurrentMaxLevel() const {
    // With a base of 50 and 20 extra levels the result is 63, not 70.
    return std::min(tuning.MaxLevelBase + InfMultiMaxLevelBonus(), LargestSavedLevel);
}

int DCIM::Level(Particle particle, DCIMLine line) const {
    return line == DCIMLine::Output ? mm.DCIMOLevel[particle] : mm.DCIMCLevel[particle];
}

bool DCIM::LevelsLeft(Particle particle) const {
    return !IsMaxed(particle, DCIMLine::Output) || !IsMaxed(particle, DCIMLine::Cost);
}

// The writable counterpart of Level. Both must choose the same array for a line, or a purchase
// would raise one level while the price follows the other.
int& DCIM::LevelOf(Particle particle, DCIMLine line) {
    return line == DCIMLine::Output ? mm.DCIMOLevel[particle] : mm.DCIMCLevel[particle];
}

// Buying.

Quote DCIM::NextLevel(Particle particle, DCIMLine line) {
    // Allowed carries the maximum into the payment, so a line that is full can be refused even
    // when its price is covered.
    return {.Currency = &mm.DC_Amt, .Price = NextLevelCost(particle, line), .Allowed = !IsMaxed(particle, line)};
}

// Quotes anew at each call, so the price always belongs to the current level. The result tells
// MaxBuy when to stop.
bool DCIM::Purchase(Particle particle, DCIMLine line) {
    return Pay(NextLevel(particle, line), [this, particle, line] { ++LevelOf(particle, line); });
}

void DCIM::Upgrade(Particle particle, DCIMLine line) {
    if (mm.MBC->MBCDelay()) return;  // the release that ends a long press
    // Data Cubes that cover the price refresh the page, also on a line at its maximum, which takes nothing.
    const bool covered = mm.DC_Amt >= NextLevelCost(particle, line);
    // Purchase stands first because the other way round a covered price would skip it. The covered
    // flag had to be read beforehand, since a purchase lowers the Data Cubes and raises the price.
    if (Purchase(particle, line) || covered) GeneralOpenAndUpgradeBatcher();
}

void DCIM::MaxBuy(Particle particle, DCIMLine line) {
    // The loop ends at the first refusal, for lack of Data Cubes or at the maximum. The body is
    // empty because the condition does the buying.
    while (Purchase(particle, line)) {
    }
    // Refreshed once after the loop instead of after each level, and also when nothing could be
    // bought.
    GeneralOpenAndUpgradeBatcher();
}

// A line at its maximum adds nothing to the buy-all price, so that it can't stand in the way of the other line.
BD DCIM::BuyAllCost(Particle particle) const {
    const BD output = NextLevelCost(particle, DCIMLine::Output), cost = NextLevelCost(particle, DCIMLine::Cost);
    const bool outputLeft = !IsMaxed(particle, DCIMLine::Output), costLeft = !IsMaxed(particle, DCIMLine::Cost);
    // The two flags differ when exactly one line is full; then only the other one's price counts.
    if (outputLeft != costLeft) return outputLeft ? output : cost;

    // Each test weighs one price alone, so the sum of both can be asked of Data Cubes that cover each by itself.
    const bool coversOutput = mm.DC_Amt >= output, coversCost = mm.DC_Amt >= cost;
    // With output at 300 and cost at 500, holding 400 Data Cubes gives 300, as only output is
    // within reach. Holding 200 covers neither and gives the sum, 800.
    if (coversOutput && !coversCost) return output;
    if (coversCost && !coversOutput) return cost;
    return output + cost;
}

// With the tier's last level bought every hold ends, another finger's on another line too.
void DCIM::BuyAll(Particle particle) {
    // Output goes first, so cost is weighed against the Data Cubes that are left. Each call tests
    // the press delay and the payment for itself, and one failing doesn't stop the other.
    Upgrade(particle, DCIMLine::Output);
    Upgrade(particle, DCIMLine::Cost);
    // Upgrade refreshes nothing if the page is hidden or neither price was covered. This call
    // updates the buy-all row in those cases too.
    CheckAccess();
    if (!LevelsLeft(particle)) mm.holdToBuy->StopAllHolds();
}

// The tiers' open states.

void DCIM::SetDCIMTiersNewGame() {
    // Sets the saved flags only. The folds on screen follow when SetDCIM_TierOpenStates runs.
    for (const Particle particle : EveryParticle) mm.TierOpenState_DCIM[particle] = true;
}

void DCIM::SetDCIM_TierOpenStates() {
    folds.ShowSaved();
}

void DCIM::DCIM_tierOpen(int tier) {
    folds.Open(tier);
}

void DCIM::DCIM_tierClose(int tier) {
    folds.Close(tier);
}

void DCIM::OpenAllDCIM_Tiers() {
    folds.OpenAll();
}

void DCIM::CloseAllDCIM_Tiers() {
    folds.CloseAll();
}

// The page.

bool DCIM::DCIMIsOpen() const {
    return widgets.Page->IsVisible();
}

// Descriptions start closed at each opening, whatever was left unfolded before. Their texts don't
// depend on levels, so they are set here and not at every refresh.
void DCIM::OpenDCIM_MenuBatcher() {
    for (const Particle particle : EveryParticle)
        for (const DCIMWidgets::Line& line : widgets.Tiers[particle].Lines) line.DescriptionPanel->Hide();
    SetDescriptionTexts();
    CheckAccess();
    GeneralOpenAndUpgradeBatcher();
}

// Nothing needs undoing, as the next opening hides the descriptions and refreshes the page again.
void DCIM::CloseDCIM_MenuBatcher() {}

void DCIM::GeneralOpenAndUpgradeBatcher() {
    // Levels may change while the page is hidden. Skipping the work loses nothing, because opening
    // the page comes through here again.
    if (!DCIMIsOpen()) return;
    mm.RS->DataCubesResourceBoxesUpdater();
    CheckMaxOverlaysAndTierLabels();
    UpdateProgressBars();
    SetAllBonusAndCostTexts();
    mm.Lines->Refresh(Tints::InfinityMultipliers);  // the prices and the tints
    CheckAccess();
}

void DCIM::CheckAccess() {
    for (const Particle particle : EveryParticle) {
        const DCIMWidgets::Tier& tier = widgets.Tiers[particle];
        const bool unlocked = mm.UnlockedAllTime[particle];
        // Alpha's Lock is null, so the pointer is tested before use.
        if (tier.Lock) tier.Lock->SetActive(!unlocked);
        // The row goes away while the particle is locked and again when both lines are full, since
        // it would have nothing to sell.
        tier.BuyAllRow->SetActive(unlocked && LevelsLeft(particle));
    }
}

void DCIM::CheckMaxOverlaysAndTierLabels() {
    for (const Particle particle : EveryParticle) {
        const DCIMWidgets::Tier& tier = widgets.Tiers[particle];
        for (const DCIMLine line : BothDCIMLines) {
            const bool maxed = IsMaxed(particle, line);
            const DCIMWidgets::Line& shown = tier.Lines[static_cast<int>(line)];
            // The label and the buy button share one place in the row, so exactly one of them is
            // active. A maximum that rises later brings the button back.
            shown.Maxed->SetActive(maxed);
            shown.Shown.Buy->SetActive(!maxed);
        }
        tier.Panel->SetSummary(LevelsLeft(particle) ? "" : "MAXED");
        // Follows the stored buy-all line, so the button and the shared buy lines judge by the
        // same price. AddLines must have run for this particle.
        tier.BuyAll->SetInteractable(buyAllLines[particle]->CanAfford(1));
    }
}

void DCIM::UpdateProgressBars() {
    for (const Particle particle : EveryParticle)
        for (const DCIMLine line : BothDCIMLines)
            widgets.Tiers[particle].Lines[static_cast<int>(line)].Shown.Progress->SetFill(
                FillProgressBar(static_cast<double>(Level(particle, line)), CurrentMaxLevel()));
}

void DCIM::SetAllBonusAndCostTexts() {
    if (!DCIMIsOpen()) return;
    // One maximum holds for all lines, so its text is made once. At level 5 of 63 the label reads
    // "5 / 63".
    const std::string maximum = fmt::format(" / {}", CurrentMaxLevel());
    for (const Particle particle : EveryParticle) {
        for (const DCIMLine line : BothDCIMLines) {
            const DCIMWidgets::Line& shown = widgets.Tiers[particle].Lines[static_cast<int>(line)];
            const bool output = line == DCIMLine::Output;
            const BD multiplier = output ? OutputMultiplier(particle) : CostMultiplier(particle);
            shown.Shown.Value->SetText("x" + mm.Numbers.NumberToString(multiplier));
            shown.Shown.Level->SetText(mm.Numbers.NumberToString(Level(particle, line)) + maximum);
            shown.BonusText->SetText(
                fmt::format("x{} bonus to Infinity Particle Series {} {} upgrades per level (compounding).",
                            output ? OutputBonus : CostBonus, ParticleName[particle], output ? "Output" : "Cost"));
        }
    }
}

void DCIM::SetDescriptionTexts() {
    for (const Particle particle : EveryParticle)
        for (const DCIMLine line : BothDCIMLines)
            widgets.Tiers[particle].Lines[static_cast<int>(line)].Description->SetText(
                Descriptions[particle][static_cast<int>(line)]);
}

}  // namespace orvak
