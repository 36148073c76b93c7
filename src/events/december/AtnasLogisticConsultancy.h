#pragma once

#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "engine/Routine.h"
#include "events/december/PresentHuntTuning.h"
#include "events/december/StarmasWidgets.h"

namespace orvak {

// The December present hunt. Each day of the hunt, eight presents of each kind (crystals, tokens, time skips) hide
// on the station's screens, drawn from the kind's sixteen hiding places; a player taps them to claim what they hold,
// up to 24 a day, and every present found moves the reward lanes on. The hunt lives in the main scene: its menu,
// the Starmas menu, opens from a button on the main screen and from the player menu.
class AtnasLogisticConsultancy : public Manager {
public:
    AtnasLogisticConsultancy(MM& mm, const StarmasWidgets& widgets, const PresentHuntTuning& tuning);

    // The hiding places, each with what it holds, set by its size as the amounts are set.
    struct CrystalPresent {
        int Value = 0;
        PresentSize presentSize = PresentSize::Small;
        PresentObjectWidgets PresentObject;
    };
    struct TokenPresent {
        double Value = 0;  // with the token bonus of the moment it was set
        PresentSize presentSize = PresentSize::Small;
        PresentObjectWidgets PresentObject;
    };
    struct TimeskipPresent {
        int Value1 = 0, Value2 = 0, Value3 = 0;  // 3-, 5- and 12-minute time skips
        PresentSize presentSize1 = PresentSize::Small;
        PresentObjectWidgets PresentObject;
    };
    std::vector<CrystalPresent> crystalPresents;
    std::vector<TokenPresent> tokenPresents;
    std::vector<TimeskipPresent> timeskipPresents;

    // Whether the hunt is on, and whether it is announced before it begins; both follow the calendar.
    bool EventActive() const;
    bool NotifyIncomingEvent() const;

    // The main screen's button and the player menu's entry: the menu opens on the hunt as it stands.
    void OnOpenAtnasMenu();
    // Applies the hunt's state to its screens, and draws the day's presents if none are drawn.
    void Initialize();
    // At start, after a load and every five seconds: a new day's presents once the daily reset has passed.
    void CheckDate();
    // The button, the player menu's entry and their covers, by the calendar and the player's level.
    void CheckEventButton();

    // The day's draw: `PresentsPerDay` places of each kind, at random among those allowed.
    void CheckTodaysPresents();
    // `n` distinct indexes out of `m` places, none of them one that a particle not yet bought keeps out; fewer when
    // fewer are allowed.
    std::vector<int> GenerateRandomIndexes(int n, int m) const;

    // Another balance, for a test that works its figures out by hand. The places and their sizes stay those the hunt
    // was made with, as its hosts' pages are built with them.
    void Retune(const PresentHuntTuning& changed);

    // The presents' buttons: the place with index `number` - 1 of that kind.
    void ClaimDiamondPresent(int number);
    void ClaimTokenPresent(int number);
    void ClaimTimeskipPresent(int number);
    // Counts a present found without paying anything. No control calls it.
    void GetPresent();

    // The menu's back button: from the lanes or the info panel to the main page, and from there out.
    void OnMilestoneReturnButton();
    // Waits a moment and changes nothing.
    void DelayedPopupsStarter(int diamond, double token);

    // A host has built the page a present hides on: it shows as the day's draw says.
    void PlaceSpot(PresentKind kind, int index, Button& present);
    // The present of a place; null while its host isn't built, or for a place that isn't there.
    Button* PresentOf(PresentKind kind, int index) const;

    // The reward lanes, as the hunt refreshes them.
    void InitializeMilestones();
    void CheckMilestonesProgress();
    void SetFillForRewardLane();
    void MoveScrollViewToProgressPoint();
    void SetInfoPanel();

private:
    void Start() override;

    // Hides a kind's places or all of them; shows those the day holds, unclaimed, while the day and the hunt are open.
    void HideEverySpot();
    void ShowSpots();
    bool Open() const;  // the day and the hunt both still have presents to give
    bool SpotShown(PresentKind kind, int index) const;
    bool Claimable(PresentKind kind, int index) const;
    std::size_t PlacesOf(PresentKind kind) const;
    void StorePresent(PresentKind kind, std::size_t index, Button* present);
    void RebuildClaims();
    void SetSpotAmounts();
    void ClaimRefused(std::string_view line);
    void Claimed(PresentKind kind, int index);
    void ShowTotal();
    void ShowDayCount(Label& label) const;
    Routine Delay(int diamond, double token);

    // The hunt begins afresh in a later December.
    void CheckYear();

    const StarmasWidgets widgets;
    PresentHuntTuning tuning;
};

}  // namespace orvak
