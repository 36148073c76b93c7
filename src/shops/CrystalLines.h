#pragma once

#include <optional>
#include <string_view>

#include "core/Family.h"
#include "core/Particle.h"
#include "core/state/CrystalShopState.h"

namespace orvak {

struct MM;

// The crystal shop's four tabs.
enum class CrystalTab { Output, Cost, Special, OneTimer };

// The 42 levelled lines, in the order of their tabs: twelve output lines (all particles, the energy price, each
// particle), twelve cost lines in the same order, and the eighteen special lines.
enum class CrystalLineName {
    Out_AP,
    Out_EP,
    Out_A,
    Out_B,
    Out_C,
    Out_D,
    Out_E,
    Out_F,
    Out_G,
    Out_H,
    Out_I,
    Out_J,
    Cost_AP,
    Cost_EP,
    Cost_A,
    Cost_B,
    Cost_C,
    Cost_D,
    Cost_E,
    Cost_F,
    Cost_G,
    Cost_H,
    Cost_I,
    Cost_J,
    S_DC,        // Data Cube gain
    S_Sci,       // scientists a laboratory level
    S_Art,       // artifacts
    S_ArchBot,   // arch-bots an archive level
    S_Sol,       // solutions
    S_Rebirth,   // rebirthologists an institute level
    S_GP,        // G-Points
    S_EXT,       // extractions
    S_Rsch,      // research
    S_DCM,       // Data Cube milestones
    S_SC,        // Singularity Cubes
    S_BU,        // buyers
    S_Emblem,    // emblems
    S_InfAmp,    // the infinity upgrades' multiplier
    S_InfMulti,  // the infinity multipliers' top level
    S_LP,        // level points
    S_EM,        // emblem milestones
    S_TK,        // tokens
};

template <class T>
using PerCrystalLine = Numbered<T, CrystalLineName::Out_AP, CrystalLineName::S_TK>;

constexpr CrystalLineName OutLine(Particle particle) {
    return static_cast<CrystalLineName>(static_cast<int>(CrystalLineName::Out_A) + static_cast<int>(particle));
}
constexpr CrystalLineName CostLine(Particle particle) {
    return static_cast<CrystalLineName>(static_cast<int>(CrystalLineName::Cost_A) + static_cast<int>(particle));
}

// The 42 one-time boosts (OTB): twenty for the station, one for each particle, nine duo bundles of neighbouring
// particles and three trio bundles.
enum class OneTimer {
    OTB_EP,
    OTB_BU,
    OTB_AP,
    OTB_DC,
    OTB_Lab,
    OTB_Ege,
    OTB_Arch,
    OTB_COT,
    OTB_FInst,
    OTB_SC,
    OTB_GC,
    OTB_CF,
    OTB_TO,
    OTB_LV,
    OTB_TM,
    OTB_IU,
    OTB_IM,
    OTB_TY,
    OTB_CDC,
    OTB_CSC,
    OTB_A,
    OTB_B,
    OTB_C,
    OTB_D,
    OTB_E,
    OTB_F,
    OTB_G,
    OTB_H,
    OTB_I,
    OTB_J,
    OTB_AB,
    OTB_BC,
    OTB_CD,
    OTB_DE,
    OTB_EF,
    OTB_FG,
    OTB_GH,
    OTB_HI,
    OTB_IJ,
    OTB_ABC,
    OTB_DEF,
    OTB_GHI,
};

template <class T>
using PerOneTimer = Numbered<T, OneTimer::OTB_EP, OneTimer::OTB_GHI>;

constexpr OneTimer ParticleBoost(Particle particle) {
    return static_cast<OneTimer>(static_cast<int>(OneTimer::OTB_A) + static_cast<int>(particle));
}
// The duo bundle of a particle and the next.
constexpr OneTimer DuoBundle(Particle first) {
    return static_cast<OneTimer>(static_cast<int>(OneTimer::OTB_AB) + static_cast<int>(first));
}

// The balance numbers of the shop; the prices and the caps other than the cost lines' are the shop's own.
struct CrystalShopTuning {
    int OutputAPBonus = 1;         // percent of every particle's output a level of the all-particles line
    int OutputParticlesBonus = 1;  // percent a level of the energy-price line and of each particle's line
    int CostUpgMax = 1;            // the cap of every cost line
    int S_DataCubeBonus = 1;       // percent of Data Cube gain a level
    int S_EgeBonus = 1;            // percent of artifacts a level
    // What the one-time boosts give, in percent.
    int OTParticleOutBonus = 1;  // each particle's boost, and all particles'
    int OTBuyersBonus = 1;
    int OTDCBonus = 1;
    int OTSCBonus = 1;
};

// Where a line keeps its level or a boost its flag: a field of its own, or a particle's member of a family.
template <class T>
struct UpgradeField {
    T CrystalUpgradeState::*Field = nullptr;
    PerParticle<T> CrystalUpgradeState::*Particles = nullptr;
    Numbered<T, Particle::Alpha, Particle::Ixion> CrystalUpgradeState::*Duos = nullptr;
    Particle Member = Particle::Alpha;

