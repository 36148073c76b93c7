#pragma once

#include "core/BD.h"
#include "core/Payment.h"
#include "core/state/SummerEventState.h"
#include "engine/Component.h"
#include "engine/Hook.h"
#include "events/summer/SunClock.h"
#include "events/summer/SunMenu.h"

namespace orvak {

struct MM;
class Calculations_SummerEvent;
class ParticleVFX_SummerEvent;

// The artificial sun: the cruise's producer. Plinkies buy levels of its four stats, the stats set what it makes a
// second, and that is banked once a second as sun output, which the shop spends.
class Particle_SummerEvent : public Component {
public:
    Particle_SummerEvent(Scene& scene, MM& mm, const SunMenuWidgets& widgets, const Calculations_SummerEvent& calc,
                         ParticleVFX_SummerEvent& vfx);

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

    // The plinkies changed (the guests' label); a stat's mission goes by its value, the sun output's by what it made.
    Hook<> PlinkiesSpent;
    Hook<MissionType_SummerEvent, BD, bool> MissionProgress;

    const SunClock& Clock() const { return clock; }

private:
    void AddOutput(const BD& outputPerSec);
    void SetOutputTexts(const BD& outputPerSec);
    void SetBankedTexts();
    void SetLevelTexts();
    void SetCostTexts();
    void SetFills();
    bool Opened(SunStat stat) const;

    MM& mm;
    const SunMenuWidgets widgets;
    const Calculations_SummerEvent& calc;
    ParticleVFX_SummerEvent& vfx;
    SunClock clock;
};

}  // namespace orvak
