#include "loop/CameraMode.h"

#include <algorithm>

#include "core/MaxBuyCircle.h"
#include "core/TimedRoutines.h"
#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "loop/MainScreen.h"
#include "loop/OfflineIncome.h"
#include "records/TutorialHandler.h"
#include "shops/AdManager.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr Seconds HoldToLeaveTime = 1s;

}  // namespace

CameraMode::CameraMode(MM& mm, const CameraModeWidgets& widgets)
    : Manager(mm),
      widgets(widgets),
      exit(
          scene, *widgets.Exit, [this] { return ScreenSaverOn; },
          [icon = widgets.ExitIcon](int image) { icon->SetPicture(std::string(ScreenSaverIcon(image))); }) {
    for (Button* button : {widgets.UnhideCanvasButton, widgets.cameraModeReturnButton})
        button->OnClick += [this] { UnhideCanvasFunction(); };

    // A drag or a pinch ends the press, so only a finger that keeps still gets out.
    widgets.OrbitPad->OnPress +=
        [this] { holdToLeave = Run(RunMethodAfterDelay(HoldToLeaveTime, [this] { UnhideCanvasFunction(); })); };
    widgets.OrbitPad->OnRelease += [this] { holdToLeave.Stop(); };

    widgets.Exit->OnPress += [this] { PressExit(); };
    widgets.Exit->OnRelease += [&mm] { mm.MBC->DESSM.Stop(); };

    // Where the options have Gamma's effect at its least, or the effects off, the secret lets the corporation's
    // own effect play on, lightly.
    widgets.SecretButton->OnClick += [&mm, message = widgets.SecretMessage] {
        message->Show();
        mm.ACHSecret01 = true;
        if (mm.BatteryALLCompleteDisable || mm.BatteryCompleteDisable[Particle::Gamma]
            || mm.Battery[Particle::Gamma][0].Min) {
            mm.RM->GCorpEffect().SetProperty("SpawnRate", 50);
            mm.RM->GCorpEffect().SetPlayRate(mm.BS->playRate);
        }
    };
}

void CameraMode::Start() {
    mm.MBC->SS.Bind(*widgets.CameraButton, [this] { StartScreenSaver(); });
    widgets.CameraButton->OnClick += [this] {
        if (!mm.MBC->SS.IsPastDelay()) CameraButtonFunction();
    };
}

void CameraMode::Frame(Seconds) {
    if (ScreenSaverOn) widgets.ExitRing->SetFill(mm.MBC->DESSM.Progress());
}

// The first use of the camera button only explains it.
bool CameraMode::IsIntroduced() {
    if (mm.hasUsedCameraMode) return true;
    mm.TUT->Step1(Tutorial::Camera);
    return false;
}

void CameraMode::CameraButtonFunction() {
    if (!IsIntroduced()) return;
    mm.Main->SetMainScreenButtonStates();
    mm.MN->Canvas1GroupDisable();
    mm.RM->FillScreen(true);

    const bool blank = mm.RM->PParticleVFXDisabled();
    if (blank) SSStartTime = mm.OI->UnixNow();

    const bool orbits = mm.particleRotationEnabled;
    widgets.OrbitControls->SetActive(orbits && !blank);
    widgets.cameraModeReturnButton->SetActive(orbits && !mm.returnButtonInCameraModeDisabled);
    // Until camera mode is left. A blank screen has no orbit controls, whose gestures the card tells of.
    widgets.cameraModeInfoPopUp->SetActive(orbits && !blank);
    widgets.UnhideCanvas->Show();
}

void CameraMode::UnhideCanvasFunction() {
    if (!cameraModeActive()) return;
    widgets.UnhideCanvas->Hide();
    mm.RM->FillScreen(false);
    mm.MN->Canvas1GroupEnable();
    if (EndStay() >= 10min) mm.ACH10mBlankScreen = true;
}

void CameraMode::StartScreenSaver() {
    if (!IsIntroduced()) return;
    ScreenSaverOn = true;
    widgets.EnterTheDarkness->Show();
    mm.RM->PauseRendering();
    mm.RM->MainParticleVFX_Off();
    mm.MN->Canvas1GroupDisable();
    SSStartTime = mm.OI->UnixNow();
    mm.AdMan->CheckCollectibles_SSM();
}

// A beginner isn't expected to know about holds.
void CameraMode::PressExit() {
    if (!mm.hasOpenedPartSelMenu) return ExitDarkness(exit.ImageIndex);
    mm.MBC->DESSM.Start([this] { ExitDarkness(exit.ImageIndex); });
}

void CameraMode::ExitDarkness(int image) {
    if (!std::exchange(ScreenSaverOn, false)) return;
    widgets.EnterTheDarkness->Hide();
    mm.MN->Canvas1GroupEnable();
    mm.RM->MainParticleVFX_On();
    mm.RM->UnPauseRendering();

    if (EndStay() >= 12h) mm.ACH12HrScSvr = true;
    if (mm.ACHSSIcon.Has(image)) mm.ACHSSIcon[image] = true;
    if (std::ranges::all_of(mm.ACHSSIcon, std::identity{})) mm.ACHSSM_AllIcons = true;
}

Seconds CameraMode::EndStay() {
    const std::int64_t start = std::exchange(SSStartTime, 0);
    return start > 0 ? std::chrono::seconds(mm.OI->UnixNow() - start) : 0s;
}

}  // namespace orvak
