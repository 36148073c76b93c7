/*
 * Builds the rows of the achievements menu and decides when each may be claimed. TierOne derives a
 * row for each stat of each particle from the producer definitions, while the other tiers are
 * written out by hand. AchievementTable joins them once, in tier order. The rows hold no game
 * state: their callbacks take MM, and a requirement is a function of the claims already made, so
 * the counter alone says which goal comes next.
 */
#include "progression/AchievementTable.h"

#include <fmt/format.h>

#include "expeditions/Corvus.h"
#include "infinity/DCUInfinite.h"
#include "kit/Basics.h"
#include "particles/ProducerDefinition.h"
#include "singularity/PerksSingularity.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {
namespace {

using Rows = std::vector<Achievement>;

// clang-format off
BD EveryFive(int n) { return 5.0 * n + 5; }
// The argument is the number of claims made, so it starts at 0: the first goal is 100, the second
// 200.
BD EveryHundred(int n) { return 100.0 * n + 100; }
// The goals run 100, 300, 900 and so on.
BD Tripling(int n) { return 100 * std::pow(3.0, n); }
// clang-format on

std::string TitleCase(std::string_view words) {
    // Only a letter after a space is raised, so "Spawn rate" becomes "Spawn Rate". The first
    // letter is kept as it is and has to be a capital already.
    std::string title;
    for (const char c : words) title += title.ends_with(' ') ? Capitals({&c, 1})[0] : c;
    return title;
}

// Only a particle's first stat carries the heading, which then stands over its other stats. The
// goal keeps its {} for ShowRow to fill. The lambdas copy particle and stat, since they outlive
// this call, and Counter returns a reference so that a claim can raise the level in place.
Achievement StatRow(Particle particle, int stat) {
    const StatDefinition& definition = DefinitionOf[particle]->Stats[stat];
    return {.Tier = 1,
            .Name = NodeName(fmt::format("{} {}", ParticleName[particle], definition.Title)),
            .Heading = stat == 0 ? ParticleName[particle] : "",
            .Look = {theme::Particles[IndexOf(particle)].Accent, definition.Icon},
            .Goal = "Reach Level {} " + TitleCase(definition.Title),
            .Quantity = [=](MM& mm) { return mm.StatLevel[particle][stat]; },
            .Counter = [=](MM& mm) -> int& { return mm.AchStatLevel[particle][stat]; },
            .Requirement = EveryHundred,
            .Listed = [=](MM& mm) { return mm.UnlockedAllTime[particle]; }};
}

// It goes by the all-time flag, so a Singularity Event doesn't take a waiting claim away.
Achievement UnlockRow(std::string name, std::string_view facility, const Motif& look, bool GameState::*everUnlocked,
                      bool GameState::*claimed) {
    // The facility is filled in here, so this goal has no {} left. Setting Claimed is what makes
    // the row one-time. Quantity, Counter and Requirement stay empty, and calling them would fail,
    // so code must ask IsOneTime first.
    return {.Tier = 3,
            .Name = std::move(name),
            .Look = look,
            .Goal = fmt::format("Unlock {}", facility),
            .MaxClaims = 1,
            .Unlocked = everUnlocked,
            .Claimed = claimed};
}

// clang-format off
Rows TierOne() {
    Rows rows{
        {.Tier = 1, .Name = "cash", .Look = theme::Cash, .Goal = "Generate {} Cash in a Simulation",
         .Quantity = [](MM& mm) { return mm.Cash_Gained.ThisSR; }, .Counter = &MM::AchCashThisRunLevel,
         .Requirement = AchCashThisSRReq, .QuantityDecimals = 2},
        {.Tier = 1, .Name = "player-level", .Look = theme::Experience, .Goal = "Reach Player Level {}",
         .Quantity = &MM::PlayerLevel, .Counter = &MM::AchPlayerLevelLevel, .Requirement = EveryFive},
    };
    // The order of this loop is the order in the menu, and it keeps a particle's stats together
    // under their one heading.
    for (const Particle particle : EveryParticle) {
        for (int stat = 0; stat < StatCount[particle]; ++stat) rows.push_back(StatRow(particle, stat));
    }
    return rows;
}

Rows TierTwo() {
    // A data member pointer can stand for Quantity or Counter, as std::function calls it on the MM
    // it is given. Lambdas that compute a double need the "-> BD", or they wouldn't convert to
    // Requirement's pointer type. Resets ask for 1, 20, 60, 100: the second formula takes over at
    // two claims. Data cubes ask for 1e4, then 1e8, with the sum widened so that it can't overflow
    // an int.
    return {
        {.Tier = 2, .Name = "energy-price", .Look = {theme::Cash.Accent, "sell"}, .Goal = "Reach Level {} Energy Price",
         .Quantity = &MM::EPLevel, .Counter = &MM::AchMEPLevel, .Requirement = EveryHundred},
        {.Tier = 2, .Name = "buyers", .Look = {theme::Cash.Accent, "groups"}, .Goal = "Reach Level {} Buyers",
         .Quantity = &MM::BULevel, .Counter = &MM::AchMBULevel, .Requirement = EveryHundred},
        {.Tier = 2, .Name = "resets", .Look = {theme::Accent, "restart_alt"}, .Goal = "Perform {} Simulation Reset(s)",
         .Quantity = &MM::TotalSRsDone, .Counter = &MM::AchSRsLevel,
         .Requirement = [](int n) -> BD { return n < 2 ? 19.0 * n + 1 : 40.0 * n - 20; }},
        {.Tier = 2, .Name = "data-cubes", .Look = theme::DataCubes, .Goal = "Earn {} Data Cubes",
         .Quantity = &MM::DC_AllTimeEarned, .Counter = &MM::AchDCSpentLevel,
         .Requirement = [](int n) { return BD(1, 4 * (n + std::int64_t{1})); },
         .QuantityDecimals = 2, .RequirementDecimals = 2},
        {.Tier = 2, .Name = "infinity-upgrades", .Look = {theme::Accent, "all_inclusive"},
         .Goal = "Reach {} Infinity Upgrades in a Simulation",
         .Quantity = [](MM& mm) { return mm.DCUI->TotalInfinityUpgrades; }, .Counter = &MM::AchInfUpgsLevel,
         .Requirement = [](int n) -> BD { return 100 * std::pow(double{2.1f}, n); }},  // so that 210 and 441 meet it
        {.Tier = 2, .Name = "tasks", .Look = {theme::TaskTickets.Accent, "task_alt"}, .Goal = "Complete {} Tasks",
         .Quantity = [](MM& mm) { return mm.TSR->TotalCurrentTasks(); }, .Counter = &MM::AchTasksDoneLvl,
         .Requirement = AchTasksCompletedReq, .QuantityDecimals = 2, .RequirementDecimals = 2},
        {.Tier = 2, .Name = "scientists", .Look = theme::Laboratory, .Goal = "Reach {} Scientists in a Simulation",
         .Quantity = &MM::Sci_Amt, .Counter = &MM::AchSciAcqLevel, .Requirement = Tripling, .Listed = &MM::LabPAT},
        {.Tier = 2, .Name = "arch-bots", .Look = theme::Archive, .Goal = "Reach {} Arch-Bots in a Simulation",
         .Quantity = &MM::Archbot_Amt, .Counter = &MM::AchArchBotsAcqLevel, .Requirement = Tripling,
         .Listed = &MM::ArchivePAT},
        {.Tier = 2, .Name = "solutions", .Look = theme::CoT, .Goal = "Reach {} Solutions in a Simulation",
         .Quantity = &MM::Sol_Amt, .Counter = &MM::AchSolAcqLevel,
         .Requirement = [](int n) -> BD { return 500 * std::pow(50.0, n); }, .Listed = &MM::CoTPAT},
        {.Tier = 2, .Name = "rebirthologists", .Look = theme::Institute,
         .Goal = "Reach {} Rebirthologists in a Simulation",
         .Quantity = &MM::Reb_Amt, .Counter = &MM::AchRebAcqLevel, .Requirement = Tripling, .Listed = &MM::InstPAT},
        {.Tier = 2, .Name = "gamma-rank", .Look = theme::GCorp, .Goal = "Reach Gamma Rank {} In the Gamma Corporation",
         .Quantity = &MM::GammaRank, .Counter = &MM::AchGRankLevel, .Requirement = EveryFive, .Listed = &MM::GCorpPAT},
        {.Tier = 2, .Name = "extractions", .Look = theme::Corvus, .Goal = "Perform {} Corvus Extractions",
         .Quantity = [](MM& mm) { return mm.CF->CurrentExtractionsDone(); }, .Counter = &MM::AchExtractionsLevel,
         .Requirement = Tripling, .QuantityDecimals = 2, .RequirementDecimals = 2, .Listed = &MM::CorvusPAT},
        {.Tier = 2, .Name = "emblems", .Look = theme::Tiberius, .Goal = "Have {} Tiberius Emblems on hand",
         .Quantity = &MM::Emb_Amt, .Counter = &MM::AchEmblemsLevel, .Requirement = Tripling, .QuantityDecimals = 2,
         .Listed = &MM::TiberiusPAT},
    };
}

Rows TierThree() {
    // Perks ask for 1, 5, 10, 15. The order of UnlockRow's last two arguments matters: both are
    // flags of the same type, so swapping them would still compile.
    return {
        {.Tier = 3, .Name = "perks", .Look = theme::SingularityCubes, .Goal = "Have {} Active Singularity Perks",
         .Quantity = [](MM& mm) { return mm.PS->TotalPerksOwnedCounter; }, .Counter = &MM::ACHPerksAcqLevel,
         .Requirement = [](int n) -> BD { return n < 2 ? 4.0 * n + 1 : 5.0 * n; },
         .Available = [](MM& mm) { return mm.SingularityPAT || mm.notFirstTimeAchSetup2; }},
        UnlockRow("laboratory", "the Laboratory", theme::Laboratory, &MM::LabPAT, &MM::ACHUnlockLaboratory),
        UnlockRow("archive", "the Archive", theme::Archive, &MM::ArchivePAT, &MM::ACHUnlockArchive),
        UnlockRow("egetuarium", "the Egetuarium", theme::Egetuarium, &MM::EgePAT, &MM::ACHUnlockEgetuarium),
        UnlockRow("city", "the City of Tomorrow", theme::CoT, &MM::CoTPAT, &MM::ACHUnlockCityOfTomorrow),
        UnlockRow("institute", "the Fenix Institute", theme::Institute, &MM::InstPAT, &MM::ACHUnlockInstitute),
        UnlockRow("gcorp", "the Gamma Corporation", theme::GCorp, &MM::GCorpPAT, &MM::ACHUnlockGCorp),
        UnlockRow("corvus", "Corvus", theme::Corvus, &MM::CorvusPAT, &MM::ACHUnlockCorvus),
        UnlockRow("tiberius", "Tiberius", theme::Tiberius, &MM::TiberiusPAT, &MM::ACHUnlockTiberius),
        UnlockRow("ouroboros", "Ouroboros", theme::Ouroboros, &MM::OuroborosPAT, &MM::ACHUnlockOuroboros),
    };
}
// clang-format on

}  // namespace

