/*
 * Spends time-skip items from the toolbelt and pays out what a span of time would have earned. A
 * click on an item opens its confirmation if one is held, and confirming takes the item and hands
 * its minutes, as seconds, to TimeSkipBonuses. That method adds particles and G-Points to both the
 * balances and the gained totals, then refreshes the main screen.
 */
#include "tasks/TimeSkips.h"

#include <cmath>

#include "core/Family.h"
#include "gcorp/GCorp.h"
#include "loop/MainScreen.h"
#include "loop/StartGameSetter.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Count is a pointer to member, so one code path can read and lower whichever counter the item
// uses.
struct Item {
    int TaskState::*Count;
    int Minutes;
};
constexpr Numbered<Item, 1, 3> Items{
    {{&TaskState::TimeSkip03, 3}, {&TaskState::TimeSkip05, 5}, {&TaskState::TimeSkip12, 12}}};

}  // namespace

TimeSkips::TimeSkips(MM& mm, const ToolbeltWidgets& widgets) : Manager(mm), widgets(widgets) {
    widgets.ToolbeltButton->OnClick += [this] { OpenToolbelt(true); };
    for (int item = 1; item <= 3; ++item) {
        widgets.Open[item]->OnClick += [this, item] { Open(item); };
        widgets.Use[item]->OnClick += [this, item] { Use(item); };
        // Inside the constructor the bare name means its parameter, so the handler goes through
        // this to reach the member that outlives the call.
        widgets.Cancel[item]->OnClick += [this, item] { this->widgets.Confirmation[item]->Hide(); };
    }
    widgets.HelpButton->OnClick += [this] { this->widgets.ToolbeltHelp->Show(); };
    widgets.HelpClose->OnClick += [this] { this->widgets.ToolbeltHelp->Hide(); };
    widgets.RewardCenter->OnClick += [this] { this->mm.TSR->OpenTaskRewardCenter(); };
}

void TimeSkips::Start() {
    mm.MN->Leads(*widgets.ToolbeltButton, *widgets.ToolBeltPanel);
    mm.MN->Leads(*widgets.HelpButton, *widgets.ToolbeltHelp);
    for (int item = 1; item <= 3; ++item) mm.MN->Leads(*widgets.Open[item], *widgets.Confirmation[item]);
    CheckToolbeltButton();
}

void TimeSkips::TimeSkipBonuses(Seconds time, bool offline) {
    // A span of zero passes and pays nothing; a negative one would take particles away.
    if (!std::isfinite(time.count()) || time < 0s) return;

    // Use refuses to spend an item while this is set, so each exit after this point has to clear
    // it.
    BoostInProgress = true;
    mm.SGS->UpdateVitalThings();
    for (const Particle particle : EveryParticle) {
        // The whole span is paid at the rate read here: 10 per second over 3 minutes gives 1800.
        const BD gain = mm.Producers[particle]->OutputPerSec * time.count();
        mm.Amt[particle] += gain;
        mm.Gained[particle].Add(gain);
    }
    const BD gPoints = GPointsFor(time, offline);
    mm.GPnts += gPoints;
    mm.GPnts_Gained.Add(gPoints);
    mm.Main->UpdateAllMainScreenText(true, false);
    BoostInProgress = false;
}

// No G-Points where a conversion takes no time at all: its count would be no number.
BD TimeSkips::GPointsFor(Seconds time, bool offline) const {
    if (!mm.GCorpP || (offline && mm.ModL[1] < 1)) return 0;
    const BD interval = mm.GC->GpIntervalCurrent();
    if (!(interval > BD(0))) return 0;
    // Only whole conversions count: 180 seconds at an interval of 50 gives 3, and the last 30
    // seconds earn nothing.
    const BD conversions = Floor(BD(time.count()) / interval);
    // Offline, each level of ModL[1] pays 5 percent of the full amount, so level 4 pays a fifth.
    return mm.GC->TotalGpsOutput() * conversions * (offline ? BD(mm.ModL[1]) * 0.05f : BD(1));
}

// The toolbelt comes with the camera, once the first tutorial is behind it.
void TimeSkips::CheckToolbeltButton() {
    widgets.ToolbeltButton->SetActive(mm.L4CameraTasksToolbeltP && mm.hasOpenedTheGame);
}

void TimeSkips::OpenToolbelt(bool toggle) {
    mm.PartMan->CloseParticleQuickChangePanel();
    // With toggle false, an open toolbelt stays open and its amounts are refreshed.
    if (toggle && ToolbeltIsOpen) {
        CloseToolbelt();
        return;
    }
    ToolbeltIsOpen = true;
    ShowAmounts();
    widgets.BoostB60Button->Hide();
    widgets.ToolBeltPanel->Show();
}

void TimeSkips::CloseToolbelt() {
    mm.PartMan->CloseParticleQuickChangePanel();
    ToolbeltIsOpen = false;
    widgets.ToolbeltHelp->Hide();
    for (Node* panel : widgets.Confirmation) panel->Hide();
    widgets.ToolBeltPanel->Hide();
}

void TimeSkips::ShowAmounts() {
    const Numbered<int, 1, 4> counts{{mm.TimeSkip03, mm.TimeSkip05, mm.TimeSkip12, mm.TimeSkip60}};
    for (int item = 1; item <= 4; ++item) widgets.BoostAmount[item]->SetText(mm.Numbers.NumberToString(counts[item]));
}

void TimeSkips::Open(int item) {
    if (mm.*Items[item].Count > 0) widgets.Confirmation[item]->Show();
}

void TimeSkips::Use(int item) {
    int& count = mm.*Items[item].Count;
    // The count is checked again here because Open tested it only when the confirmation was shown.
    if (count <= 0 || BoostInProgress) return;
    --count;
    mm.TotalMinutesSkipped += Items[item].Minutes;
    TimeSkipBonuses(Seconds(60.0 * Items[item].Minutes), false);
    ShowAmounts();
    widgets.Confirmation[item]->Hide();
}

}  // namespace orvak
