#pragma once

#include <array>

#include "core/Manager.h"
#include "core/Typewriter.h"
#include "singularity/DumpTuning.h"
#include "singularity/VaultWidgets.h"

namespace orvak {

// A particle pot's bonus in percent for its content.
double ParticlePotBonus(double content, const DumpPotTuning& shape);

// The dump, where Singularity Cubes are poured into pots for percent bonuses: the energy price's pot is always open,
// each particle's opens with the seventh perk of one path. A perk respec gives the cubes back.
class SingularityDump : public Manager {
public:
    SingularityDump(MM& mm, const VaultWidgets& widgets, const DumpTuning& tuning);

    void CheckEverything();
    void CalculateAllDumps();  // the bonuses and their texts
    void SetBonuses();         // the pots' bonuses alone, from what the state holds in them
    double OutputBonus(Particle particle) const { return bonuses[IndexOf(particle) + 1]; }
    BD EPBonus() const { return epBonus; }

    // A pot, what is in it, whether it counts, and what it would give with that much in it.
    bool PotOpen(int pot) const;
    BD Content(int pot) const;
    BD PotBonus(int pot, BD content) const;
    int ExtraDumps() const;  // the particles' pots that are open
    BD TotalSCDumped() const;

    // The share that a first button gives, one of the six of the radio row.
    double Fraction() const { return fraction; }
    void SetFraction(int choice);
    void DumpShare(int pot);
    void DumpAll(int pot);
    void AllocateAllSC_Evenly();

    void CheckAccess();
    void CheckNotificationDots();
    bool DotsShown() const;
    bool DumpTabOpen() const;  // the tab is offered: no prism held, and three coloured perks

    // The vault's two tabs.
    void OpenSCDumpMenu();
    void CloseSCDumpMenu();
    bool SCDumpIsOpen = false;
    // The vault from the perk tree: after an event or a respec the new simulation starts first, as its continue would.
    void OpenVortexMenu();

    // Whether the post-event continue is still due, for the vault's opener from the perk tree.
    bool newSimulationHasBeenStarted = true;
    bool hasRespecced = false;

private:
    void Start() override;
    void Set1stButtonValue();
    void SetTexts();
    void ButtonRecoloring();
    void CheckAllocateOverlayAcces();
    BD& PotOf(int pot);
    void AfterDump();

    const VaultWidgets widgets;
    const DumpTuning tuning;
    std::array<double, DumpPots> bonuses{};
    BD epBonus = 0;
    double fraction = 0.25;
    Typewriter typewriter{scene};
};

}  // namespace orvak