    T& In(CrystalUpgradeState& state) const {
        if (Field) return state.*Field;
        if (Particles) return (state.*Particles)[Member];
        return (state.*Duos)[Member];
    }
    const T& In(const CrystalUpgradeState& state) const { return In(const_cast<CrystalUpgradeState&>(state)); }
};

// What level k of a line costs: Start + Step × k crystals. Two special lines rise; the others stay flat.
struct CrystalPrice {
    int Start = 0;
    int Step = 0;
};

// How a line's level becomes its bonus, L being the level.
enum class CrystalBonusForm {
    PercentEach,           // L × PerLevel percent
    AddedEach,             // L × PerLevel, added to a count: staff a level, top levels, level points
    Compounding,           // a divider of PerLevel^L
    CompoundingPlusLevel,  // a divider of PerLevel^L + L
    SinglePercentEach,     // L × PerLevel percent, worked out in single precision
    SingleFactor,          // the factor 1 + L / 100, worked out in single precision
};

struct CrystalBonusRule {
    CrystalBonusForm Form = CrystalBonusForm::PercentEach;
    double PerLevel = 0;
};

// What a purchase works out again before the shop's screens are refreshed.
enum class CrystalFollowUp {
    None,
    SubMenuAccess,     // the output lines: 100 output levels open the other tabs
    Research,          // the research bonuses
    DCMilestones,      // the Data Cube milestones' bonuses
    InfinityUpgrades,  // the infinity upgrades' total
    BuyersMilestones,  // with Data Cube milestone 29, its tier of milestones, which reads the buyers
    EmblemMilestones,  // the emblem milestones, then the research and Data Cube milestones that read them
    Bundles,           // a particle boost or duo bundle can open a bundle
};

// One levelled line: its tab and row code, its level, cap and price, what it gives and when it is offered.
struct CrystalLine {
    CrystalTab Tab;
    std::string_view Code;  // the row code of the screens: AP, EP, A … J, DC, Sci …
    UpgradeField<int> Level;
    int Cap = 0;
    CrystalPrice Price;
    // The price a level counts for when the spent statistic of an old save is rebuilt; none for a line that rebuild
    // leaves out. Older saves rely on these.
    std::optional<CrystalPrice> OlderPrice;
    CrystalBonusRule Bonus;
    // Whether the row is offered; the purchase itself doesn't ask.
    bool (*Opens)(const MM& mm) = nullptr;
    CrystalFollowUp FollowUp = CrystalFollowUp::None;
};

// How a boost's value follows from the shop.
enum class OneTimerForm {
    Fixed,               // Value while owned
    PerCostLevel,        // Value × the cost levels bought, while owned
    SinglePerCostLevel,  // the same in single precision
};

// One boost: its flag, price, tier and lock, and what it gives while owned.
struct OneTimerRow {
    std::string_view Code;  // the row code of the screens: EP, BU … A … J, AB … IJ, ABC, DEF, GHI
    UpgradeField<bool> Flag;
    int Price = 0;
    int OlderPrice = 0;  // in the spent statistic's rebuild, as Price for CrystalLine
    int Tier = 1;        // 1 the station's, 2 a particle's, 3 the duos, 4 the trios
    bool (*Opens)(const MM& mm) = nullptr;
    OneTimerForm Form = OneTimerForm::Fixed;
    double Value = 0;     // what it gives while owned, in percent for most
    int CostDivider = 1;  // what it divides a cost by while owned: the energy price's and the particles'
    CrystalFollowUp FollowUp = CrystalFollowUp::None;
};

PerCrystalLine<CrystalLine> CrystalLines(const CrystalShopTuning& tuning);
PerOneTimer<OneTimerRow> OneTimerRows(const CrystalShopTuning& tuning);

// The price of n levels of a rising series from a level, n at most the levels left to the cap: the sum of
// StartCost + Multi × k over the levels k bought, in whole crystals.
int CrystalScalingCost(int level, int maxLvl, int startCost, int multi, int bb);

// What the first `levels` levels of a line cost together.
long long SeriesTotal(const CrystalPrice& price, int levels);

}  // namespace orvak
