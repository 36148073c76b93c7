#pragma once

#include "core/Manager.h"

namespace orvak {

// Corvus: extractions, the radar and the beacon, and the projects they fund.
class Corvus : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckProjOptions() {}
    double ExtractionsPerOp() const { return 1.5; }
    double CurrentExtractionsDone() const { return mm.ExtractionOps * ExtractionsPerOp(); }
    double SCBonus() const { return 0; }  // percent
    void CheckEverything() {}
    void CorvusTextUpdateTick() {}
    void SetCorvusNotificationDots() {}
    double BResult(int project, int bonus) const { return bonus == 2 || project == 17 ? 1 : 0; }  // divider or percent
    double DCBonus() const { return 0; }
};

}  // namespace orvak
