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
    // A project's first or second bonus, neutral by its kind: a percent or a flat addition 0, a divider 1, and project
    // 9's percent, which has a divider's floor, 1 as well.
    double BResult(int project, int bonus) const {
        const bool flat = (project == 8 && bonus == 2) || (project == 18 && bonus == 1);
        const bool dividerFirst = project == 9 || project == 17;
        const bool divider = bonus == (dividerFirst ? 1 : 2) && !flat;
        return divider || (project == 9 && bonus == 2) ? 1 : 0;
    }
    double DCBonus() const { return 0; }
    double GPBonus() const { return 0; }  // percent more G-Points, from the extractions
};

}  // namespace orvak
