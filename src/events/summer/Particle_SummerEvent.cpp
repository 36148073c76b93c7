/*
 * Sells levels of the sun's stats for plinkies and banks what the sun makes as the cruise ticks.
 * The constructor ties it to the cruise's hooks: start, tick, the menu's opening and a change of
 * plinkies. Levels, plinkies and banked output live in `mm`, so each refresh works its texts,
 * fills and buttons out anew from there. A purchase goes through a quote, which carries price and
 * permission, and then refreshes the menu and the bought stat's effect.
 */
#include "events/summer/Particle_SummerEvent.h"

#include <chrono>

#include "core/MM.h"
#include "core/ProgressFill.h"
#include "engine/Scene.h"
#include "events/summer/Missions_SummerEvent.h"
#include "kit/Buttons.h"
#include "particles/BulkBuy.h"
#include "ui/ButtonRecoloring.h"

namespace orvak {
namespace {

constexpr std::array AllStats{SunStat::SR, SunStat::LT, SunStat::AF, SunStat::SZ};

// The daily mission that follows each stat.
constexpr std::array<MissionType_SummerEvent, SunStatCount> MissionOf{
    MissionType_SummerEvent::spawnRate, MissionType_SummerEvent::lifeTime, MissionType_SummerEvent::attraction,
    MissionType_SummerEvent::sphereSize};

// A label that isn't bound is skipped, so callers needn't check theirs.
void Write(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

Particle_SummerEvent::Particle_SummerEvent(Cruise& cruise, const SunMenuWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets), calc(cruise.Calc), vfx(cruise.Calc, widgets.eventParticleVFX) {
    cruise.Sun = this;
    for (const SunStat stat : AllStats) {
        // `stat` is captured by value: the loop is over long before a tap comes.
        if (Button* buy = widgets.BuyButton[static_cast<int>(stat)]) buy->OnClick += [this, stat] { Buy_ArtSun(stat); };
    }
    cruise.hooks.Start.Add(CruiseStart::Sun, [this] { Initialize(); });
    cruise.hooks.Tick.Add(CruiseTick::Sun, [this] { ParticleTickPerSec(); });
    cruise.hooks.OnOpen(CruisePlace::SunMenu) += [this] {
        SetTextsAndFill();
        SetbuyButtons();
    };
    cruise.hooks.PlinkiesChanged += [this] { SetbuyButtons(); };
}

// Gives the effect all the stats once; after that, a purchase hands on only its own.
void Particle_SummerEvent::Initialize() {
    SetTextsAndFill();
    SetbuyButtons();
    vfx.UpdateAll();
}

void Particle_SummerEvent::ParticleTickPerSec() {
    if (!clock.Step(std::chrono::duration<float>(Scene::FixedStepLength).count())) return;
    // Worked out once, so that the bank, the rate texts and the mission all get the same amount.
    const BD output = calc.ArtSun_OutputPerSec();
    AddOutput(output);
    SetOutputTexts(output);
    SetbuyButtons();
    cruise.hooks.SunOutputChanged();
    if (cruise.Missions) cruise.Missions->UpdateMissionProgress(MissionType_SummerEvent::sunOutput, output, true);
}

void Particle_SummerEvent::AddOutput(const BD& outputPerSec) {
    mm.sunOutput_SummerEvent_Current += outputPerSec;
    mm.sunOutput_SummerEvent_AllTime += outputPerSec;
    SetBankedTexts();
}

// With spawn rate at level 0 it alone is open; its first level opens the other three.
bool Particle_SummerEvent::Opened(SunStat stat) const {
    return stat == SunStat::SR || mm.artSun(SunStat::SR) > 0;
}

// The quote points at the plinkies counter itself rather than holding an amount.
Quote Particle_SummerEvent::SunQuote(SunStat stat, int BB) const {
    return {.Currency = &mm.plinkies_SummerEvent, .Price = calc.ArtSun_Cost(stat, BB), .Allowed = Opened(stat)};
}

// The hook fires whether or not the purchase went through. The overload with an amount doesn't
// fire it, so its callers answer for that themselves.
void Particle_SummerEvent::Buy_ArtSun(SunStat stat) {
    Buy_ArtSun(stat, mm.BB->BBval);
    cruise.hooks.PlinkiesChanged();
}

bool Particle_SummerEvent::Buy_ArtSun(SunStat stat, int BB) {
    // The rise in level is handed to Pay as a step, so that it belongs to the payment.
    const bool bought = Pay(SunQuote(stat, BB), [this, stat, BB] { mm.artSun(stat) += BB; });
    // Refreshed whether or not it bought, so that a tap always answers.
    SetTextsAndFill();
    vfx.Update(stat);
    SetbuyButtons();
    // The mission gets the stat's resulting value, not the number of levels bought.
    if (cruise.Missions)
        cruise.Missions->UpdateMissionProgress(MissionOf[static_cast<int>(stat)], calc.Stat(stat), false);
    return bought;
}

void Particle_SummerEvent::SetbuyButtons() {
    // A button looks at one level, whatever the bulk amount: a tap it can't cover then buys nothing.
    for (const SunStat stat : AllStats) {
        SolidButton* buy = widgets.BuyButton[static_cast<int>(stat)];
        if (!buy) continue;
        const bool affordable = SunQuote(stat, 1).Affordable();
        buy->SetInteractable(affordable);
        TintReached(*buy, affordable);
    }
}

void Particle_SummerEvent::SetOutputTexts(const BD& outputPerSec) {
    std::string rate;
    // Per minute wins if both settings are on. An output of 2.5 a second is written from 150 a
    // minute, or from 9000 an hour.
    if (mm.GainsPerMin) {
        rate = mm.Numbers.NumberToString(outputPerSec * BD(60), TwoDecimals) + "/m";
    } else if (mm.GainsPerHr) {
        rate = mm.Numbers.NumberToString(outputPerSec * BD(60 * 60), TwoDecimals) + "/h";
    } else {
        rate = mm.Numbers.NumberToString(outputPerSec, TwoDecimals) + "/s";
    }
    Write(widgets.outputPerSecText, rate);
    Write(widgets.outputPerSecText2, rate);
}

void Particle_SummerEvent::SetBankedTexts() {
    const std::string banked = mm.Numbers.NumberToString(mm.sunOutput_SummerEvent_Current);
    Write(widgets.artSunBankedTopText, banked);
    Write(widgets.sunBankedText, banked);
    Write(widgets.sunBankedText2, banked);
}

void Particle_SummerEvent::SetLevelTexts() {
    for (const SunStat stat : AllStats)
        Write(widgets.LevelText[static_cast<int>(stat)], "lvl. " + mm.Numbers.NumberToString(mm.artSun(stat)));
}

void Particle_SummerEvent::SetCostTexts() {
    for (const SunStat stat : AllStats) {
        // The price is for the whole bulk amount: with 10 chosen, the text shows what ten levels
        // cost, while the button still looks at one.
        Write(widgets.CostText[static_cast<int>(stat)],
              mm.Numbers.NumberToString(calc.ArtSun_Cost(stat, mm.BB->BBval)));
    }
}

void Particle_SummerEvent::SetFills() {
    for (const SunStat stat : AllStats) {
        if (Image* fill = widgets.FillMask[static_cast<int>(stat)]) fill->SetFill(FillLevelBar(mm.artSun(stat)));
    }
}

void Particle_SummerEvent::SetTextsAndFill() {
    SetBankedTexts();
    SetOutputTexts(calc.ArtSun_OutputPerSec());
    SetLevelTexts();
    SetCostTexts();
    SetFills();
}

}  // namespace orvak