std::span<const Achievement> AchievementTable() {
    // It is built on the first call rather than at startup, because StatRow reads definitions from
    // other source files, and the language sets no order of initialisation between files.
    static const Rows table = [] {
        Rows rows;
        for (const Rows& tier : {TierOne(), TierTwo(), TierThree()}) rows.insert(rows.end(), tier.begin(), tier.end());
        return rows;
    }();
    // The vector is never changed after this, so pointers to its rows stay good until the program
    // ends.
    return table;
}

// A requirement that has outgrown a double is never met; the order of big numbers would put it below ten.
bool Achievement::IsMet(MM& mm) const {
    // This comes first so that a claimed one-time row, whose facility is still unlocked, counts as
    // done and can't pay twice.
    if (IsMaxed(mm)) return false;
    if (IsOneTime()) return mm.*Unlocked;
    // With two claims made, this is the goal of the third.
    const BD requirement = Requirement(Counter(mm));
    return IsFinite(requirement) && Quantity(mm) >= requirement;
}

// Three more zeros with each claim, five from the 101st, and more again after each later step. The row stops at 200
// claims, though the ladder goes on.
BD AchCashThisSRReq(int claims) {
    // Widened before the multiplication, so a large claim count can't overflow. No claims gives
    // 5e5, one gives 5e8.
    std::int64_t exponent = 5 + std::int64_t{3} * claims;
    constexpr std::pair<std::int64_t, int> Steps[] = {{100, 2},  {138, 5},  {168, 5},  {198, 5},  {248, 10},
                                                      {298, 20}, {348, 30}, {398, 40}, {448, 50}, {498, 60}};
    // Steps add up rather than replace each other, and max keeps those not yet reached at zero. At
    // 101 claims the exponent is 5 + 303 + 2 = 310. From the 138th on, each claim adds 3 + 2 + 5 =
    // 10 zeros.
    for (const auto& [after, zeros] : Steps) exponent += zeros * std::max<std::int64_t>(claims - after, 0);
    return {5, exponent};
}

BD AchTasksCompletedReq(int claims) {
    // One entry for each of the claim counts 0 to 3; a negative count is read as 0.
    constexpr double First[] = {10, 50, 250, 500};
    const double n = claims;
    if (claims < 4) return First[std::max(claims, 0)];
    // Four claims give 1,000 and 94 give 91,000. The next line goes on from 92,000 at 95, in steps
    // of 2,000.
    if (claims < 95) return 1000 * n - 3000;
    if (claims < 100) return 2000 * n - 98'000;
    // The floor is taken before the multiplication, so goals stay whole thousands: 111 claims give
    // 559.405, hence 559,000.
    if (claims < 112) return 1000 * std::floor(1.805 * n * n - 341 * n + 16'171);

    // At 112 claims the loop doesn't run and this is the goal. At 113 it is (630,000 + 11,300) *
    // 1.1 = 705,430.
    double tasks = 630'000;
    // Each goal builds on the last, so there is no shortcut to a later one. The isfinite test ends
    // the loop once the value overflows, after some seven thousand steps at most, however large
    // the count.
    for (int step = 0; step < claims - 112 && std::isfinite(tasks); ++step) tasks = (tasks + 11'300 + 100 * step) * 1.1;
    return tasks;
}

}  // namespace orvak
