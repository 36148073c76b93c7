/*
 * Turns one particle's stat levels and bonuses into OutputPerSec, and gives each stat a buy line
 * whose callbacks lead back here. A purchase runs from the line's Batcher through StatBatcher to
 * UpgBatcher, which works out the output before it writes any text. The rate text and the Energy
 * tap read the stored OutputPerSec, so they are as fresh as the last OutputTick.
 */
#include "particles/Producer.h"

#include "core/GeneralFunctionManager.h"
#include "core/ResourceTexts.h"
#include "effects/VFXManager.h"
#include "infinity/DCUInfinite.h"
#include "loop/StartGameSetter.h"
#include "particles/Market.h"
#include "particles/ProducerDefinition.h"
#include "records/LogRules.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {

Producer::Producer(MM& mm, Particle particle, const ProducerWidgets& widgets, const ProducerTuning& tuning)
    : Manager(mm), particle(particle), definition(*DefinitionOf[particle]), widgets(widgets), tuning(tuning) {
    mm.Computed.Keep(OutputPerSec);
    // The rate is read at the moment of the tap: at 500 per second, a tap gives 5 Energy. Inside
    // the lambda, this->mm is the member; a bare mm would name the constructor's parameter, which
    // is not captured.
    if (widgets.EnergyTap) widgets.EnergyTap->OnClick += [this] { this->mm.A_Amt() += OutputPerSec / 100; };
}

void Producer::Start() {
    for (int stat = 0; stat < StatCount[particle]; ++stat) {
        // Line() dereferences these pointers, so it needs Start to have run, and the lines must
        // keep their addresses afterwards.
        lines[stat] = &mm.Lines->AddLevels({
            .Group = Tints::MarketAndParticles,
            .Button = widgets.Stats[stat].Buy,
            .Currency = &mm.Cash_Amt,
            .Level = &mm.StatLevel[particle][stat],
            .Price = [this, stat](int count) { return Price(stat, count); },
            .Batcher = [this, stat](int count) { StatBatcher(stat, count); },
            .Automated = AutoPress{.Row = AutoRowOf(particle)},
        });
    }
    // What is out of sight is written as it shows: most of the list's chips stay hidden until their particle opens.
    widgets.Resource.Chip->OnShown() += [this] { SetChipTexts(); };
    widgets.Sheet->OnShown() += [this] { SetSheetTexts(); };
    CheckEverything();
}

void Producer::CheckEverything() {
    OutputTick();
    TextUpdater(false);
}

double Producer::StatValue(int stat) const {
    const double levelled = LevelledValue(stat);
    const FactorList bonuses = definition.Stats[stat].Bonuses;
    return bonuses ? ProductInDouble(levelled, bonuses(mm)) : levelled;
}

void Producer::OutputTick() {
    if (definition.IdleWhileLocked && !mm.Unlocked[particle]) {
        OutputPerSec = 0;
        return;
    }
    double stats = 1;
    for (int stat = 0; stat < StatCount[particle]; ++stat) stats *= StatValue(stat);
    // Stats of 2, 3 and 4 with an OutputDivider of 2 give 24 / 2 = 12, which the output factors
    // then multiply.
    const BD product = Product(stats / tuning.OutputDivider, definition.Output(mm));
    OutputPerSec = definition.Finish ? definition.Finish(mm, product) : product;

    if (particle == Particle::Juno) mm.BR->SetColoredButtons(Tints::LoopTechCostIndicators);
}

BD Producer::Price(int stat, int count) const {
    // Only the dividers common to all stats go through the memo. Those that depend on stat must
    // stay outside it, or one line would be priced with another's. A common 10, a CostBonus of 2
    // and an own divider of 3 make 60.
    const BD common = costReduxCommon.Get(mm.Step, [this] { return Product(definition.CostReduxCommon(mm)); });
    BD costRedux = common * mm.DCUI->CostBonus(particle, stat);
    if (const FactorList own = definition.Stats[stat].CostRedux) costRedux = Product(costRedux, own(mm));
    return ParticleCostCalculationNew(tuning.Stats[stat].Curve(costRedux), count, mm.StatLevel[particle][stat]);
}

void Producer::StatBatcher(int stat, int upCount) {
    mm.GFM->LevelFX(StatLevelFX[particle][stat], upCount);
    // The hook has to come before UpgBatcher, whose OutputTick reads the bonuses that it
    // refreshes.
    if (const auto hook = definition.Stats[stat].BeforeOutput) hook(mm);
    mm.RM->UpdateStat(particle, stat);
    UpgBatcher();
}

void Producer::UpgBatcher() {
    OutputTick();
    if (definition.AfterOutput) definition.AfterOutput(mm);
    TextUpdater(false);
    mm.MarketMan->CommonParticleMarketUpgradeBatcher();
    LogUpdate(mm, LogGroupOf(particle));
}

void Producer::TextUpdater(bool force) {
    // force skips only the main screen test; a hidden chip or sheet is still left unwritten.
    if (!force && !mm.MN->isOnMainScreenCalc()) return;
    if (widgets.Resource.Chip->IsVisible()) SetChipTexts();
    if (widgets.Sheet->IsVisible()) SetSheetTexts();
}

void Producer::SetChipTexts() {
    if (!mm.MainScreenGainsDisabled) rate.Show(mm, *widgets.Resource.Rate, OutputPerSec, mm.SGS->NotResetting());
    widgets.Resource.Amount->SetTextLater(mm.Numbers.WritesLater(mm.Amt[particle], TwoDecimals));
}

void Producer::SetSheetTexts() {
    for (int stat = 0; stat < StatCount[particle]; ++stat) {
        const StatDefinition& shown = definition.Stats[stat];
        // StatValue is worked out afresh here, so the sheet can show a bonus that OutputPerSec
        // takes in only at its next tick.
        widgets.Stats[stat].Value->SetTextLater(mm.Numbers.WritesLater(StatValue(stat), shown.Style, {}, shown.Unit));
        ShowLevel(mm, widgets.Stats[stat], mm.StatLevel[particle][stat]);
    }
}

std::string_view StatTitle(Particle particle, int stat) {
    return DefinitionOf[particle]->Stats[stat].Title;
}

}  // namespace orvak
