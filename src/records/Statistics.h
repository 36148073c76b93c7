#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "engine/View.h"
#include "kit/Panels.h"

namespace orvak {

// One resource's row: this simulation, this singularity and all time, with the two before under it.
struct StatisticRowWidgets {
    Node* Box = nullptr;
    Button* SubbarsButton = nullptr;  // opens and closes the previous values
    Node* BoxLastSim = nullptr;       // the previous values
    Image* Arrow = nullptr;
    Label *TextThisSR = nullptr, *TextThisSE = nullptr, *TextAllTime = nullptr;
    Label *TextLastSim = nullptr, *TextLastSE = nullptr;
};

// The counters under the rows, in the order of StatisticsCounters().
struct StatisticCounterWidgets {
    Node* Box = nullptr;
    Label* Text = nullptr;
};

struct StatisticsWidgets {
    PanelWidgets Panel;
    std::vector<StatisticRowWidgets> Rows;  // in the order of StatisticRows()
    std::vector<StatisticCounterWidgets> Counters;
    Label* TimeSinceNewGameText = nullptr;
    Label* TotalTimePlayedText = nullptr;
};

struct StatisticRow {
    std::string Name, Title;
    Motif Look;
    enum class Kind { Plain, DataCubes, Conversions, Extractions, Penrose } Is = Kind::Plain;
    const Statistic* (*Of)(const GameState&, int) = nullptr;  // none for the conversions
    int Index = 0;
    bool HiddenAtOpen = false;
};
const std::vector<StatisticRow>& StatisticRows();

struct StatisticCounter {
    std::string_view Name, Title;
    double (*Value)(const GameState&);
    int Decimals = 0;
    bool HiddenAtOpen = false;
};
const std::vector<StatisticCounter>& StatisticsCounters();

// "statistics", with a row at "statistics/cash", tapped at "statistics/cash/subbars", which holds "this-sr" ..
// "all-time"; the previous values are at "statistics/cash/last/last-sim" and "last-se".
View StatisticsScreen(StatisticsWidgets& widgets);

// "Y: 1 D: 35 H: 5", or "D: 364 H: 12" within a year.
std::string StatisticsDuration(std::int64_t seconds);

// What has been made of each resource in this run, in the last one and in all. Whoever grants a resource adds to its
// Statistic; this rolls them over, and shows them in a menu of the settings.
class Statistics : public Manager {
public:
    Statistics(MM& mm, const StatisticsWidgets& widgets) : Manager(mm), widgets(widgets) {}

    // This run becomes the last. A Singularity Event calls both, in this order.
    void StatisticsUpdateAndReset_SR();
    void StatisticsUpdateAndReset_SE();

    // A perk respec throws this run away, and keeps the last.
    void StatisticsReset_This_SR();
    void StatisticsReset_This_SE();

    // A hard reset.
    void ResetStatisticsToZero();

    // The menu. The clock refreshes it while it is open; the previous runs are written as it opens.
    bool StatisticsMenuIsOpen() const;
    void UpdateAllMainStatisticsTexts();
    void SetAllPreviousStatTexts();
    void CloseAllSubbars();

    void CheckEverything() {}

private:
    void Start() override;
    void OpenStatisticsMenu();
    void OpenSubbars(std::size_t row);
    void CloseSubbars(std::size_t row);

    const StatisticsWidgets widgets;
};

}  // namespace orvak
