#pragma once

#include <array>

#include "core/Manager.h"
#include "engine/Deadline.h"
#include "engine/Widgets.h"

namespace orvak {

struct ClockWidgets {
    Image* TickFill = nullptr;
    Label* fpsText = nullptr;
};

// The game's one clock: the production tick, the text tick and the work done every so many seconds.
class TickHandler : public Manager {
public:
    TickHandler(MM& mm, const ClockWidgets& widgets) : Manager(mm), widgets(widgets) {}

    // Production ticks a second, from the next tick on. A frame runs one at most, so keep it within the frame rate.
    double TickSpeed = 10;

    // Whole frames a second; 0 until it has been measured.
    int CurrentFPSCalculated = 0;

    // The game time at which this save began to be played.
    Seconds GameStartTime{};

    void CheckEverything();

    // Recounts the Singularity Events and raises the records.
    void SetSessionValues1();

    // The clock's own share of the five-second work: the statistics sample the outputs, and amounts that went
    // wrong are repaired.
    void StatisticsRoutine();
    void RepairAmounts();

private:
    void Start() override { CheckEverything(); }
    void Frame(Seconds elapsed) override;
    void MeasureFrameRate(Seconds elapsed);
    void ProductionTick();
    Routine TextTick();

    // PeriodicWork.cpp
    void EverySecond();
    Routine RecomputeOutputs();
    void EveryFiveSeconds();
    void EveryThirtySeconds();
    void EveryFiveMinutes();

    const ClockWidgets widgets;

    Deadline production{1s}, oneSecond{1s}, fiveSeconds{1.2s}, thirtySeconds{30s}, fiveMinutes{300s}, fpsLabel{1.3s};
    Seconds lastProduction{};

    std::array<Seconds, 60> frameTimes{};
    std::size_t framesMeasured = 0;
};

// Between two steps of heavy work, so that no one frame has to do it all.
inline constexpr Seconds Breather = 0.07s;

}  // namespace orvak
