#include "tasks/Install.h"

#include "core/Installer.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "tasks/TimeSkips.h"

namespace orvak {

// Tasks count down from level 4, and a new game starts with none waiting.
void InstallTaskCenter(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.TSR);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.TSR->CheckEverything(); });
    in.hooks.EverySecond.Add(SecondPhase::Countdowns, [&mm] {
        if (mm.L4CameraTasksToolbeltP) mm.TSR->TaskTimerTick();
        return false;
    });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth != ResetDepth::Hard) return;
        mm.TaskButtonActive = false;
        mm.TaskCountdown = -1;
    });
}

void InstallTimeSkips(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.TimeSkips);
    in.hooks.CloseAll.Add(ClosePhase::Panels, [&mm] { mm.TimeSkips->CloseToolbelt(); });
}

}  // namespace orvak
