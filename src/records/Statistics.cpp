/*
 * Rolls the counters over at the end of a run: each running total moves to its "last" value and
 * starts again from zero. Currencies and Goods gather pointers into the game state, so one loop
 * can treat a whole family alike, with the odd ones handled beside it. Extractions climb from
 * simulation to singularity to all time here, which is why the simulation's rollover has to come
 * before the singularity's.
 */
#include "records/Statistics.h"

#include <utility>
#include <vector>

namespace orvak {
namespace {

using Family = std::vector<Statistic*>;

// Cash, the particles and Data Cubes, which outgrow a double.
Family Currencies(StatisticsState& state) {
    Family all{&state.Cash_Gained, &state.DC_Gained};
    for (Statistic& particle : state.Gained) all.push_back(&particle);
    return all;
}

// Artifacts, solutions, extractions and emblems, whose past runs are kept within a double.
Family Goods(StatisticsState& state) {
    Family all{&state.Art_Gained, &state.Sol_Gained, &state.Ext_Gained, &state.Emb_Gained};
    for (Statistic& kind : state.Art_GainedWith) all.push_back(&kind);
    for (Statistic& kind : state.Sol_GainedWith) all.push_back(&kind);
    for (Statistic& kind : state.Emb_GainedWith) all.push_back(&kind);
    return all;
}

// The member pointer picks the period, ThisSR or ThisSE, so one body serves both resets.
void ClearPeriod(StatisticsState& state, BD Statistic::*total) {
    for (Statistic* statistic : Currencies(state)) statistic->*total = 0;
    for (Statistic* statistic : Goods(state)) statistic->*total = 0;
    state.GPnts_Gained.*total = 0;
}

// Reads and zeroes in one step, so a second call in the same rollover would store 0 as the last
// value.
BD Take(BD& total) {
    return RoundMantissa(std::exchange(total, 0), 5);
}

BD ThroughDouble(BD value) {
    return static_cast<double>(value);
}

}  // namespace

void Statistics::StatisticsUpdateAndReset_SR() {
    // Extractions are counted only for the simulation, and carried up from there.
    Statistic& extractions = mm.Ext_Gained;
    // Must run before the loops below, which zero ThisSR. With 5 in ThisSR and 10 in ThisSE,
    // ThisSE becomes 15 and LastSR 5.
    extractions.ThisSE = ThroughDouble(RoundMantissa(extractions.ThisSE + extractions.ThisSR, 7));

    for (Statistic* currency : Currencies(mm)) currency->LastSR = Take(currency->ThisSR);
    Family goods = Goods(mm);
    goods.insert(goods.end(), {&mm.GPnts_Gained, &mm.J_Penrose_Gained});
    for (Statistic* good : goods) good->LastSR = ThroughDouble(Take(good->ThisSR));
    mm.GPConversionsLastSR = std::exchange(mm.GpConversionsThisSR, 0);
}

void Statistics::StatisticsUpdateAndReset_SE() {
    Statistic& extractions = mm.Ext_Gained;
    // Adds nothing after the simulation's rollover, which has left ThisSR at 0. In the opposite
    // order those extractions would be added here and then once more to the new singularity.
    extractions.ThisSE += ThroughDouble(RoundMantissa(extractions.ThisSR, 7));
    extractions.AllTime += ThroughDouble(RoundMantissa(extractions.ThisSE, 7));

    for (Statistic* currency : Currencies(mm)) currency->LastSE = Take(currency->ThisSE);
    for (Statistic* good : Goods(mm)) good->LastSE = ThroughDouble(Take(good->ThisSE));
    mm.GPnts_Gained.LastSE = Take(mm.GPnts_Gained.ThisSE);
    mm.GPConversionsLastSE = std::exchange(mm.GpConversionsThisSE, 0);
}

void Statistics::StatisticsReset_This_SR() {
    ClearPeriod(mm, &Statistic::ThisSR);
    mm.GpConversionsThisSR = 0;
}

void Statistics::StatisticsReset_This_SE() {
    ClearPeriod(mm, &Statistic::ThisSE);
    mm.GpConversionsThisSE = 0;
}

void Statistics::ResetStatisticsToZero() {
    // Assigning {} puts back the whole Statistic, previous runs included, unlike the two resets
    // above.
    for (Statistic* currency : Currencies(mm)) *currency = {};
    for (Statistic* good : Goods(mm)) *good = {};
    mm.GPnts_Gained = mm.J_Penrose_Gained = {};
    mm.SC_AllTime = 0;
    mm.GpConversionsThisSR = mm.GPConversionsLastSR = mm.GpConversionsThisSE = mm.GPConversionsLastSE = 0;
    mm.AllTimeGpConversions = 0;

    mm.TotalSRsDone = mm.SRsThisSE = 0;
    mm.ManualSellEnergyTimes = mm.FAQCrystalClicks = mm.EgetuarianJilClicks = 0;
    mm.TimeofLastSR = mm.TimeofLastSE = mm.TimeofLastLoop = mm.TicksAtSR = mm.TicksAtSE = 0;
    mm.BackupCounter = mm.BackupCounter2 = 0;
    mm.OfflineTimeClaimed_Secs = 0;
}

}  // namespace orvak
