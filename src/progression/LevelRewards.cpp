/*
 * Holds the constant table of what each reward slot gives and answers lookups in it. Small
 * constexpr makers build the rows, so that a row reads as a slot and its reward, and a
 * static_assert keeps the rows in step with RewardSlots. Callers walk the table through
 * LevelRewards or fetch one reward through RewardOf. The table never changes and lives as long as
 * the program, so references and spans into it stay valid. RewardFeature::Open is the one function
 * here that writes, and it writes to the state it is given.
 */
#include "progression/LevelRewards.h"

#include <algorithm>

namespace orvak {
namespace {

using enum Boost;
using State = GameState;

// The look shared by the unlocks below that don't take a motif from the theme.
constexpr Motif Door{theme::Experience.Accent, "lock_open"};

// clang-format off
constexpr RewardFeature
    EgetuariumMenu {"The Egetuarium", theme::Egetuarium, &State::EgeP, &State::EgePAT},
    StationRows    {"Station infinity upgrades", Door, &State::InfESP, nullptr, false},
    SingularityMenu{"The Singularity", Door, &State::SingularityP, &State::SingularityPAT},
    UltimaRows     {"Ultima infinity upgrades", Door, &State::InfUSP, nullptr, false},
    TalentMenu     {"Talents", Door, &State::TalentsP},
    METree         {"A third talent tree", Door, &State::ME_TalentsP},
    BadgeMenu      {"Badges", Door, &State::CBadgesP},
    ResearchGroup3 {"Research group 3", theme::Research, &State::ResearchGroup3P};

// Multiplying by 1.0 makes the amount a double; the braces would refuse an int parameter there as
// a narrowing conversion.
constexpr Reward Crystals(int amount) { return {Reward::Kind::Crystals, 1.0 * amount}; }
constexpr Reward Tokens(double amount) { return {Reward::Kind::Tokens, amount}; }
constexpr Reward Points(int amount) { return {Reward::Kind::LevelPoints, 1.0 * amount}; }
// Value and Raises keep their defaults, since an unlock is described by its feature alone. The
// reward stores the feature's address, so the feature must be a constant that outlives the table,
// like those above.
constexpr Reward Opens(const RewardFeature& feature) { return {.Is = Reward::Kind::Unlock, .Unlocks = &feature}; }
// The value stays in whole percent: PlusPercent(25, Laboratory) stores 25, not 0.25 or 1.25.
// Whoever reads Value must look at Is first, because Times stores the factor itself.
constexpr Reward PlusPercent(int percent, Boost boost) { return {Reward::Kind::Percent, 1.0 * percent, boost}; }
constexpr Reward Times(double factor, Boost boost) { return {Reward::Kind::Factor, factor, boost}; }
// The addend is in the unit of what it raises: Plus(10, ProjectStages) means ten more stages,
// Plus(0.01, LoopTech0) a hundredth more on an exponent.
constexpr Reward Plus(double addend, Boost boost) { return {Reward::Kind::Addend, addend, boost}; }
// clang-format on

constexpr Reward Withdrawn(Reward reward) {
    // The row stays in the table with its flag off, so that RewardOf still finds the slot and the
    // check against RewardSlots still holds.
    reward.Offered = false;
    return reward;
}

// A slot is a level and, for a further reward of the same level, a number: {30} gives 65 crystals
// and {30, 2} gives 25 percent for Laboratory. Claims are looked up by slot, so giving a slot to
// another reward would make an old claim count for the new one. To take a reward out of play, wrap
// it in Withdrawn and leave its row. Numbers needn't start at the bare level: level 200 begins
// with {200, 2}.
constexpr LevelReward Table[] = {
    {{5}, Crystals(20)},
    {{6}, Crystals(25)},
    {{8}, Tokens(8)},
    {{8, 2}, Opens(EgetuariumMenu)},
    {{9}, Crystals(30)},
    {{10}, Crystals(35)},
    {{12}, Crystals(40)},
    {{14}, Crystals(45)},
    {{16}, Crystals(50)},
    {{18}, Tokens(18)},
    {{18, 2}, Opens(StationRows)},
    {{20}, Crystals(55)},
    {{22}, Opens(SingularityMenu)},
    {{24}, Crystals(60)},
    {{26}, Crystals(65)},
    {{28}, Tokens(20)},
    {{30}, Crystals(65)},
    {{30, 2}, PlusPercent(25, Laboratory)},
    {{32}, Crystals(70)},
    {{34}, Crystals(75)},
    {{34, 2}, PlusPercent(25, Egetuarium)},
    {{36}, Crystals(80)},
    {{36, 2}, Opens(UltimaRows)},
    {{38}, Tokens(25)},
    {{38, 2}, PlusPercent(25, CoT)},
    {{40}, Crystals(90)},
    {{40, 2}, PlusPercent(50, GPoints)},
    {{42}, Crystals(100)},
    {{44}, Crystals(110)},
    {{45}, PlusPercent(15, SingularityCubes)},
    {{46}, Crystals(120)},
    {{48}, Tokens(30)},
    {{50}, Opens(TalentMenu)},
    {{52}, Crystals(300)},
    {{54}, Points(1)},
    {{56}, Tokens(300)},
    {{58}, Points(2)},
    {{60}, PlusPercent(100, GPoints)},
    {{60, 2}, PlusPercent(5, SingularityCubes)},
    {{62}, Crystals(400)},
    {{64}, Points(1)},
    {{66}, Tokens(400)},
    {{68}, Points(2)},
    {{70}, PlusPercent(20, SingularityCubes)},
    {{72}, Crystals(500)},
    {{74}, Points(1)},
    {{76}, Tokens(500)},
    {{78}, Points(2)},
    {{80}, PlusPercent(100, GPoints)},
    {{82}, Crystals(600)},
    {{84}, Points(1)},
    {{86}, Tokens(600)},
    {{88}, Points(2)},
    {{90}, PlusPercent(20, SingularityCubes)},
    {{92}, Crystals(700)},
    {{92, 2}, PlusPercent(25, Extractions)},
    {{94}, Points(1)},
    {{96}, Tokens(700)},
    {{98}, Points(2)},
    {{100}, PlusPercent(100, GPoints)},
    {{100, 2}, PlusPercent(30, SingularityCubes)},
    {{100, 3}, Crystals(1000)},
    {{100, 4}, Points(3)},
    {{100, 5}, Withdrawn({})},
    {{105}, Crystals(500)},
    {{110}, Points(1)},
    {{110, 2}, PlusPercent(100, Helion)},
    {{113}, Plus(1, BaseEmblems)},
    {{115}, PlusPercent(30, SingularityCubes)},
    {{120}, Crystals(500)},
    {{120, 2}, PlusPercent(30, SingularityCubes)},
    {{125}, Points(1)},
    {{125, 2}, PlusPercent(100, Helion)},
    {{130}, PlusPercent(100, GPoints)},
    {{135}, Crystals(500)},
    {{140}, Points(1)},
    {{145}, PlusPercent(150, Helion)},
    {{150}, PlusPercent(200, Ixion)},
    {{150, 2}, Withdrawn({})},
    {{155}, Tokens(155)},
    {{160}, Points(1)},
    {{165}, Crystals(650)},
    {{165, 2}, PlusPercent(25, Extractions)},
    {{170}, Tokens(170)},
    {{170, 2}, Plus(10, ProjectStages)},
    {{175}, Points(1)},
    {{175, 2}, PlusPercent(50, Emblems)},
    {{180}, Crystals(800)},
    {{185}, Tokens(185)},
    {{185, 2}, PlusPercent(50, Emblems)},
    {{190}, Points(1)},
    {{195}, Crystals(950)},
    {{199}, PlusPercent(30, Emblems)},
    {{200, 2}, PlusPercent(10, SingularityCubes)},
    {{200, 3}, Points(2)},
    {{200, 4}, Withdrawn(Crystals(500))},
    {{200, 5}, Withdrawn(Opens(METree))},
    {{210}, Tokens(210)},
    {{220}, Points(2)},
    {{230}, Crystals(999)},
    {{230, 2}, PlusPercent(10, Extractions)},
    {{235}, PlusPercent(25, Emblems)},
    {{240}, Tokens(240)},
    {{250}, Points(2)},
    {{260}, Crystals(999)},
    {{270}, Tokens(270)},
    {{280}, Points(2)},
    {{290}, Crystals(999)},
    {{300}, PlusPercent(40, DataCubes)},
    {{300, 2}, PlusPercent(30, SingularityCubes)},
    {{300, 3}, Points(10)},
    {{300, 4}, Tokens(300)},
    {{300, 5}, Crystals(3000)},
    {{300, 6}, Opens(BadgeMenu)},
    {{300, 7}, Opens(ResearchGroup3)},
    {{310}, Tokens(310)},
    {{320}, Points(5)},
    {{330}, Crystals(1111)},
    {{340}, Tokens(340)},
    {{350}, Points(5)},
    {{360}, Crystals(1111)},
    {{370}, Tokens(370)},
    {{380}, Points(5)},
    {{390}, Crystals(1111)},
    {{400}, PlusPercent(500, DataCubes)},
    {{400, 2}, Plus(5, GpInterval)},
    {{400, 3}, Points(15)},
    {{400, 4}, Tokens(400)},
    {{400, 5}, Crystals(3000)},
    {{410}, Times(2, GPoints)},
    {{420}, Tokens(420)},
    {{430}, Times(1.5, Laboratory)},
    {{440}, Points(5)},
    {{450}, Crystals(1111)},
    {{460}, Times(2, GPoints)},
    {{470}, Tokens(470)},
    {{480}, Times(3, Emblems)},
    {{490}, Times(3, Delta)},
    {{500}, Times(1.5, DataCubes)},
    {{500, 2}, Times(1.5, AllParticles)},
    {{500, 3}, Times(1.05, SingularityCubes)},
    {{500, 4}, Points(10)},
    {{500, 5}, Crystals(3000)},
    {{510}, Times(2.25, GPoints)},
    {{520}, Tokens(520)},
    {{530}, Tokens(530)},
    {{540}, Times(1.2, SingularityCubes)},
    {{550}, Points(5)},
    {{560}, Tokens(560)},
    {{570}, Tokens(570)},
    {{580}, Times(1.5, CoT)},
    {{590}, Times(3, Delta)},
    {{600}, Times(1.6, DataCubes)},
    {{600, 2}, Times(1.3, AllParticles)},
    {{600, 3}, Times(1.05, SingularityCubes)},
    {{600, 4}, Points(10)},
    {{600, 5}, Crystals(3000)},
    {{610}, Times(2, GPoints)},
    {{620}, Tokens(620)},
    {{630}, Plus(0.01, LoopTech0)},
    {{640}, Tokens(640)},
    {{650}, Points(5)},
    {{660}, Tokens(660)},
    {{670}, Times(2, GPoints)},
    {{680}, Tokens(680)},
    {{690}, Times(2, Delta)},
    {{700}, Times(1.7, DataCubes)},
    {{700, 2}, Times(1.35, AllParticles)},
    {{700, 3}, Times(1.2, SingularityCubes)},
    {{700, 4}, Points(10)},
    {{700, 5}, Crystals(3000)},
    {{710}, Times(3, GPoints)},
    {{720}, Tokens(720)},
    {{730}, Plus(0.01, LoopTech0)},
    {{740}, Tokens(740)},
    {{750}, Points(5)},
    {{760}, Tokens(760)},
    {{770}, Times(3, GPoints)},
    {{780}, Tokens(780)},
    {{790}, Times(3, Delta)},
    {{800}, Times(1.8, DataCubes)},
    {{800, 2}, Times(1.4, AllParticles)},
    {{800, 3}, Times(1.2, SingularityCubes)},
    {{800, 4}, Points(10)},
    {{800, 5}, Crystals(3000)},
};

// Compares the two lists slot by slot, so a row that is missing, added or out of order stops the
// build. It looks at the slots alone; a wrong amount passes.
static_assert(std::ranges::equal(Table, RewardSlots, {}, &LevelReward::Slot));

}  // namespace

// Sets flags and never clears them, so opening a feature twice does no more than opening it once.
// The all-time flag is optional: the station rows, for one, have none.
void RewardFeature::Open(GameState& state) const {
    state.*Flag = true;
    if (AllTimeFlag) state.*AllTimeFlag = true;
}

// Withdrawn rows are included, so a caller that draws boxes must check Offered itself.
std::span<const LevelReward> LevelRewards() {
    return Table;
}

// Searches from the top for an exact match of level and number. The slot must be one of
// RewardSlots, and the static_assert above ensures that each of those has a row. A withdrawn
// reward is returned like any other.
const Reward& RewardOf(RewardSlot slot) {
    const auto* row = std::ranges::find(Table, slot, &LevelReward::Slot);
    assert(row != std::end(Table));
    return row->Gives;
}

}  // namespace orvak
