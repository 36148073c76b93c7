#pragma once

#include <string>
#include <vector>

#include "core/BD.h"
#include "events/summer/CruiseComponent.h"
#include "events/summer/MissionsMenu.h"

namespace orvak {

// The cruise's daily missions. Every part of the cruise reports its progress here, kind by kind, drawn or not; three
// kinds are drawn at each visit, each with a goal of its own, and a mission at its goal pays crystals into the
// station, three a day. A badge on the bar tells of a mission at its goal.
//
// The cruise's day begins once for each of the station's daily resets: the drawn missions go, and the day's claims
// and replies start again from none.
class Missions_SummerEvent : public CruiseComponent {
public:
    Missions_SummerEvent(Cruise& cruise, const MissionsWidgets& widgets);

    static constexpr int MissionsDrawn = 3;
    static constexpr int MissionsPaidADay = 3;

    // A drawn mission, with its row.
    struct Mission {
        MissionType_SummerEvent missionType{};
        BD goal;
        MissionRowWidgets row;
    };

    // Begins the day if a reset has passed, and draws three missions if none is left, or refreshes their rows.
    void InitializeDailyMissions();
    // The one way progress comes in: added to the kind's, or put in its place.
    void UpdateMissionProgress(MissionType_SummerEvent missionType, const BD& amount, bool additive);
    // Pays the drawn mission at `index` if it has reached its goal and the day's three aren't claimed.
    void ClaimMission(int index);
    // Begins the cruise's day once for each daily reset; says whether it did.
    bool StartDayIfNew();

    const std::vector<Mission>& currentMissions() const { return missions; }
    bool Claimable(const Mission& mission) const;
    static std::string GetMissionText(MissionType_SummerEvent missionType, const BD& goal);

private:
    bool Unlocked() const;
    bool PanelOpen() const;
    void EverySecond();
    void SetLists();
    void DrawMissions();
    Mission InitializeClass(MissionType_SummerEvent missionType, int position);
    void DropMissions();
    void SetAllMissionsUI();
    void SetTexts(const Mission& mission);
    void SetFill(const Mission& mission);
    void SetClaimable(const Mission& mission);
    void SetClaimedText();
    void CheckMissionProgress();
    void SetNotification();
    BD& Progress(MissionType_SummerEvent missionType);

    const MissionsWidgets widgets;
    std::vector<Mission> missions;
    std::vector<Node*> rows;  // every row made since the last draw, a claimed one hidden
    float sinceDayCheck = 0;  // seconds of fixed steps since the day was last asked after
};

}  // namespace orvak
