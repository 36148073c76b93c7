#pragma once

#include <string>

#include "core/Manager.h"
#include "core/Recomputed.h"
#include "engine/View.h"

namespace orvak {

struct StartWidgets {
    Node* NewsAndWarningCanvas = nullptr;
    Label* Version = nullptr;

    // The title screen. Opened from the settings it is the change log, and has the back button in place of the other
    // two.
    Node* NewsPanel = nullptr;
    Node* NewsPanelContinueOverlay = nullptr;
    Button* NewsPanelContinueButton = nullptr;
    Button* ChangeLogBackButton = nullptr;

    Node* WarningPanel = nullptr;
    Button* WarningPanelContinueButton = nullptr;

    // A word or two over whatever is on screen, such as "Timers Reset!".
    Node* GeneralMsgOverlay = nullptr;
    Label* GeneralMsgText = nullptr;
};

// The title screen and the warning, and "message", the general message that shows over any screen. It is built as
// the start shows it: the news warming up, under the game's version.
View StartScreen(StartWidgets& widgets, const View& loadScreenParticle, std::string_view version);

// The game's version as the title screen, the leaderboards and the updates write it.
std::string VersionText(Platform& platform);

// Start-up, from the first launch's defaults to the moment the game runs: at launch, and again after every load.
class StartGameSetter : public Manager {
public:
    StartGameSetter(MM& mm, const StartWidgets& widgets);

    // The player is past the news and the warning.
    bool FullyInitialized = false;

    // Timed work runs only while NotResetting, which also rules out start-up, a load and unpaid time away.
    bool Resetting() const { return mm.SR_inProgress || mm.SE_inProgress; }
    bool NotResetting() const;

    void CheckEverything();
    // What hangs on the game's mode and unlocks, looked at again at every start and by the options' common refresh.
    void CheckITT_Content();
    void LeaveStartPanels();
    void OpenChangeLog();
    std::string VersionText() const;

    // Shows the general message for a while; a new one takes the place of one still shown.
    void ShowGeneralMessage(std::string message, Seconds length);

    // Works out every bonus and output afresh, in up to three passes: a pass that leaves every figure the
    // recomputation keeps as the pass before left it, to the last bit, has settled them.
    void UpdateVitalThings();
    // How many passes the last recomputation ran.
    int LastPasses() const { return lastPasses; }
    // Runs the three passes whatever, and throws if one moves a figure after a pass had settled them: for the checks
    // that compare the game's figures with what the rules give.
    bool EveryPass = false;

    // After the continue button of a Simulation Reset or a Singularity Event.
    void PostResetEventBatcher();

private:
    void Start() override { CheckEverything(); }
    void FirstTimeOpened();
    void OneTimeChecks();
    void OpenNewsPanel();
    void NewsPanelContinueButtonPress();
    int CheckForLowFPS();

    const StartWidgets widgets;
    RoutineHandle continueDelay, generalMessage;
    bool TryFPSAgain = false;
    int lastPasses = 0;
    Recomputed::Copy lastPass;  // the kept figures as the last pass left them
};

}  // namespace orvak
