#pragma once

#include "core/BD.h"
#include "core/Payment.h"
#include "events/summer/CruiseComponent.h"
#include "events/summer/ParticleVFX_SummerEvent.h"
#include "events/summer/SunClock.h"
#include "events/summer/SunMenu.h"

namespace orvak {

// The artificial sun: the cruise's producer. Plinkies buy levels of its four stats, the stats set what it makes a
// second, and that is banked once a second as sun output, which the shop spends.
class Particle_SummerEvent : public CruiseComponent {
public:
    Particle_SummerEvent(Cruise& cruise, const SunMenuWidgets& widgets);

    void Initialize();
    // One fixed step of the cruise: every second, the output is banked.
    void ParticleTickPerSec();
    // The whole menu: the banked output, the rate, the levels, the costs and the fills.
    void SetTextsAndFill();
    void SetbuyButtons();

    // What `BB` more levels of a stat cost in plinkies; an upgrade that the sun's first spawn-rate level hasn't opened
    // is not for sale.
    Quote SunQuote(SunStat stat, int BB) const;
    // A tap on a stat's button buys the main game's bulk amount.
    void Buy_ArtSun(SunStat stat);
    bool Buy_ArtSun(SunStat stat, int BB);

    const ParticleVFX_SummerEvent& Effect() const { return vfx; }

private:
    void AddOutput(const BD& outputPerSec);
    void SetOutputTexts(const BD& outputPerSec);
    void SetBankedTexts();
    void SetLevelTexts();
    void SetCostTexts();
    void SetFills();
    bool Opened(SunStat stat) const;

    const SunMenuWidgets widgets;
    const Calculations_SummerEvent& calc;
    ParticleVFX_SummerEvent vfx;
    SunClock clock;
};

}  // namespace orvak
