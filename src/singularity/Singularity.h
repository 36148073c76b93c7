#pragma once

#include <span>
#include <string>

#include "core/FactorRow.h"
#include "core/Manager.h"
#include "core/Typewriter.h"
#include "singularity/SingularityWidgets.h"

namespace orvak {

// The factors of every event's Singularity Cubes, and the overview's rows of them.
std::span<const FactorRow> SCFactorRows();
Factors SCMultiplierFactors(const MM& mm);

// A battery's charge, "100%" once full and with fewer decimals the fuller it is: "9.8765%", "0.50000%".
std::string BatteryProgressText(BD progress);
// The catch-up factor, whole at 2 and from 4 on: "x2", "x3.25000".
std::string CatchUpText(double catchUp);

// The Singularity Event, which trades everything Data Cubes bought for prisms and Singularity Cubes.
class Singularity : public Manager {
public:
    Singularity(MM& mm, const SingularityWidgets& widgets, const SCOverviewWidgets& overview);

    // What the next event would pay in Singularity Cubes: a power of the run's Data Cubes, times every bonus.
    BD PowVariableFormulaBattery(int battery) const;
    BD BaseSC() const;
    BD SCMultipliers() const;
    double SCCatchUpTimeCalc() const;  // grows with the time since the last event
    BD SCToGain() const { return BaseSC() * SCMultipliers(); }

    // The Data Cubes that a run must be worth to charge battery 1, 2 or 3, each of which makes the event give one
    // more prism.
    BD DCGoalBattery(int battery) const;
    BD DCGoalBattery1() const { return DCGoalBattery(1); }
    bool BatteryUnlocked(int battery) const;
    // A battery's charge in percent, 100 once its goal is met.
    BD BatteryProgress(int battery) const;
    // The prisms that an event would give now: the highest charged battery that is unlocked.
    int PrismsToGain() const;

    // The event, the perk respec, the sequence that both run, and the continue on the screen after them.
    void RegularSingularityEvent();
    void RespecPerksButton();
    void SingularityEventFunction();
    void PostSingularityEventContinueButton();
    void OneTimeSCGift();

    // Which parts of the layer the player has reached, for the menu's doors and the locks of its help.
    bool perkTreeUnlocked() const { return mm.SENumber > 0; }
    bool singularityItemsUnlocked() const { return mm.SENumber > 0; }
    bool activeBonusesUnlocked() const;
    bool sCMultipliersUnlocked() const { return true; }
    bool vortexVaultUnlocked() const;
    bool VaultDotShown() const;  // open, with a milestone to buy or unlock or cubes for the dump

    // The menu's texts, which are kept up to date only while it is open.
    void CheckEverything();
    void SingularityTick();
    void ETAFunction();
    void SetCatchUpBoxInfo();
    void NextResetSCNeededAmount();
    void UpdateTimeSinceLastSE();
    void CheckNavigationButtonAccess();
    void SetSingularityBotText();
    void UpdateTextBonusInformation();  // the overview's lines, headings and total
    bool SingularityMenuIsOpen = false;
    bool RapidBuyEnabled = false;  // a tap on a perk buys it rather than opening its tooltip

    // The last spans shown, in seconds.
    std::int64_t SecondsSinceSE = 0;
    std::int64_t TicksSinceSE = 0;

private:
    void Start() override;
    void OpenSingularityMenuBatcher();
    void CloseSinguMenu();
    void OpenPerformSingularityBatcher();
    void OpenPerkTreePost();
    void ShowPostEventScreen(int prisms, BD cubes);
    void SetTimeOfSE();
    void SingularityLogEntries();
    void SetModule19And20RetainValues();
    void TalentRespecIfAsked();

    const SingularityWidgets widgets;
    const SCOverviewWidgets overview;
    Typewriter typewriter{scene};
    bool respeccingFromSEPanel = false;
    bool settingUpPostScreen = false;  // the menus close for the screen after the event, not by the player
};

}  // namespace orvak
