#pragma once

#include <cstdint>

#include "core/Drifter.h"
#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

struct CameraModeWidgets {
    Button* CameraButton = nullptr;

    Node* UnhideCanvas = nullptr;
    Button* UnhideCanvasButton = nullptr;
    Node* OrbitControls = nullptr;  // they lie over that button
    TouchPad* OrbitPad = nullptr;
    Node* cameraModeInfoPopUp = nullptr;
    Button* cameraModeReturnButton = nullptr;

    Node* EnterTheDarkness = nullptr;  // a free layer, for all that drifts
    Button* Exit = nullptr;
    Image* ExitIcon = nullptr;
    Image* ExitRing = nullptr;

    Button* SecretButton = nullptr;
    Node* SecretMessage = nullptr;
};

View CameraModeScreen(CameraModeWidgets& widgets);
View ScreenSaverScreen(CameraModeWidgets& widgets, const View& rewards);  // the rewards' icons at its top
View HiddenMessage(CameraModeWidgets& widgets);

// From 1 to 31.
std::string_view ScreenSaverIcon(int image);

// The two ways to put the interface away. A tap on the camera button leaves only the particles; a hold leaves only the
// dark, and an icon adrift in it that leads back.
class CameraMode : public Manager {
public:
    CameraMode(MM& mm, const CameraModeWidgets& widgets);

    void CameraButtonFunction();
    void UnhideCanvasFunction();
    bool cameraModeActive() const { return widgets.UnhideCanvas->IsActive(); }

    void StartScreenSaver();
    void ExitDarkness(int image);  // 0 when not by an icon
    bool ScreenSaverOn = false;

    void ResetSecret() { widgets.SecretMessage->Hide(); }

private:
    void Start() override;
    void Frame(Seconds elapsed) override;

    bool IsIntroduced();
    void PressExit();

    // Stops the clock that both modes share. A stay that wasn't timed lasted 0.
    Seconds EndStay();

    const CameraModeWidgets widgets;
    ScreenSaver exit;
    RoutineHandle holdToLeave;
    std::int64_t SSStartTime = 0;  // by the trusted clock; 0 while nothing is timed
};

}  // namespace orvak
