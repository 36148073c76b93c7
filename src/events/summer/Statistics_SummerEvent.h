#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/summer/CruiseComponent.h"
#include "kit/Theme.h"

namespace orvak {

// The groups of the cruise's statistics, each under a header of its own colours.
enum class StatCategory_SummerEvent { guests, particle, reviews, offline };

// One row: its group, its name, its value as text, and whether what it tells of is open yet.
struct Stat {
    StatCategory_SummerEvent category;
    std::string statName;
    std::string desc;
    bool isUnlocked = true;
};

struct CruiseStatisticsWidgets {
    Node* layoutGroup = nullptr;  // where the headers and rows go
};

// The cruise's figures, each as its formula gives it when the panel opens: the guests', the reviews', the sun's and
// the time away's, a row each for what is open. The rows are made as the panel opens and go as it closes.
class Statistics_SummerEvent : public CruiseComponent {
public:
    Statistics_SummerEvent(Cruise& cruise, const CruiseStatisticsWidgets& widgets);

    std::vector<Stat> statList;
    std::vector<Node*> spawnedObjects;
    std::map<StatCategory_SummerEvent, theme::cruise::Tones> colors;

    void InitializeStatistics();
    void DestroyAll();

private:
    void UpdateStatList();
    void AddGuestStats();
    void AddReviewStats();
    void AddParticleStats();
    void AddOfflineStats();
    void SpawnStats();
    void Add(StatCategory_SummerEvent category, std::string statName, std::string desc, bool isUnlocked = true);

    const CruiseStatisticsWidgets widgets;
};

}  // namespace orvak
