#pragma once

#include "engine/Deadline.h"
#include "engine/View.h"
#include "loop/TimeAccount.h"
#include "loop/TrustedTime.h"

namespace orvak {

struct OfflineWidgets {
    Node* WelcomeBackPanel = nullptr;
    Label* TimeAwayText = nullptr;
    Label* OfflineTimeText = nullptr;
    Label* WelcomeBackMsg = nullptr;
    Label* ClockNote = nullptr;  // why less is paid than the save's time says, when the clock was set back
    class SolidButton* WelcomeBackButton = nullptr;

    struct Gain {
        Node* Box = nullptr;
        Label* Text = nullptr;
    };
    Node* OfflineGainsCalculationsPanel = nullptr;
    Label* OfflineGainsPanelTimeAwayText = nullptr;
    PerParticle<Gain> Gained;
    Gain GPnts;
    Gain Sales;                  // the Cash that the automation's sales have made since, mostly of the Energy paid
    Node* BotsWaited = nullptr;  // the bots and chests stood still while the station was closed
    Button* OfflineGainsPanelContinueButton = nullptr;
};

View WelcomeBackScreen(OfflineWidgets& widgets);

// The pay for time away, by the time that the game trusts. From the moment the player is back until it has been paid
// the game stands still and saves nothing, so the absence survives a quit or a crash.
class OfflineIncome : public TrustedTime {
public:
    OfflineIncome(MM& mm, const OfflineWidgets& widgets, int offlineHrsCap);

    // The end of start-up, and a resume.
    void WarningPanelContinueButton();
    void OfflineHitMethod();

    void IgnoreResumesFor(Seconds time);
    void HideWelcome();

    // The time played up to now is accounted for, so that a save never pays it again as time away.
    void AccountPlay();
    // The moment up to which the game has accounted for the time, as of now: it moves by the time that passes, and
    // never by the calendar's leaps but at a launch. The epoch while nothing is accounted for.
    DateTime AccountedNow() const;
    // From a launch or a resume until its time away is settled: the moment accounted for is still where play stopped.
    bool Standing() const { return account.Standing(); }
    // The moment the game's days go by (TimeAccount::Days): the calendar as the launch read it, on by the time that has
    // passed since. The epoch while the time isn't known.
    DateTime DaysNow() const;
    // Another game was loaded: its time away is measured as at a launch.
    void Relaunch();

    // While the gains stand, their Cash row, there from the start where the automation sells, follows the sales.
    void GainsTextTick();

private:
    void Frame(Seconds elapsed) override;

    // After a short absence, only a launch is greeted.
    enum class Return { Launch, Resume };
    void BeginPass(Return kind);
    Routine OfflineIncomeCheckerEnum(Return kind);
    bool InDoubt() const;
    void ShowCheck(Seconds left);
    void CalculateTimeAway(Return kind);
    DateTime& Mark();
    void Settle();
    bool ClockWasSetBack(Return kind);
    void AwayTimeRecalc();
    int MaxOfflineHrs() const;

    void ShowWelcome(std::string_view lead, std::string_view time, std::string_view message, std::string_view button,
                     std::string_view clockNote = {});
    void WelcomeBackPanelContinueButton();
    void ShowGains();
    void SetAndApplyParticleGains();

    const OfflineWidgets widgets;
    const int OfflineHrsCap;
    std::chrono::seconds AwayTimeInSec{};  // capped, and not yet paid
    BD cashBeforeGains;                    // as it stood before the time away was paid
    Deadline resumesCount;                 // a resume before it is not paid as time away
    RoutineHandle pass;
    TimeAccount account;
    bool clockBehind = false;  // at the launch: the clock stood before the moment accounted for
    bool checking = false;     // the welcome says that the time service is being asked
};

// "4m : 5s", "27h : 4m : 5s" or "2d : 3h : 4m".
std::string AwayTimeTextCrafter(std::chrono::seconds away, bool noSec);

}  // namespace orvak
