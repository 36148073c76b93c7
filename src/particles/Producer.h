#pragma once

#include <array>
#include <optional>

#include "core/Manager.h"
#include "core/ResourceTexts.h"
#include "core/StepMemo.h"
#include "kit/Rows.h"
#include "particles/LineTuning.h"

namespace orvak {

struct BulkBuyWidgets;
struct BuyLine;
struct ProducerDefinition;

struct ProducerWidgets {
    ChipWidgets Resource;
    Node* Sheet = nullptr;
    std::array<UpgradeWidgets, MaxStatCount> Stats;
    Button* EnergyTap = nullptr;  // Alpha's alone: a tap on it gives a little Energy
};

// Named after the particle, and its rows after their stats: "alpha/spawn-rate/buy".
View ParticleSheet(Particle particle, ProducerWidgets& widgets, BulkBuyWidgets& bulk);

// The name of a stat, as on its row.
std::string_view StatTitle(Particle particle, int stat);

struct ProducerTuning {
    std::array<LineTuning, MaxStatCount> Stats;
    double OutputDivider = 1;
};

// Makes one particle's resource, at a rate that follows the stats bought for it with Cash and the bonuses of the rest
// of the station.
class Producer : public Manager {
public:
    Producer(MM& mm, Particle particle, const ProducerWidgets& widgets, const ProducerTuning& tuning);

    // As of the last OutputTick.
    BD OutputPerSec;

    void CheckEverything();
    void OutputTick();
    void TextUpdater(bool force);

    // Brings everything up to date after a level was bought, or a bonus to this particle.
    void UpgBatcher();

    // Without its bonuses, and with them.
    double LevelledValue(int stat) const { return tuning.Stats[stat].ValueAt(mm.StatLevel[particle][stat]); }
    double StatValue(int stat) const;
    const BuyLine& Line(int stat) const { return *lines[stat]; }

private:
    void Start() override;

    BD Price(int stat, int count) const;
    void StatBatcher(int stat, int upCount);
    // The chip in the main screen's resource list, and the particle's sheet: each written while it shows.
    void SetChipTexts();
    void SetSheetTexts();

    const Particle particle;
    const ProducerDefinition& definition;
    const ProducerWidgets widgets;
    const ProducerTuning tuning;
    std::array<const BuyLine*, MaxStatCount> lines{};
    // The divider of all of its prices, a product of every source's: read by each of its lines' prices.
    StepMemo<BD> costReduxCommon;

    ShownRate rate;
};

}  // namespace orvak
