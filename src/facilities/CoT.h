#pragma once

#include "core/Manager.h"
#include "core/StepMemo.h"
#include "facilities/CoTWidgets.h"
#include "facilities/GeometricLine.h"

namespace orvak {

// The City of Tomorrow, where particles are invested for Solutions. The Solutions held raise the output of Alpha to
// Delta, each by a percent a Solution, and with perk P7 the Data Cube gain. Its state is all in `mm`.
class CoT : public Manager {
public:
    CoT(MM& mm, const CoTWidgets& widgets, const PerGeometricLine<GeometricTuning>& tuning);

    bool CoTIsOpen() const;

    const GeometricLine& Line(Particle particle) const;
    BD COT_SOL(Particle particle, int count) const;  // the price of `count` investments
    bool Shown(Particle particle) const;             // Alpha to Delta with perks P4, P5, P6, P2; Fenix once unlocked
    // The bulk amount from the button, or what a hold or the automation asks; nothing while a long press has passed
    // its delay.
    void CoTSolution(Particle particle, int count);
    // With singularity item 15: as many investments as the particle pays for, in closed form.
    void InvestMax(Particle particle);

    // What an investment brings, and what raises it.
    BD SolutionsPerInvest(Particle particle) const;
    double SolutionsBonus() const;
    int PlusBaseSolutions() const;
    BD CostReduxCommon() const;
    BD SolutionCostRedux(Particle particle) const;  // AlphaSolutionCostRedux .. FenixSolutionCostRedux

    // The bonuses, in percent.
    double BonusCommon() const;
    double BonusPerLevel(Particle particle) const;  // percent a Solution
    BD OutputBonus(Particle particle) const;        // AlphaBonus .. DeltaBonus; 0 for the others
    BD CoTBonusToDC() const;

    // The beats.
    void CheckEverything() {}
    void CoTTextUpdateTick();
    void CoTGeneralUpgradeBatcher();
    void SetAllCoTBulkBuyTexts(bool force);

private:
    void Start() override;
    void OpenCoTMenuBatcher();
    void CheckCoTUnlocks();
    void ResourceTextUpdater();
    void CoTMainTextBatcher();
    void Credit(Particle particle, const BD& solutions);

    const CoTWidgets widgets;
    PerGeometricLine<GeometricLine> lines;
    StepMemo<double> bonusCommon;  // each particle's output reads it
};

}  // namespace orvak
