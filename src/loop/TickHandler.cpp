#include "loop/TickHandler.h"

#include <algorithm>
#include <numeric>

#include "engine/Saturate.h"
#include "engine/Scene.h"
#include "loop/StartGameSetter.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "singularity/PerksSingularity.h"
#include "singularity/Singularity.h"
#include "ui/MenuNavigator.h"

namespace orvak {

void TickHandler::CheckEverything() {
    GameStartTime = scene.Now();
}

void TickHandler::Frame(Seconds elapsed) {
    const Seconds now = scene.Now();
    if (mm.MainScreenFPSBool || !mm.SGS->FullyInitialized) MeasureFrameRate(elapsed);
    if (!mm.HideTickBarBool && widgets.TickFill->IsVisible() && mm.MN->isOnMainScreenCalc()) {
        widgets.TickFill->SetFill(static_cast<float>((now - lastProduction).count()));
    }

    // Each deadline keeps its beat, so a late frame's ticks are made up one a frame. They move on during a reset or a
    // load too: what is skipped then is not made up.
    if (const Seconds due = production.At(); production.Passes(now, 1s / TickSpeed)) {
        lastProduction = due;
        if (mm.SGS->NotResetting()) {
            ProductionTick();
            Run(TextTick());
        }
    }
    if (oneSecond.Passes(now, 1s)) EverySecond();
    if (fiveSeconds.Passes(now, 5s) && mm.SGS->NotResetting()) EveryFiveSeconds();
    if (thirtySeconds.Passes(now, 30s) && mm.SGS->NotResetting()) EveryThirtySeconds();
    if (fiveMinutes.Passes(now, 300s)) EveryFiveMinutes();
    if (fpsLabel.Passes(now, 0.5s) && mm.MainScreenFPSBool) {
        widgets.fpsText->SetText(mm.Numbers.NumberToString(CurrentFPSCalculated) + " fps");
    }
    mm.timeInMainScene += elapsed.count();
}

void TickHandler::MeasureFrameRate(Seconds elapsed) {
    frameTimes[framesMeasured++ % frameTimes.size()] = elapsed;
    const Seconds sum = std::accumulate(frameTimes.begin(), frameTimes.end(), Seconds{});
    const auto frames = static_cast<double>(std::min(framesMeasured, frameTimes.size()));

    // In single precision, or the sum's last digit would make 59 of a steady 60.
    if (sum > 0s) CurrentFPSCalculated = Saturate<int>(static_cast<float>(frames / sum.count()));
}

void TickHandler::ProductionTick() {
    for (const Particle particle : EveryParticle) mm.Amt[particle] += mm.Producers[particle]->OutputPerSec / TickSpeed;
    mm.MarketMan->MarketTick();
}

// The main screen first, then, after a breather, whatever menu is open.
Routine TickHandler::TextTick() {
    mm.Hooks.TextTick.Run(TextPhase::MainScreen, TextPhase::MainScreen);
    co_await Wait(Breather);
    mm.Hooks.TextTick.Run(TextPhase::Menus, TextPhase::Menus);
}

void TickHandler::SetSessionValues1() {
    mm.PS->PerksCounterCalc();
    mm.SENumber = mm.PS->SENumber();
    mm.MaxSE = std::max(mm.MaxSE, mm.SENumber);
    if (mm.SS->LoadingImport) return;

    const auto raise = [](BD& record, BD value) {
        if (value > record) record = value;
    };
    raise(mm.MaxC, mm.Cash_Amt);
    raise(mm.MaxDtg, mm.RS->DCToGain());
    raise(mm.MaxStg, mm.Sing->SCToGain());
}

}  // namespace orvak
