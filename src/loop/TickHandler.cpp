#include "loop/TickHandler.h"

#include <algorithm>
#include <numeric>

#include "automation/Automation.h"
#include "engine/Saturate.h"
#include "engine/Scene.h"
#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/Archive.h"
#include "facilities/CoT.h"
#include "facilities/Egetuarium.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "facilities/Research.h"
#include "gcorp/GCorp.h"
#include "loop/MainScreen.h"
#include "loop/StartGameSetter.h"
#include "ouroboros/OuroborosBase.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "progression/OpeningLevels.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "shops/AdManager.h"
#include "singularity/PerksSingularity.h"
#include "singularity/Singularity.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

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
    mm.timeInMainScene += Scene::FixedStepLength.count();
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

Routine TickHandler::TextTick() {
    if (mm.MN->isOnMainScreenCalc()) mm.Main->UpdateAllMainScreenText(false, false);
    co_await Wait(Breather);

    if (mm.PlayerLevel >= OpensAt.ResetSim) mm.RS->ResetSimTextUpdateTick();
    mm.Lab->LabTextUpdateTick();
    mm.Ege->EgetuariumTextUpdateTick();
    mm.Archive->ArchiveTextUpdateTick();
    mm.CoT->CoTTextUpdateTick();
    mm.Inst->FenixInstTextUpdateTick();
    mm.GC->GCorp_TextUpdater(false);
    mm.CF->CorvusTextUpdateTick();
    mm.TC->TiberiusTextUpdateTick();
    mm.Sing->SingularityTick();
    mm.Rsch->ResearchTextUpdateTick();
    mm.UMU->UpgradeMenuUnlockUpdateTick();
    mm.AdMan->AdManagerTextUpdateTick();
    mm.Auto->AutomationMenuTextUpdateTick();
    mm.PartMan->ParticleManagerTextUpdateTick();
    mm.OB->SetJunoStonesText();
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
