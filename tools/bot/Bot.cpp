#include "Bot.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <numeric>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "Limits.h"
#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/CoT.h"
#include "facilities/Egetuarium.h"
#include "facilities/Laboratory.h"
#include "facilities/Research.h"
#include "gcorp/GCorp.h"
#include "infinity/DCUInfinite.h"
#include "kit/Basics.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTable.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "shops/CrystalLooks.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "singularity/ItemTable.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SCMilestones.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"
#include "singularity/SingularityItemHandler.h"
#include "tasks/EnterPasswordTask.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "tasks/TimeSkips.h"
#include "tuning/Unlocks.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// A purchase that costs less than this much of the income is bought at once.
constexpr Seconds Cheap = 60s;
// A research is weighed against the levels once it costs less than this much income on top of the Cash at hand.
constexpr Seconds ResearchHorizon = 600s;
// A reset is worth it once the milestones that it buys raise the income by this much.
constexpr double ResetGain = 1.4;
// How often it asks itself whether to reset.
constexpr Seconds ResetLookEvery = 30s;
// A run that hasn't regained the last one's income in this much play is weighed for a reset all the same: a boost that
// ran out, or a purchase the last run had made, can keep it below for good.
constexpr Seconds RegainPatience = 2h;
// Late in a universe a reset's first income is far below what a long run has built, however many Data Cubes it pays.
// A run whose Data Cubes a second, counted from its start and over the time away too, have fallen this far below their
// best is reset all the same: waiting longer pays fewer cubes for the time.
constexpr double CubeRateFall = 0.8;
constexpr Seconds CubesPatience = 20min;
// From the Singularity on, a run takes hours to build, and one reset this near the end of a visit would spend the
// hours away at a new run's first income: the reset waits for the next visit, whose first look is taken at once. Before
// it, a run is reset whenever the reset pays, as the tutorial has taught.
constexpr Seconds LeaveRunAlone = 5min;
// A run whose Data Cubes are within this factor of the next event's goal is left to reach it rather than reset.
constexpr double NearTheEvent = 1000;
// The visit's first look waits until the time away is paid and the run's figures have caught up with it.
constexpr Seconds ArrivalSettles = 30s;
// Energy is sold at least this often, for its experience too.
constexpr Seconds SaleEvery = 5s;
// A facility's later line outlasts resets: once its cover costs under this much of its resource's income, the
// resource is saved for it.
constexpr Seconds SaveForCover = 300s;
// How soon an artifact level bought with Energy must pay back what the Energy would have sold for.
constexpr Seconds ArtifactPayback = 600s;
constexpr int DCTradeShare = 4;
// A tooltip opened this often without a purchase leaves the tree alone for a while.
constexpr int PerkPatience = 4;
constexpr std::string_view PerkNodes = "perks/pad/tree/";
// How often the trace tells the income.
constexpr Seconds IncomeLineEvery = 60s;

// Whatever stands between the player and the game, and the button that clears it.
constexpr std::string_view Dialogs[] = {
    "news/continue",           "warning/continue",
    "welcome/continue",        "gains/continue",
    "tutorial/sell",           "tutorial/continue",
    "level-up/close",          "post-reset/continue",
    "damaged-save/continue",   "post-singularity/continue",
    "perks-refunded/ok",       "hauler-starting-dirt/continue",
    "hauler-offline/continue", "gift/cancel",
    "timeskip-gift/cancel",
};

constexpr std::string_view ParticleAutomations = "automation/particles/";

// The switch of an automation row of the particles' tab.
std::string SwitchOf(AutoRow row) {
    const int particle = static_cast<int>(row) - static_cast<int>(AutoRow::Alpha);
    std::string name = row == AutoRow::Sales    ? "sales"
                       : row == AutoRow::Market ? "market"
                                                : std::string(ParticleName[EveryParticle[particle]]);
    std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return std::string(ParticleAutomations) + name + "/settings/switch";
}

// Whether the row whose buy button this is has been bought.
bool Owns(const MM& mm, std::string_view buy) {
    for (AutoRow row = AutoRow::Sales; row <= AutoRow::Juno; row = static_cast<AutoRow>(static_cast<int>(row) + 1)) {
        const std::string settings = SwitchOf(row);
        if (buy.substr(0, buy.rfind('/')) == settings.substr(0, settings.find("/settings"))) return mm.AutoLvl[row] > 0;
    }
    return true;
}

// A locked particle's levels earn nothing.
bool ParticleIsUnlocked(const MM& mm, const BuyLine& line) {
    for (const Particle particle : EveryParticle) {
        for (int stat = 0; stat < StatCount[particle]; ++stat)
            if (mm.Producers[particle]->Line(stat).Button == line.Button) return mm.Unlocked[particle];
    }
    return true;
}

// Which particle's levels a line buys, if any.
std::optional<Particle> ParticleOf(const MM& mm, const BuyLine& line) {
    for (const Particle particle : EveryParticle) {
        for (int stat = 0; stat < StatCount[particle]; ++stat)
            if (mm.Producers[particle]->Line(stat).Button == line.Button) return particle;
    }
    return {};
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Whether a facility's line can be bought: its facility unlocked, and the line's own cover lifted.
bool IsOpen(const MM& mm, std::string_view buy) {
    if (buy.starts_with("city/")) {
        for (const Particle particle : CityInvestments)
            if (buy.starts_with(fmt::format("city/{}-", NodeName(ParticleName[particle]))))
                return mm.CoTP && mm.CoT->Shown(particle);
        return false;
    }
    const bool facility = buy.starts_with("lab/") ? mm.LabP : buy.starts_with("archive/") && mm.ArchiveP;
    if (Contains(buy, "/equipment/")) return facility && mm.EquipP;
    if (Contains(buy, "/morale/")) return facility && mm.MoraleP;
    if (Contains(buy, "/trinkets/")) return facility && mm.TrinketsP;
    if (Contains(buy, "/outposts/")) return facility && mm.OutpostP;
    return facility;
}

std::vector<bool> Flags(auto family) {
    return std::vector<bool>(family.begin(), family.end());
}

}  // namespace

Bot::Bot(Session& session, std::FILE* out, bool trace, bool allAutomations)
    : session(session), out(out), trace(trace), allAutomations(allAutomations), layers(out) {
    unlocked = Flags(mm().Unlocked);
    milestones = Flags(mm().DCUP);
    researches = Flags(mm().AUP);
    owned = Owned();
    levelsSeen = mm().StatLevel;
    level = mm().PlayerLevel;
    resets = mm().TotalSRsDone;
    events = mm().TotalSEsDone;
    perksSeen = mm().PS->TotalPerksOwnedCounter;
    itemsSeen = mm().SIHandler->ClaimedCount();
}

void Bot::StartVisit(Seconds length) {
    visitEnds = session.Played() + length;
    arrivalLook = session.Played() + ArrivalSettles;
}

void Bot::Play(Seconds length) {
    const Seconds end = session.Played() + length;
    while (session.Played() < end) {
        session.Pass(Session::Step);
        Notice();
        NoticePressedLevels();
        if (trace && session.Played() >= nextIncomeLine) {
            fmt::print(stderr, "{:.0f}\tincome {:.4g}, the Lab +{:.3g} %, {:.3g} Goo\n", session.Played().count(),
                       Income(), mm().Lab->LabBonusToEnergy().ToDouble(), mm().B_Amt().ToDouble());
            nextIncomeLine += IncomeLineEvery;
        }
        const auto tap = NextTap();
        if (!tap || tap->empty()) continue;
        if (trace) fmt::print(stderr, "{:.1f}\ttap {}\n", session.Played().count(), *tap);
        const int ownedBefore = owned;
        const auto firstUse = layers.FirstUse(*tap);
        std::optional<GameState> before;
        if (firstUse) before = mm().State();
        const int crystalsBefore = mm().Premium;
        const double tokensBefore = mm().Tokens;
        const int presentsBefore = mm().totalPresentsClaimed;
        *tap == BackKey ? session.GetInput().Back() : session.Tap(*tap);
        if (Paid* paid = PaidByTheHunt(*tap)) {
            paid->Crystals += mm().Premium - crystalsBefore;
            paid->Tokens += mm().Tokens - tokensBefore;
            paid->Presents += mm().totalPresentsClaimed - presentsBefore;
        }
        if (!tappedStep.empty()) session.Ways().CheckArrived(std::exchange(tappedStep, {}));
        Notice();
        if (firstUse && owned > ownedBefore) WeighFirstUse(*firstUse, *before);
        if (owned > ownedBefore && tappedTarget == familyGoal.first) nextFamily = familyGoal.second;
        // A purchase that the game refused is left alone for a while.
        if (!tappedTarget.empty() && owned == ownedBefore && tappedTarget.ends_with("/buy"))
            givenUp[tappedTarget] = session.Played() + GiveUpFor;
        tappedTarget.clear();
    }
    longestWait = std::max(longestWait, session.Played() - lastPurchase);
}

void Bot::ClearTheWay() {
    for (Seconds waited{}; waited < 120s; waited += Session::Step) {
        const std::optional<std::string> tap = Dialog();
        if (!tap) return;
        if (!tap->empty()) session.Tap(*tap);
        session.Pass(Session::Step);
    }
}

// Both sides as a load works them out, since the outputs that a purchase raises reach the market only at their next
// tick, by when the bot has bought more.
void Bot::WeighFirstUse(std::size_t layer, const GameState& before) {
    const std::optional<Layers::Reading> was = layers.Watched(layer, appraiser.Settled(before));
    const std::optional<Layers::Reading> is =
        was ? layers.Watched(layer, appraiser.Settled(mm().State())) : std::nullopt;
    layers.Used(layer, session.Clock(), was.value_or(Layers::Reading{}), is.value_or(Layers::Reading{}));
}

// A particle whose automation the bot has bought and switched on is levelled by it between the bot's taps, often
// before the bot would tap a level of its own: the first levels it presses that set the particle producing are its
// first use, weighed from the levels it had just before. (Its first presses may raise a stat that makes nothing
// while another is at none.) A tap's levels, counted already, are only noted.
void Bot::NoticePressedLevels() {
    const PerStat<int>& now = mm().StatLevel;
    for (const Particle particle : EveryParticle) {
        const auto& was = levelsSeen[particle];
        if (now[particle] == was) continue;
        const bool rose = std::ranges::any_of(std::views::iota(0, StatCount[particle]),
                                              [&](int stat) { return now[particle][stat] > was[stat]; });
        const auto layer = layers.FirstUse("main/" + NodeName(ParticleName[particle]));
        const auto producing = [&] {
            const std::optional<Layers::Reading> reading = layers.Watched(*layer, appraiser.Settled(mm().State()));
            return !reading || reading->front() > 0;
        };
        if (rose && layer && producing()) {
            GameState before(mm().State());
            before.StatLevel[particle] = was;
            WeighFirstUse(*layer, before);
        }
        levelsSeen[particle] = now[particle];
    }
}

Seconds Bot::TakeLongestWait() {
    const Seconds longest = std::max(longestWait, session.Played() - lastPurchase);
    longestWaitInAll = std::max(longestWaitInAll, longest);
    longestWait = {};
    return longest;
}

void Bot::Print(const std::string& event) const {
    fmt::print(out, "{:.0f}\t{}\n", session.Clock().count(), event);
    std::fflush(out);
}

// What the player would see change: each milestone of a game is printed once, when it is first reached. A research
// done again after a reset is no new one.
void Bot::Notice() {
    MM& state = mm();
    if (const int now = Owned(); now != owned) {
        if (now > owned && !bought) Print("first purchase"), bought = true;
        if (now > owned) {
            longestWait = std::max(longestWait, session.Played() - lastPurchase);
            lastPurchase = session.Played();
            if (trace) fmt::print(stderr, "{:.1f}\tpurchase\n", lastPurchase.count());
        }
        owned = now;
    }
    layers.Notice(state, session.Clock(), session.Played());
    for (; level < state.PlayerLevel; ++level) Print(fmt::format("level {}", level + 1));
    level = state.PlayerLevel;
    for (const Particle particle : EveryParticle) {
        if (state.Unlocked[particle] && !unlocked[IndexOf(particle)])
            Print(fmt::format("unlock {}", ParticleName[particle])), unlocked[IndexOf(particle)] = true;
    }
    NoticeClosedLanes();
    NoticeCruise();
    // A new universe starts from nothing: its resets are weighed against its own income, not the last run's.
    for (; events < state.TotalSEsDone; ++events) {
        Print(fmt::format("singularity {}", events + 1));
        if (state.respecPerks && !respecced)
            Print(fmt::format("perks respecced at the event, {} bought back", state.PS->TotalPerksOwnedCounter)),
                respecced = true;
        previousRunIncome = 0, lastResetCubes = BD(0), regained = false, milestonesToBuy.clear();
        eventAt = lastResetAt = session.Played(), universeEarns = universePays = false;
        lastResetClock = session.Clock(), bestCubeRate = 0;
    }
    if (!universeEarns && Income() >= eventIncome)
        Print(fmt::format("universe {} back at the last income, {:.0f} s after the event", events,
                          (session.Played() - eventAt).count())),
            universeEarns = true;
    if (!universePays && state.RS->DCToGain() >= eventCubes)
        Print(
            fmt::format("universe {} back at the last run's Data Cubes, {:.0f} s after the event, in a run of {:.0f} s "
                        "(that run {:.0f} s)",
                        events, (session.Played() - eventAt).count(), (session.Played() - lastResetAt).count(),
                        eventRunLength.count())),
            universePays = true;
    if (const int perks = state.PS->TotalPerksOwnedCounter; perks != perksSeen) {
        if (perks > perksSeen)
            Print(fmt::format("perk {}{}", perks, tooltipFor ? " " + std::string(RowOf(*tooltipFor).Code) : ""));
        perksSeen = perks, perkTries = 0, tooltipFor.reset();
    }
    for (const int claimed = state.SIHandler->ClaimedCount(); itemsSeen < claimed;)
        Print(fmt::format("item {}", ++itemsSeen));
    for (; resets < state.TotalSRsDone; ++resets)
        Print(fmt::format("reset {}", resets + 1)), regained = false, firstGoo.reset(), doubled = false,
                                                    lastResetAt = session.Played(), lastResetClock = session.Clock(),
                                                    bestCubeRate = 0;
    if (!firstGoo && state.B_Amt() > 0) firstGoo = session.Played();
    if (trace && firstGoo && !doubled && state.Lab->LabBonusToEnergy() >= 100) {
        doubled = true;
        fmt::print(stderr, "{:.0f}\tthe Lab doubles Alpha's income, {:.0f} s after the run's first Goo\n",
                   session.Played().count(), (session.Played() - *firstGoo).count());
    }
    if (trace && resets > 0 && !regained && Income() >= previousRunIncome) {
        regained = true;
        fmt::print(stderr, "{:.0f}\tback at the last run's {:.3g} Cash a second\n", session.Played().count(),
                   previousRunIncome);
    }
    const auto owns = [&](auto& family, std::vector<bool>& seen, std::string_view name, int first) {
        for (std::size_t n = 0; n < seen.size(); ++n) {
            const bool has = family.Members[n];
            if (has && !seen[n]) Print(fmt::format("{} {}", name, n + first)), seen[n] = true;
        }
    };
    if (state.LabP && !lab) Print("unlock Laboratory"), lab = true;
    if (state.ArchiveP && !archive) Print("unlock Archive"), archive = true;
    if (state.EgeP && !egetuarium) Print("unlock Egetuarium"), egetuarium = true;
    if (state.GCorpP && !gcorp) Print("unlock Gamma Corporation"), gcorp = true;
    NoticeGPoints();
    NoticeLoadouts();
    if (!dumped && state.SD->TotalSCDumped() > 0)
        Print(fmt::format("first dump, {:.3g} cubes", state.SD->TotalSCDumped().ToDouble())), dumped = true;
    if (state.ArtL[Particle::Alpha] + state.ArtL[Particle::Beta] > 0 && !artifacts)
        Print("first artifacts"), artifacts = true;
    if (state.EgeAPTradesLevel > 0 && !trades) Print("first trade"), trades = true;
    if (state.EgeDCTradesLevel > 0 && !dcTrades) Print("first Data Cube trade"), dcTrades = true;
    if (state.CoTP && !city) Print("unlock City"), city = true;
    if (state.Sol_Amt > 0 && !solutions) Print("first Solutions"), solutions = true;
    if (state.IUDCInfP && !infinityTab) Print("unlock infinity upgrades"), infinityTab = true;
    if (state.OuroborosP && !ouroboros) Print("unlock Ouroboros"), ouroboros = true;
    if (state.SharesBought > 0 && !shares) Print("first share"), shares = true;
    if (state.LevelPointsSpent > 0 && !talents) Print("first talent"), talents = true;
    if (state.OLT->TotalLevel() > 0 && !loopTechs) Print("first loop tech"), loopTechs = true;
    if (const int levels = state.DCUI->BaseInfinityUpgrades(); levels >= nextInfinityPrint) {
        Print(fmt::format("infinity levels {}", levels));
        nextInfinityPrint = std::max(1, levels) * 2;
    }
    owns(state.DCUP, milestones, "milestone", 1);
    for (; tasksDone < state.BaseTasksDone; ++tasksDone)
        if (tasksDone == 0 || (tasksDone + 1) % 10 == 0) Print(fmt::format("task {}", tasksDone + 1));
    for (int reward = taskRewards + 1; reward <= 35 && state.TR[reward]; ++reward)
        Print(fmt::format("task reward {}", reward)), taskRewards = reward;
    owns(state.AUP, researches, "research", 1);
}

// Everything bought that the bot counts as a purchase: levels, researches, milestones, unlocks and what crystals buy.
int Bot::Owned() const {
    const MM& state = mm();
    int count = state.EPLevel + state.BULevel;
    for (const Particle particle : EveryParticle) {
        count += state.Unlocked[particle];
        for (int stat = 0; stat < StatCount[particle]; ++stat) count += state.StatLevel[particle][stat];
    }
    count += static_cast<int>(std::ranges::count(state.DCUP, true));
    count += static_cast<int>(std::ranges::count(state.AUP, true));
    count += state.LabP + state.EquipP + state.MoraleP + state.ArchiveP;
    count += state.SciL + state.EquipL + state.MoraleL + state.ArchbotsL;
    ForEachLine([&](CrystalLineName line) { count += state.PU->Line(line).Level.In(state); });
    ForEachBoost([&](OneTimer boost) { count += state.PU->Owned(boost); });
    count += state.TokenShop->GetTotalTokenLevels();
    count += state.DCUI->BaseInfinityUpgrades() + state.IUDCInfP + state.PS->TotalPerksOwnedCounter;
    count += state.ArtL[Particle::Alpha] + state.ArtL[Particle::Beta]
             + static_cast<int>(std::min(state.EgeAPTradesLevel.ToDouble(), 1e6));
    // The layers after the first hours: the rest of the facilities, the automations, the Gamma Corporation, the
    // expeditions, the Singularity's milestones, the talents and the Ouroboros.
    const auto sum = [](const auto& family) {
        return static_cast<int>(std::accumulate(family.begin(), family.end(), 0));
    };
    count += state.TrinketsL + state.OutpostsL + state.RebirthL + state.DnaL + state.FoundL + state.EgeP + state.CoTP
             + state.InstP + state.TrinketsP + state.OutpostP + state.DnaP + state.FoundP + state.EgeDCTradesP;
    count += state.ArtL[Particle::Ceti] + state.ArtL[Particle::Delta] + state.ArtL[Particle::Gamma] + sum(state.SolL)
             + static_cast<int>(std::min(state.EgeDCTradesLevel.ToDouble(), 1e6));
    count += sum(state.AutoLvl);
    count += state.GCorpP + state.GpBaseBoughtLevel + state.GpMultiBoughtLvl + state.GpIntervalBoughtLevel
             + state.GpBoosterLevel + sum(state.CL) + sum(state.ModL);
    count += state.CorvusP + state.BeaconP + state.TiberiusP + static_cast<int>(std::min(state.ExtractionOps, 1e6))
             + state.RadarLevel + state.BeaconLevel + sum(state.CFL) + sum(state.TEmbL) + sum(state.EULevel)
             + state.EM11Level;
    count += sum(state.SCMilestone) + static_cast<int>(std::ranges::count(state.milestoneUnlocked, true));
    count += sum(state.PPLVL) + sum(state.ICLVL) + sum(state.MELVL);
    count += state.OuroborosP + state.SharesBought + sum(state.LTLevel) + sum(state.ZATLevel);
    count += state.SIHandler->ClaimedCount();
    return count;
}

double Bot::Income() const {
    const double income = mm().MarketMan->CashPerSecCalculation().ToDouble();
    return std::isfinite(income) ? income : 0;
}

// The Cash on hand and what a sale would add.
BD Bot::Spendable() const {
    return mm().Cash_Amt + mm().MarketMan->FinalSellEnergyValue();
}

// The rules, in order: the first that wants a tap has it.
std::optional<std::string> Bot::NextTap() {
    if (auto tap = Cruising()) return tap;
    if (auto tap = PerkTree()) return tap;
    if (auto tap = ZagreusTooltip()) return tap;
    if (auto tap = TalentTooltip()) return tap;
    if (auto tap = LoadoutQuestion()) return tap;
    if (auto tap = RespecSwitch()) return tap;
    if (auto tap = Dialog()) return tap;
    if (auto tap = Boarding()) return tap;
    if (auto tap = Task()) return tap;
    if (auto tap = Errand()) return tap;
    if (auto tap = Purchase()) return tap;
    if (auto tap = Toolbelt()) return tap;
    return Sale();
}

std::optional<std::string> Bot::Dialog() {
    bool waiting = false;
    for (const std::string_view path : Dialogs) {
        if (session.CanTap(path)) return std::string(path);
        // One that shows and can't be tapped yet is still coming in.
        const Node* button = session.Find(path);
        waiting = waiting || (button && button->IsVisible());
    }
    // A page still being typed is read to its end.
    const Node* tutorial = session.Find("tutorial");
    if (waiting || (tutorial && tutorial->IsVisible())) return std::string();
    return {};
}

// A task that waits is taken at once: tile order is played by reading its boards, the rest but data input skipped with
// a ticket or declined; data input is built one by one. Its reward is collected, and a task reward whose goal is
// reached claimed.
std::optional<std::string> Bot::Task() {
    for (const std::string_view collect :
         {"task-reward/collect-1", "task-reward/collect-2", "task-reward/collect-3", "task-reward/collect-4"})
        if (session.CanTap(collect)) return std::string(collect);
    if (session.CanTap("task-rewards/close")) {
        for (int reward = 1; reward <= 35; ++reward) {
            const std::string claim = fmt::format("task-rewards/row-{}/r{}/claim", (reward + 1) / 2, reward);
            if (!mm().TR[reward] && mm().TSR->Reached(reward) && session.CanTap(claim)) return claim;
        }
        return "task-rewards/close";
    }
    if (session.CanTap("tile-order/decline")) {
        const EnterPasswordTask& tiles = mm().TSR->TileOrder();
        return tiles.StagePanel(tiles.CurrentStage()).Path() + fmt::format("/tiles/tile-{}", tiles.NextButton());
    }
    if (session.CanTap("data-input/continue")) {
        const std::string target = session.Player().Text("data-input/target"),
                          entered = session.Player().Text("data-input/current");
        if (target.empty() || entered.empty()) return std::string();
        return std::stoi(entered) < std::stoi(target) ? "data-input/plus-one" : "data-input/continue";
    }
    for (const std::string_view decline : {"memory-cards/decline", "quiz/decline", "simon-says/decline"}) {
        if (!session.CanTap(decline)) continue;
        if (mm().TaskTickets > 0 && session.CanTap("task-tickets/skip")) return "task-tickets/skip";
        return std::string(decline);
    }
    if (session.CanTap("tasks/start")) return "tasks/start";
    return {};
}

// While nothing is to be bought, a task that waits is taken, and time skips are used from the toolbelt beside the
// camera.
std::optional<std::string> Bot::Toolbelt() {
    if (session.CanTap("main/task")) return "main/task";
    for (const std::string_view use : {"use-skip-12/use", "use-skip-5/use", "use-skip-3/use"})
        if (session.CanTap(use)) return std::string(use);
    const int held = mm().TimeSkip03 + mm().TimeSkip05 + mm().TimeSkip12;
    if (mm().TimeSkips->ToolbeltIsOpen) {
        for (const auto& [minutes, count] :
             {std::pair{12, mm().TimeSkip12}, {5, mm().TimeSkip05}, {3, mm().TimeSkip03}})
            if (count > 0 && session.CanTap(fmt::format("toolbelt/skip-{}", minutes)))
                return fmt::format("toolbelt/skip-{}", minutes);
        if (held == 0 && session.CanTap("main/toolbelt")) return "main/toolbelt";
        return {};
    }
    if (held > 0 && session.CanTap("main/toolbelt")) return "main/toolbelt";
    return {};
}

// A goal under way goes on until it is reached or given up.
std::optional<std::string> Bot::Errand() {
    if (!goal) {
        if (!(goal = ClaimGoal()) && !(goal = GiftGoal()) && !(goal = PresentGoal()) && !(goal = HaulerGoal())
            && !(goal = StarmasLaneGoal()) && !(goal = PerkGoal()) && !(goal = LoadoutGoal())
            && !(goal = SingularityGoal()) && !(goal = ZagreusGoal()) && !(goal = TalentGoal())
            && !(goal = ResetGoal()))
            return {};
        attempts = 0;
        tappedSteps.clear();
    }
    return Toward(*goal);
}

// Crystals, tokens and what Cash buys at once come first. The families after them each spend a currency of their own,
// and in the late game each always has something it could buy: they take turns, the one after the family that made
// the last purchase first, so that none waits on the others for good. What pays back soonest comes last.
std::optional<std::string> Bot::Purchase() {
    using Family = std::optional<Goal> (Bot::*)();
    static constexpr Family Families[] = {&Bot::OuroborosGoal,  &Bot::FacilityGoal,   &Bot::InfinityGoal,
                                          &Bot::EgetuariumGoal, &Bot::ExpeditionGoal, &Bot::GCorpGoal,
                                          &Bot::GPointGoal};
    constexpr int FamilyCount = static_cast<int>(std::size(Families));
    std::optional<Goal> next = CrystalGoal();
    if (!next) next = TokenGoal();
    if (!next) next = CheapGoal();
    for (int turn = 0; turn < FamilyCount && !next; ++turn) {
        const int family = (nextFamily + turn) % FamilyCount;
        if ((next = (this->*Families[family])())) familyGoal = {next->Target, (family + 1) % FamilyCount};
    }
    if (!next) next = PaybackGoal();
    if (!next) return {};
    if (!goal || goal->Target != next->Target) attempts = 0, tappedSteps.clear();
    if (trace && (!goal || goal->Target != next->Target)) fmt::print(stderr, "\t\tgoal {}\n", next->Target);
    goal = std::move(next);
    return Toward(*goal);
}

// Otherwise it goes back to the main screen, and sells now and then.
std::optional<std::string> Bot::Sale() {
    if (!session.CanTap("main/sell")) return std::string(BackKey);
    if (session.Played() - lastSale < SaleEvery) return {};
    if (mm().MarketMan->FinalSellEnergyValue() <= 0) return {};
    lastSale = session.Played();
    return "main/sell";
}

// The last reachable button on the way to the goal; Back when none is. The goal ends when its button is tapped, or
// is given up when taps lead nowhere.
std::optional<std::string> Bot::Toward(const Goal& toward) {
    const std::string target = toward.Target;
    const auto giveUp = [&] {
        if (trace) {
            const Node* at = session.Find(target);
            fmt::print(stderr, "\t\tgive up {} (shows {}, attempts {})\n", target, at && at->IsVisible(), attempts);
        }
        // A level the rules give away and a present are taken before anything else, so one out of reach is worth a
        // line.
        const std::optional<std::size_t> line = LineAt(target);
        const bool free = line && !(mm().Lines->All()[*line].Price(1) > 0);
        if (free) outOfReach.insert(target);
        if (free || PaidByTheHunt(target) == &huntPay.Presents) {
            const Node* at = session.Find(target);
            Print(fmt::format("{} out of reach: {}{}", free ? "free level" : "present", target,
                              at && at->IsVisible() ? ", in sight" : ""));
        }
        givenUp[target] = session.Played() + GiveUpFor;
        goal.reset();
        return std::optional<std::string>();
    };
    if (session.CanTap(target)) {
        goal.reset();
        outOfReach.erase(target);
        tappedTarget = target;
        if (target.starts_with("talents/")) tappedTalent = target;
        return target;
    }
    // In sight and out of reach: it is locked. But a present lies on its host's page whatever lies over that, such
    // as the daily rewards over the main screen, and Back closes what covers it; a panel of the bar, open over the
    // main screen, takes that screen's presents out of sight until Back closes it.
    const Node* node = session.Find(target);
    const bool inSight = node && node->IsVisible();
    const bool onTheMainScreen = std::ranges::all_of(toward.Ways, &Routes::Route::empty);
    const bool givenWay = node && node->IsActive() && !inSight && onTheMainScreen;
    if (PaidByTheHunt(target) && ((inSight && !session.CanTap("main/sell")) || givenWay) && attempts < Patience) {
        ++attempts;
        return std::string(BackKey);
    }
    if (++attempts > Patience || (inSight && attempts > 1)) return giveUp();
    // Each step is tapped once, as a second tap on a tab would undo the first; but a fold may have been open already,
    // and the first tap closed it. Of the ways there, the first that has a step to take is taken.
    const auto allowed = [](const std::string& step) { return step.ends_with("/fold") ? 2 : 1; };
    for (const Routes::Route& way : toward.Ways) {
        for (const std::string& step : way | std::views::reverse) {
            if (inSight && step.ends_with("/fold")) continue;
            if (session.CanTap(step) && tappedSteps[step] < allowed(step)) {
                ++tappedSteps[step];
                tappedStep = step;
                return step;
            }
        }
    }
    // Every step of a way taken, and still out of reach.
    const auto taken = [&](const Routes::Route& way) {
        return std::ranges::all_of(way, [&](const std::string& step) { return tappedSteps[step] > 0; });
    };
    if (std::ranges::any_of(toward.Ways, taken)) return giveUp();
    return std::string(BackKey);
}

bool Bot::GivenUp(const std::string& target) const {
    const auto until = givenUp.find(target);
    return until != givenUp.end() && until->second > session.Played();
}

// After a level, its reward, unless a game under way has claimed it already.
std::optional<Bot::Goal> Bot::ClaimGoal() {
    while (claimedThrough < mm().PlayerLevel) {
        const int level = ++claimedThrough;
        const bool claimed = std::ranges::all_of(
            RewardSlots, [&](RewardSlot slot) { return slot.Level != level || mm().LVLRewardClaimed[slot]; });
        const std::string target = fmt::format("player/{}/claim", level);
        if (!claimed && session.Find(target)) return GoalOf(target);
    }
    return {};
}

// The day's bonus and its gifts, once the daily rewards are open, and the Data Cube boost once the reset menu is. The
// bots and chests need no tap: the auto-clicker takes them.
std::optional<Bot::Goal> Bot::GiftGoal() {
    const MM& state = mm();
    std::vector<std::string> targets;
    if (state.L5AchieveDailyP) {
        if (state.DailyPermanentRewardsReady) targets.emplace_back("daily-rewards/claim");
        for (int day = 1; day <= std::min(16, state.DailyGiftCycleCount); ++day) {
            if (!state.DailyGiftClaimed[day]) targets.push_back(fmt::format("daily-rewards/gifts/day-{}", day));
        }
    }
    if (!state.DCAdBonusThisSR && session.CanTap("main/bar/reset/open"))
        targets.emplace_back("reset-simulation/data-cube-boost/take");
    for (const std::string& target : targets) {
        if (!GivenUp(target) && session.Find(target)) return GoalOf(target);
    }
    return {};
}

// The reset, and then the milestones that it was for.
std::optional<Bot::Goal> Bot::ResetGoal() {
    if (!milestonesToBuy.empty()) {
        const std::size_t line = milestonesToBuy.front();
        milestonesToBuy.erase(milestonesToBuy.begin());
        if (!mm().Lines->All()[line].CanAfford(1)) return {};
        return LineGoal(line);
    }
    const bool plansVisits = visitEnds && mm().SingularityP;
    if (plansVisits && *visitEnds - session.Played() < LeaveRunAlone) return {};
    if (!mm().ResetSimP) return {};
    const bool arriving = plansVisits && arrivalLook && session.Played() >= *arrivalLook;
    if (!arriving && (!session.CanTap("main/bar/reset/open") || session.Played() < nextResetLook)) return {};
    arrivalLook.reset();
    nextResetLook = session.Played() + ResetLookEvery;
    const double income = Income();
    // Just after a reset or an event the button is locked for a while.
    if (income <= 0 || StillRegaining() || mm().RS->DCToGain() < 1 || mm().ResetTimer > 0) return {};
    const Appraiser::ResetPlan plan = appraiser.AfterReset(mm().State());
    if (trace)
        fmt::print(stderr, "\t\treset would pay {:.3g} Data Cubes, buy {} milestones and earn {:.3g} for {:.3g}\n",
                   mm().RS->DCToGain().ToDouble(), plan.Buys.size(), plan.Income, appraiser.Income(mm().State()));
    const BD cubes = mm().RS->DCToGain();
    // A run this near the event's goal reaches it sooner than a new run would regain the income.
    if (mm().SingularityP && cubes * NearTheEvent >= mm().Sing->DCGoalBattery1()) return {};
    const Seconds runLength = session.Clock() - lastResetClock;
    const double rate = runLength > 0s ? cubes.ToDouble() / runLength.count() : 0;
    bestCubeRate = std::max(bestCubeRate, rate);
    const bool paysInCubes =
        cubes >= lastResetCubes && runLength >= CubesPatience && rate < CubeRateFall * bestCubeRate;
    if (plan.Buys.empty() || (plan.Income < ResetGain * appraiser.Income(mm().State()) && !paysInCubes)) return {};
    previousRunIncome = income, lastResetCubes = cubes;
    milestonesToBuy = plan.Buys;
    // The reset button asks to confirm, and once the talents are open the respec pop-up asks again.
    constexpr std::string_view Steps[] = {"reset-simulation/reset", "reset-confirm/confirm", "respec-popup/reset"};
    const std::size_t steps = mm().TalentsP ? std::size(Steps) : std::size(Steps) - 1;
    Goal reset = GoalOf(std::string(Steps[0]));
    for (Routes::Route& way : reset.Ways) way.insert(way.end(), std::begin(Steps), std::begin(Steps) + steps - 1);
    reset.Target = Steps[steps - 1];
    return reset;
}

bool Bot::StillRegaining() const {
    return Income() < previousRunIncome && session.Played() - lastResetAt < RegainPatience;
}

// From level 22: the Singularity Cube milestones that the cubes cover, each unlocked first, and the event once battery
// 1 is charged, no prism is held and the run has regained the last one's income. The pop-up asks to confirm.
std::optional<Bot::Goal> Bot::SingularityGoal() {
    const MM& state = mm();
    // Weighed wherever the bot is, so that a late game's purchases, which go from menu to menu, leave it its turn.
    if (!state.SingularityP || !state.ResetSimP) return {};
    if (std::optional<Goal> item = ItemGoal()) return item;
    if (state.Sing->vortexVaultUnlocked()) {
        if (std::optional<Goal> vault = VaultGoal()) return vault;
        if (std::optional<Goal> dump = DumpGoal()) return dump;
    }
    // An event takes everything Data Cubes bought, and pays it back through the perks its prisms buy (PerkTree).
    if (state.ChargedPrisms > 0 || state.RS->DCToGain() < state.Sing->DCGoalBattery1()) return {};
    if (StillRegaining() || GivenUp("respec-popup/singularity")) return {};
    // The perks are weighed on the run that made the prisms.
    lastRun = mm().State();
    eventIncome = Income(), eventCubes = state.RS->DCToGain(), eventRunLength = session.Played() - lastResetAt;
    constexpr std::string_view Steps[] = {"singularity/perform", "perform-singularity/go"};
    Goal event = GoalOf(std::string(Steps[0]));
    for (Routes::Route& way : event.Ways) way.insert(way.end(), std::begin(Steps), std::end(Steps));
    event.Target = "respec-popup/singularity";
    return event;
}

// Prisms are spent as soon as they are held: the post-event screen's perks button opens the tree over it, and a node
// tapped opens its tooltip, whose buy takes a prism. With none left, or nothing to buy, the tree is closed.
std::optional<std::string> Bot::PerkTree() {
    // The tree's tutorial is read first, and the loadouts that open over it are left to their own rules.
    if (const Node* tutorial = session.Find("tutorial"); tutorial && tutorial->IsVisible()) return {};
    if (const Node* loadouts = session.Find("loadouts"); loadouts && loadouts->IsVisible()) return {};
    // A tree given up on is closed like one with nothing to buy.
    const bool spends = mm().ChargedPrisms > 0 && !GivenUp(std::string(PerkNodes));
    const std::optional<Perk> choice = spends ? ChoosePerk() : std::nullopt;
    if (const Node* tooltip = session.Find("perk"); tooltip && tooltip->IsVisible()) {
        const bool chosen = choice && tooltipFor == choice
                            && session.Player().Text("perk/title").starts_with(std::string(RowOf(*choice).Code) + " ");
        if (chosen && session.CanTap("perk/buy") && ++perkTries <= PerkPatience) return "perk/buy";
        if (perkTries > PerkPatience) givenUp[std::string(PerkNodes)] = session.Played() + GiveUpFor;
        return session.CanTap("perk/cancel") ? std::optional<std::string>("perk/cancel") : std::nullopt;
    }
    if (!mm().MN->IsOpen(Menu::PerkTree)) {
        if (choice && session.CanTap("post-singularity/perks")) return "post-singularity/perks";
        return {};
    }
    // Here the rule itself goes from node to node.
    if (goal && goal->Target.starts_with(PerkNodes)) goal.reset();
    if (!choice) {
        if (goal && goal->Target.starts_with("loadouts/")) return {};  // on its way through the tree
        return std::string(BackKey);
    }
    const std::string node = std::string(PerkNodes) + std::string(RowOf(*choice).Code);
    if (!session.CanTap(node)) {
        // Covered in the tree: another perk is chosen at the next step.
        givenUp[node] = session.Played() + GiveUpFor;
        perksAppraisedAt = {-1, -1};
        return std::string();
    }
    tooltipFor = choice;
    return node;
}

// Prisms held away from the post-event screen: the chosen perk's node, through the Singularity menu's door.
std::optional<Bot::Goal> Bot::PerkGoal() {
    if (mm().ChargedPrisms <= 0 || GivenUp(std::string(PerkNodes))) return {};
    const std::optional<Perk> choice = ChoosePerk();
    if (!choice) return {};
    const std::string node = std::string(PerkNodes) + std::string(RowOf(*choice).Code);
    if (GivenUp(node)) {
        perksAppraisedAt = {-1, -1};
        return {};
    }
    tooltipFor = choice;
    return GoalOf(node);
}

// Of the perks a prism may buy, the one that adds the most income, tried in the hidden game on the run that made the
// prisms: a new universe earns next to nothing at first. Where none adds any, the red, blue and white paths are
// followed, a perk of each in turn, and then the rest of the tree in its order.
std::optional<Perk> Bot::ChoosePerk() {
    const std::pair<int, int> at{mm().PS->TotalPerksOwnedCounter, mm().ChargedPrisms};
    if (at == perksAppraisedAt) return perkChoice;
    perksAppraisedAt = at;
    perkChoice.reset();
    std::vector<Perk> offered;
    for (const PerkRow& row : PerkRows())
        if (mm().PS->Allowed(row.Id) && !GivenUp(std::string(PerkNodes) + std::string(row.Code)))
            offered.push_back(row.Id);
    if (offered.empty()) return {};
    const std::vector<double> incomes = appraiser.IncomesWithPerks(lastRun ? *lastRun : mm().State(), mm(), offered);
    double best = incomes[0];
    for (std::size_t i = 0; i < offered.size(); ++i)
        if (incomes[i + 1] > best * (1 + 1e-9)) best = incomes[i + 1], perkChoice = offered[i];
    if (!perkChoice) {
        const auto rank = [](Perk perk) {
            const PerkRow& row = RowOf(perk);
            constexpr PerkPath Followed[] = {PerkPath::Red, PerkPath::Blue, PerkPath::White};
            const auto* path = std::ranges::find(Followed, row.Path);
            if (row.Kind != PerkKind::Coloured || path == std::end(Followed)) return 1000 + static_cast<int>(perk);
            return row.Number * 3 + static_cast<int>(path - std::begin(Followed));
        };
        perkChoice = *std::ranges::min_element(offered, {}, rank);
    }
    if (trace)
        fmt::print(stderr, "\t\tperk {} of {} on offer, {:.3g} Cash a second for {:.3g}\n", RowOf(*perkChoice).Code,
                   offered.size(), best, incomes[0]);
    return perkChoice;
}

// An item costs nothing: each is claimed once the events reach it, its cover tapped away first.
std::optional<Bot::Goal> Bot::ItemGoal() {
    const SingularityItemHandler& items = *mm().SIHandler;
    for (int position = 1; position <= ItemCount; ++position) {
        if (!items.Claimable(position)) continue;
        const std::string card = fmt::format("singularity-items/item-{}/", position);
        const std::string target = card + (items.Revealed(position) ? "card/claim" : "cover");
        if (!GivenUp(target)) return GoalOf(target);
    }
    return {};
}

std::optional<Bot::Goal> Bot::VaultGoal() {
    const MM& state = mm();
    for (int milestone = 2; milestone <= SCMilestoneCount; ++milestone) {
        const std::string target = fmt::format("vortex-vault/milestone-{}/unlock-cover/unlock", milestone);
        if (state.SCM->Level(milestone - 1) >= 1 && !state.SCM->Unlocked(milestone) && !GivenUp(target))
            return GoalOf(target);
    }
    // The levels in the vault's order: the energy price's, Alpha's and Beta's carry a new universe from its first
    // second, the later particles' only once it reaches them. Bought by the largest factor for the cubes instead, the
    // Data Cubes' and the later particles' levels took the cubes, and a month of visits stopped at its fourth event.
    const auto& lines = state.Lines->All();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].Group == Tints::SCMilestones && lines[line].CanAfford(1) && !GivenUp(PathOf(line)))
            return LineGoal(line);
    }
    return {};
}

// The Zagreus project: its unlock once the shares offer it, then each Penrose point on the first node, in the tree's
// order, that it buys. The node's tooltip does the buying.
std::optional<Bot::Goal> Bot::ZagreusGoal() {
    const MM& state = mm();
    if (!state.OuroborosP || state.SharesBought < state.OB->ZagreusSharesReq()) return {};
    constexpr const char* unlock = "zagreus/unlock/go";
    if (!state.ZagreusUnlocked) return GivenUp(unlock) ? std::nullopt : std::optional(GoalOf(unlock));
    for (int node = 0; node < ZagreusNodes; ++node) {
        const std::string face = fmt::format("zagreus-tree/tree/ZAT{}", node);
        if (state.OZ->Quote(node).Affordable() && !GivenUp(face)) return GoalOf(face);
    }
    return {};
}

// A node's tooltip is bought from while the points pay for it, and closed then.
std::optional<std::string> Bot::ZagreusTooltip() {
    if (!session.CanTap("zagreus-node/cancel")) return {};
    const std::string title = session.Player().Text("zagreus-node/title");
    const int node = title.starts_with("ZAT") ? std::stoi(title.substr(3)) : -1;
    if (node >= 0 && session.CanTap("zagreus-node/buy") && mm().OZ->Quote(node).Affordable()) return "zagreus-node/buy";
    return "zagreus-node/cancel";
}

// The talents, once they are open and level points wait: of those that the talents before them open, the one whose
// next level adds the most income for its points, tried in the hidden game; where none adds a hundredth, as after a
// reset, when the Laboratory's hiring rounds that some count are gone, the one that raises a particle's output by the
// largest share for its points, as its text says; else the first in the trees' order that the points cover. Its node
// opens its tooltip, whose buy spends the points (TalentTooltip); a talent still under its cover, as it asks for more
// points spent, is left alone for a while.
std::optional<Bot::Goal> Bot::TalentGoal() {
    const MM& state = mm();
    const int unspent = state.TalentsP ? state.PM->LevelPointsUnspent() : 0;
    if (unspent <= 0) return {};
    if (talentsAppraisedAt != std::pair(state.LevelPointsSpent, unspent)) {
        talentsAppraisedAt = {state.LevelPointsSpent, unspent};
        talentChoice.reset();
        std::vector<std::string> nodes;
        std::vector<GameState> after;
        std::vector<int> points;
        for (const Tree tree : BothTrees) {
            for (int number = 1; number <= TalentsPerTree; ++number) {
                const Talent& talent = TalentTable[tree][number];
                const auto& levels = tree == Tree::PP ? state.PPLVL : state.ICLVL;
                const std::string node = fmt::format("talents/{}{}", NodeName(TreeCode[tree]), number);
                if (levels[number] >= talent.MaxLevel || talent.LPPerLevel() > unspent || GivenUp(node)) continue;
                // Either talent before it, maxed, opens it; the points it asks to have been spent show in its tooltip.
                const auto opens = [&](int before) {
                    return before > 0 && levels[before] >= TalentTable[tree][before].MaxLevel;
                };
                if ((talent.After[0] > 0 || talent.After[1] > 0) && !opens(talent.After[0]) && !opens(talent.After[1]))
                    continue;
                GameState tried(mm().State());
                ++(tree == Tree::PP ? tried.PPLVL : tried.ICLVL)[number];
                tried.LevelPointsSpent += talent.LPPerLevel();
                nodes.push_back(node);
                after.push_back(std::move(tried));
                points.push_back(talent.LPPerLevel());
            }
        }
        if (nodes.empty()) return {};
        const double before = appraiser.Income(mm().State());
        const std::vector<double> incomes = appraiser.Incomes(after);
        // The share that a talent's level adds to the income, or to an output, for each point it asks.
        const auto perPoint = [&](std::size_t i, double was, double is) {
            return was > 0 ? (is / was - 1) / points[i] : 0;
        };
        double best = 1e-9;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (const double gain = perPoint(i, before, incomes[i]); gain > best) best = gain, talentChoice = nodes[i];
        if (!talentChoice || best < 0.01) {
            const PerParticle<double> outputs = OutputsIn(mm().State());
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                const PerParticle<double> raised = OutputsIn(after[i]);
                for (const Particle particle : EveryParticle) {
                    if (outputs[particle] <= 0) continue;
                    const double rise = perPoint(i, outputs[particle], raised[particle]);
                    if (rise > best) best = rise, talentChoice = nodes[i];
                }
            }
        }
        if (!talentChoice) talentChoice = nodes.front();
        if (trace)
            fmt::print(stderr, "\t\ttalent {} of {}, for {:.3g} Cash a second\n", *talentChoice, nodes.size(), before);
    }
    if (!talentChoice || GivenUp(*talentChoice)) return {};
    return GoalOf(*talentChoice);
}

PerParticle<double> Bot::OutputsIn(const GameState& state) {
    const MM& settled = appraiser.Settled(state);
    PerParticle<double> outputs{};
    for (const Particle particle : EveryParticle)
        outputs[particle] = settled.Producers[particle]->OutputPerSec.ToDouble();
    return outputs;
}

// The chosen talent's tooltip buys a level while the points cover it; any other, or one whose buy is covered, is
// closed.
std::optional<std::string> Bot::TalentTooltip() {
    const Node* tooltip = session.Find("talent");
    if (!tooltip || !tooltip->IsVisible()) return {};
    const bool chosen = talentChoice && talentChoice == tappedTalent;
    if (chosen && session.CanTap("talent/buy") && mm().PM->LevelPointsUnspent() > 0) return "talent/buy";
    if (chosen) {
        if (trace) fmt::print(stderr, "\t\ttalent shut: {}\n", session.Player().Text("talent/lock"));
        givenUp[*talentChoice] = session.Played() + GiveUpFor, talentsAppraisedAt = {-1, -1};
    }
    tappedTalent.reset();
    return std::string(BackKey);
}

// After a reset or an event, the first levels of a particle, the market or a facility may cost less than the smallest
// price, and the rules give them away: a player takes them at once, before whatever costs something.
std::optional<std::size_t> Bot::FreeLevel() const {
    const StillSpan reading(mm().Step);
    const std::deque<BuyLine>& lines = mm().Lines->All();
    std::size_t line = 0;
    for (auto each = lines.begin(); each != lines.end(); ++each, ++line) {
        const BuyLine& offered = *each;
        const bool levels = offered.Group == Tints::MarketAndParticles || offered.Group == Tints::Facilities;
        // The price first: whether a line is on offer walks its menus, and nearly every price is above nothing. But a
        // line that a locked particle levels or pays for, as most are until the later particles open, is on offer to
        // nobody, which takes less to tell than its price.
        if (!levels || offered.Owned() || ForALockedParticle(mm(), offered) || offered.Price(1) > 0) continue;
        if (!OnOffer(mm(), offered) || GivenUp(PathOf(line))) continue;
        return line;
    }
    return {};
}

// A level that costs nothing, or an unlock or a research that costs under a minute's income.
std::optional<Bot::Goal> Bot::CheapGoal() {
    const BD cheap = Income() * Cheap.count();
    const PerParticle<BD> unlockCosts = tuning::ParticleUnlockCosts();
    for (const Particle particle : EveryParticle) {
        if (mm().Unlocked[particle] || unlockCosts[particle] > cheap) continue;
        if (!(mm().Cash_Amt >= unlockCosts[particle])) continue;
        std::string name(ParticleName[particle]);
        std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        const std::string target = "particles/" + name + "/lock/buy";
        if (!GivenUp(target)) return GoalOf(target);
    }
    const std::deque<BuyLine>& lines = mm().Lines->All();
    if (const std::optional<std::size_t> line = FreeLevel()) return LineGoal(*line);
    const StillSpan reading(mm().Step);
    std::size_t line = 0;
    for (auto research = lines.begin(); research != lines.end(); ++research, ++line) {
        if (research->Group != Tints::Research || research->Owned()) continue;
        // Affordable, as CanAfford says, and cheap, from one reading of the price.
        const BD price = research->Price(1);
        if (!(*research->Currency >= price) || price > cheap) continue;
        if (!GivenUp(PathOf(line))) return LineGoal(line);
    }
    // The automations of the particles' tab: bought like a line, then switched on.
    line = 0;
    for (auto automation = lines.begin(); automation != lines.end(); ++automation, ++line) {
        if (automation->Group != Tints::Automations || !automation->CanAfford(1)) continue;
        const std::string& target = PathOf(line);
        if (!target.starts_with(ParticleAutomations) || GivenUp(target)) continue;
        if (automation->Price(1) <= cheap || (allAutomations && !Owns(mm(), target))) return GoalOf(target);
    }
    for (AutoRow row = AutoRow::Sales; row <= AutoRow::Juno; row = static_cast<AutoRow>(static_cast<int>(row) + 1)) {
        if (mm().AutoLvl[row] == 0 || mm().Sit[row]) continue;
        if (const std::string target = SwitchOf(row); !GivenUp(target)) return GoalOf(target);
    }
    return {};
}

// A facility, once its particle has paid for it; then its lines. Their resource buys nothing else, so the line that
// adds the most Cash income for its price is bought as soon as it is affordable.
std::optional<Bot::Goal> Bot::FacilityGoal() {
    const PerUnlock<BD> costs = tuning::MenuUnlockCosts();
    const auto unlock = [&](bool has, Particle pays, Unlock which, const std::string& target) -> std::optional<Goal> {
        if (has || !mm().Unlocked[pays] || !(mm().Amt[pays] >= costs[which]) || GivenUp(target)) return {};
        return GoalOf(target);
    };
    if (auto next = unlock(mm().LabP, Particle::Beta, Unlock::Laboratory, "main/upgrades/laboratory/lock/buy"))
        return next;
    if (auto next = unlock(mm().ArchiveP, Particle::Ceti, Unlock::Archive, "main/upgrades/archive/lock/buy"))
        return next;
    if (auto next = unlock(mm().CoTP, Particle::Epsilon, Unlock::CoT, "main/upgrades/city-of-tomorrow/lock/buy"))
        return next;
    if (auto next = unlock(mm().InstP, Particle::Fenix, Unlock::Institute, "main/upgrades/fenix-institute/lock/buy"))
        return next;
    if (!mm().LabP && !mm().ArchiveP) return {};
    if (appraisedAt != owned) Appraise();
    struct Cover {
        bool Facility, Lifted;
        Particle Pays;
        Unlock Which;
        const char* Target;
    };
    const Cover covers[] = {
        {mm().LabP, mm().EquipP, Particle::Beta, Unlock::Equipment, "lab/equipment/lock/buy"},
        {mm().LabP, mm().MoraleP, Particle::Beta, Unlock::Morale, "lab/morale/lock/buy"},
        {mm().ArchiveP, mm().TrinketsP, Particle::Delta, Unlock::Trinkets, "archive/trinkets/lock/buy"},
        {mm().ArchiveP, mm().OutpostP, Particle::Epsilon, Unlock::Outpost, "archive/outposts/lock/buy"},
        {mm().InstP, mm().DnaP, Particle::Fenix, Unlock::Infuse, "institute/dna-infusion/lock/buy"},
        {mm().InstP, mm().FoundP, Particle::Fenix, Unlock::Foundations, "institute/foundations/lock/buy"},
    };
    // What pays for a cover within reach is kept for it.
    std::set<const BD*> saving;
    for (const Cover& cover : covers) {
        if (!cover.Facility || cover.Lifted || !mm().Unlocked[cover.Pays] || GivenUp(cover.Target)) continue;
        if (mm().Amt[cover.Pays] >= costs[cover.Which]) return GoalOf(cover.Target);
        const double perSecond = outputs[cover.Pays];
        if (costs[cover.Which].ToDouble() <= perSecond * SaveForCover.count()) saving.insert(&mm().Amt[cover.Pays]);
    }
    const std::deque<BuyLine>& lines = mm().Lines->All();
    const StillSpan reading(mm().Step);
    std::map<const BD*, std::pair<double, std::size_t>> best;  // by what pays
    for (const auto& [gain, line] : facilityGains) {
        if (GivenUp(PathOf(line)) || saving.contains(lines[line].Currency)) continue;
        const double perPrice = gain / lines[line].Price(1).ToDouble();
        const auto [at, added] = best.try_emplace(lines[line].Currency, perPrice, line);
        if (!added && perPrice > at->second.first) at->second = {perPrice, line};
    }
    for (const auto& [currency, choice] : best)
        if (lines[choice.second].CanAfford(1)) return LineGoal(choice.second);
    return {};
}

// Helion and Ixion also pay for their particles' own levels, so a line of Corvus or the colony is bought once it costs
// no more than a twentieth of what is held; an emblem milestone as soon as the emblems cover it. The lines take turns,
// from the one after the last chosen, so that the extractions, cheap again as soon as Helion grows, leave the radar and
// the colony their share.
std::optional<Bot::Goal> Bot::ExpeditionGoal() {
    const PerUnlock<BD> costs = tuning::MenuUnlockCosts();
    const auto unlock = [&](bool has, bool opened, Particle pays, Unlock which,
                            const std::string& target) -> std::optional<Goal> {
        if (has || !opened || !mm().Unlocked[pays] || !(mm().Amt[pays] >= costs[which]) || GivenUp(target)) return {};
        return GoalOf(target);
    };
    if (auto next = unlock(mm().CorvusP, true, Particle::Helion, Unlock::Corvus, "main/upgrades/corvus/lock/buy"))
        return next;
    if (auto next = unlock(mm().TiberiusP, true, Particle::Ixion, Unlock::Tiberius, "main/upgrades/tiberius/lock/buy"))
        return next;
    if (auto next = unlock(mm().BeaconP, mm().CorvusP, Particle::Ixion, Unlock::Beacon, "corvus/beacon/lock/buy"))
        return next;
    // Each line is Corvus's or the colony's, and neither's is on offer before its menu is bought.
    if (!mm().CorvusP && !mm().TiberiusP) return {};
    const std::deque<BuyLine>& lines = mm().Lines->All();
    for (std::size_t step = 0; step < lines.size(); ++step) {
        const std::size_t line = (nextExpeditionLine + step) % lines.size();
        const BuyLine& offered = lines[line];
        if (offered.Group != Tints::Expeditions) continue;
        // What is read of the path first: a price takes longer to work out. (The path is read again only by the goal
        // made of it, below.)
        const std::string& target = PathOf(line);
        const bool corvus = target.starts_with("corvus");
        if ((corvus ? !mm().CorvusP : !mm().TiberiusP) || !offered.CanAfford(1) || GivenUp(target)) continue;
        // What lies under a cover or is hidden: a closed project, the beacon before its panel, the rows of perks.
        if (const auto at = target.find("project-"); at != std::string::npos) {
            if (!mm().CF->ProjOpen(std::stoi(target.substr(at + 8)))) continue;
        } else if (target.starts_with("corvus/beacon") && !mm().BeaconP) {
            continue;
        } else if ((target.starts_with("tiberius/epsilon") && !mm().Perk_T[5])
                   || (target.starts_with("tiberius/fenix") && !mm().Perk_T[6])) {
            continue;
        }
        const bool milestone = target.find("/em-") != std::string::npos && target.find("em-11") == std::string::npos;
        if (!milestone && !(offered.Price(1) * 20 <= *offered.Currency)) continue;
        nextExpeditionLine = line + 1;
        return LineGoal(line);
    }
    return {};
}

// The Ouroboros, once Juno Stones cover its unlock; then a share, paid in Cash and weighed with the levels, when it is
// affordable and costs under a minute of income, as a research would be, or pays back soonest of them all, as
// PaybackGoal would choose it (which the late game's families, taking their turns first, leave little room: a free
// level that pays back at once can stay the soonest for good); else the cheapest loop tech that costs no more than a
// twentieth of the Stones.
std::optional<Bot::Goal> Bot::OuroborosGoal() {
    const MM& state = mm();
    if (!state.Unlocked[Particle::Juno]) return {};
    if (!state.OuroborosP) {
        const std::string target = "main/upgrades/ouroboros/lock/buy";
        if (!(state.Amt[Particle::Juno] >= tuning::MenuUnlockCosts()[Unlock::Ouroboros]) || GivenUp(target)) return {};
        return GoalOf(target);
    }
    const std::deque<BuyLine>& lines = state.Lines->All();
    if (appraisedAt != owned) Appraise();
    if (const std::optional<std::size_t> best = SoonestPayback();
        best && lines[*best].Group == Tints::Ouroboros && lines[*best].CanAfford(1))
        return LineGoal(*best);
    const BD cheap = Income() * Cheap.count();
    for (const auto& [gain, line] : gains) {
        const BuyLine& share = lines[line];
        if (share.Group == Tints::Ouroboros && share.CanAfford(1) && share.Price(1) <= cheap && !GivenUp(PathOf(line)))
            return LineGoal(line);
    }
    std::optional<std::size_t> tech;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const BuyLine& offered = lines[line];
        if (offered.Group != Tints::Ouroboros || !offered.CanAfford(1) || offered.Price(1) * 20 > *offered.Currency
            || GivenUp(PathOf(line)))
            continue;
        if (offered.Currency == &state.Cash_Amt || state.SharesBought < 5) continue;  // a share, or the techs shut
        if (!tech || offered.Price(1) < lines[*tech].Price(1)) tech = line;
    }
    if (tech) return LineGoal(*tech);
    return {};
}

// Crystals, which Cash doesn't buy: first the tutorial's gift, at the shop's first opening; then whatever they cover
// that adds the most income for its price.
std::optional<Bot::Goal> Bot::CrystalGoal() {
    if (!mm().L2UpgAdsPremP) return {};
    if (!mm().hasOpenedPremiumShop) return GivenUp("main/shop") ? std::nullopt : std::optional(GoalOf("main/shop"));
    if (mm().Premium <= 0) return {};
    // Weighed again as crystals come or go, or a level may have opened a row.
    if (crystalsAppraisedAt != std::pair(mm().Premium, mm().PlayerLevel)) AppraiseCrystals();
    if (!crystalBuy || GivenUp(*crystalBuy)) return {};
    return GoalOf(*crystalBuy);
}

// Each levelled line and boost on offer that the crystals cover, tried in the hidden game as the shop's bulk amount
// or the boost bought.
void Bot::AppraiseCrystals() {
    crystalsAppraisedAt = {mm().Premium, mm().PlayerLevel};
    crystalBuy.reset();
    const CrystalShop& shop = *mm().PU;
    const GameState& state = mm().State();
    // Each purchase tried as what it changes in the state, which the shop's load only shows.
    std::vector<Appraiser::Change> changes;
    std::vector<std::pair<int, std::string>> tried;  // the price and the button of each
    const auto affordable = [&](int price, const Button& button) {
        return price > 0 && price <= mm().Premium && !GivenUp(button.Path());
    };
    const auto weigh = [&](Appraiser::Change change, int price, const Button& button) {
        changes.push_back(std::move(change));
        tried.emplace_back(price, button.Path());
    };
    const int bulk = shop.CrystalOutBBval();
    ForEachLine([&](CrystalLineName line) {
        if (shop.RowState(line) != CrystalRowState::Offered
            || !affordable(shop.Price(line, bulk), shop.BuyButton(line)))
            return;
        weigh([&shop, line,
               levels = shop.LevelsFor(line, bulk)](GameState& after) { shop.Line(line).Level.In(after) += levels; },
              shop.Price(line, bulk), shop.BuyButton(line));
    });
    ForEachBoost([&](OneTimer boost) {
        if (shop.RowState(boost) != CrystalRowState::Offered || !affordable(shop.Price(boost), shop.BuyButton(boost)))
            return;
        weigh([&shop, boost](GameState& after) { shop.Row(boost).Flag.In(after) = true; }, shop.Price(boost),
              shop.BuyButton(boost));
    });
    if (changes.empty()) return;
    const double before = appraiser.Income(state);
    const std::vector<double> incomes = appraiser.IncomesWith(state, changes);
    double best = 0;
    for (std::size_t i = 0; i < tried.size(); ++i) {
        const double perCrystal = (incomes[i] - before) / tried[i].first;
        if (perCrystal > best) best = perCrystal, crystalBuy = tried[i].second;
    }
    if (trace && crystalBuy) fmt::print(stderr, "\t\tcrystals best on {}\n", *crystalBuy);
}

// Tokens, which the bots and chests bring: spent on the output line that adds the most income for its price. The bot
// lines pay in lumps at the bots' summons rather than in income, so the bot leaves them be.
std::optional<Bot::Goal> Bot::TokenGoal() {
    if (!mm().L2UpgAdsPremP || mm().Tokens <= 0 || SavingForHaulerMine()) return {};
    if (tokensAppraisedAt != std::pair(mm().Tokens, owned)) AppraiseTokens();
    if (!tokenBuy || GivenUp(*tokenBuy)) return {};
    return GoalOf(*tokenBuy);
}

// Each output line on offer that the tokens cover, tried in the hidden game as a press of the shop's bulk amount.
void Bot::AppraiseTokens() {
    tokensAppraisedAt = {mm().Tokens, owned};
    tokenBuy.reset();
    const TokenShop& shop = *mm().TokenShop;
    const GameState& state = mm().State();
    // Each line tried as what it changes in the state, which the shop's load only shows.
    std::vector<Appraiser::Change> changes;
    std::vector<std::pair<double, std::string>> tried;  // the price and the button of each
    const int bulk = shop.TokenOutBBval();
    for (int index = 0; index < PerTokenOutput<int>::Count; ++index) {
        const auto line = static_cast<TokenOutput>(index);
        const DecimalQuote quote = shop.QuoteFor(line, bulk);
        const Button& button = shop.BuyButton(line);
        if (!shop.Opens(line) || !quote.Affordable() || quote.Price <= 0 || GivenUp(button.Path())) continue;
        const TokenOutputLine& row = shop.Line(line);
        changes.push_back([level = shop.SecondTier(line) ? row.Tier2 : row.Tier1,
                           levels = shop.OutLevelsFor(line, bulk)](GameState& after) { level.In(after) += levels; });
        tried.emplace_back(quote.Price, button.Path());
    }
    // Most purchases leave no token line affordable: the income is asked for only when there is one to weigh.
    if (changes.empty()) return;
    const double before = appraiser.Income(state);
    if (before <= 0) return;
    const std::vector<double> incomes = appraiser.IncomesWith(state, changes);
    double best = 0;
    for (std::size_t i = 0; i < tried.size(); ++i) {
        const double perToken = (incomes[i] - before) / tried[i].first;
        if (perToken > best) best = perToken, tokenBuy = tried[i].second;
    }
    if (trace && tokenBuy) fmt::print(stderr, "\t\ttokens best on {}\n", *tokenBuy);
}

// The Egetuarium's artifacts are worth what the all-particle trades that they buy add to the income: a trade adds its
// percent to every particle, and so about that share of the income. A trade is made as soon as the artifacts cover it.
// An Energy spent on artifacts is not sold, so an A level is bought while it pays back within ArtifactPayback; a Goo
// spent on them is not spent on the Lab, so a B level is bought while it adds more income for each Goo than the Lab's
// best line.
std::optional<Bot::Goal> Bot::EgetuariumGoal() {
    constexpr const char* open = "main/upgrades/egetuarium/lock/buy";
    if (!mm().EgeP) {
        if (mm().UMU->CanBuy(Unlock::Egetuarium) && !GivenUp(open)) return GoalOf(open);
        return {};
    }
    const Egetuarium& market = *mm().Ege;
    // The Data Cube trades' cover, once a minute's Goo pays for it.
    constexpr const char* dcCover = "egetuarium/dc-trades/lock/buy";
    const BD coverCost = tuning::MenuUnlockCosts()[Unlock::EgeDCTrades];
    if (!mm().EgeDCTradesP && mm().Amt[Particle::Beta] >= coverCost && !GivenUp(dcCover)
        && coverCost <= mm().Producers[Particle::Beta]->OutputPerSec * 60)
        return GoalOf(dcCover);
    if (const std::optional<Trade> trade = NextTrade()) {
        const char* target = *trade == Trade::AP ? "egetuarium/ap-trades/buy" : "egetuarium/dc-trades/buy";
        if (!GivenUp(target)) return GoalOf(target);
    }
    const double tradeGain = market.PerTrade(Trade::AP) / 100 * Income() / (1 + market.APBonus().ToDouble() / 100)
                             / market.EGE_TRADE(Trade::AP, 1);
    for (const Particle particle : {Particle::Alpha, Particle::Beta}) {
        const std::string target =
            fmt::format("egetuarium/{}-artifacts/buy", particle == Particle::Alpha ? "alpha" : "beta");
        if (!mm().Unlocked[particle] || GivenUp(target) || !(mm().Amt[particle] >= market.EGE_ART(particle, 1)))
            continue;
        const double price = market.EGE_ART(particle, 1).ToDouble();
        const double gain = market.PerLevel(particle).ToDouble() * tradeGain;  // Cash a second
        bool worth = false;
        if (particle == Particle::Alpha) {
            // What the Energy would have sold for: the income is most of it Energy sold.
            const double energy = mm().Producers[Particle::Alpha]->OutputPerSec.ToDouble();
            worth = energy > 0 && price * Income() / energy / gain < ArtifactPayback.count();
        } else {
            worth = gain / price > GooWorth();
        }
        if (worth) return GoalOf(target);
    }
    return {};
}

// The next trade the artifacts cover. The all-particle bonus multiplies the income now, the Data Cube bonus only the
// next reset's cubes: the bot makes one Data Cube trade for every DCTradeShare all-particle ones, once their cover is
// off, as a player who chose that ratio in the options would.
std::optional<Trade> Bot::NextTrade() const {
    const Egetuarium& market = *mm().Ege;
    const bool dcTurn = mm().EgeDCTradesP && mm().EgeDCTradesLevel * DCTradeShare < mm().EgeAPTradesLevel;
    const Trade trade = dcTurn ? Trade::DC : Trade::AP;
    if (!(mm().Art_Amt >= BD(market.EGE_TRADE(trade, 1)))) return {};
    return trade;
}

// The rows of the infinity tab's particles that are open, whether the tab is.
std::vector<std::size_t> Bot::OpenInfinityRows() const {
    constexpr std::string_view Rows = "data-cubes/infinity/ps/";
    const std::deque<BuyLine>& lines = mm().Lines->All();
    std::uint32_t unlocked = 0;
    for (const Particle particle : EveryParticle)
        if (mm().Unlocked[particle]) unlocked |= 1u << static_cast<int>(particle);
    std::vector<std::size_t> rows;
    // Walked in order rather than by index, which a deque takes longer to find.
    std::size_t line = 0;
    for (auto each = lines.begin(); each != lines.end(); ++each, ++line) {
        if (each->Group != Tints::Infinity) continue;
        const KnownPath& known = KnownPathOf(line);
        // The particles whose family the row is in, read from its path: a row of none, or a whole family's buy-all,
        // is in none.
        if (!known.Families) {
            const std::string& path = known.Path;
            known.Families = 0;
            if (!path.starts_with(Rows) || Contains(path, "buy-all")) continue;
            const std::string_view family = std::string_view(path).substr(Rows.size());
            for (const Particle particle : EveryParticle)
                if (family.starts_with(NodeName(ParticleName[particle]) + "/"))
                    *known.Families |= 1u << static_cast<int>(particle);
        }
        if (*known.Families & unlocked) rows.push_back(line);
    }
    return rows;
}

// The infinity tab, once its Goo is there and the Data Cubes pay for a row in it (as a player doesn't open a tab
// whose every row is out of reach), and then the particles' rows with the Data Cubes that the milestones don't need:
// all of them while they don't cover the milestone after the highest owned, since the next reset pays for that many
// times over. (Milestones below it that the bot left alone, it has no use for.) Of the rows those cover, the one that
// adds the most income for each Data Cube is bought.
std::optional<Bot::Goal> Bot::InfinityGoal() {
    constexpr const char* unlock = "reset-simulation/infinity/lock/unlock";
    const std::deque<BuyLine>& lines = mm().Lines->All();
    if (!mm().IUDCInfP) {
        const std::vector<std::size_t> rows = OpenInfinityRows();
        const bool payable =
            std::ranges::any_of(rows, [&](std::size_t row) { return lines[row].Price(1) <= mm().DC_Amt; });
        if (payable && mm().UMU->CanBuy(Unlock::IUDC) && !GivenUp(unlock)) return GoalOf(unlock);
        return {};
    }
    int highest = 0;
    for (int milestone = 1; milestone <= DCMilestoneCount; ++milestone)
        if (mm().DCUP[milestone]) highest = milestone;
    if (highest < DCMilestoneCount && mm().DC_Amt >= mm().DCU->CostFinal(highest + 1)) return {};
    const BD spare = mm().DC_Amt;
    if (!(spare > 0)) return {};

    if (infinityAppraisedAt != owned) {
        infinityAppraisedAt = owned;
        infinityBuy.reset();
        std::vector<std::size_t> tried;
        for (const std::size_t line : OpenInfinityRows())
            if (lines[line].Price(1) <= spare) tried.push_back(line);
        const double before = appraiser.Income(mm().State());
        const std::vector<double> incomes = appraiser.IncomesAfterBuying(mm().State(), tried);
        double best = 0;
        for (std::size_t i = 0; i < tried.size(); ++i) {
            const double perCube = (incomes[i] - before) / std::max(lines[tried[i]].Price(1).ToDouble(), 1e-9);
            if (perCube > best) best = perCube, infinityBuy = tried[i];
        }
    }
    if (!infinityBuy || GivenUp(PathOf(*infinityBuy)) || !(mm().Lines->All()[*infinityBuy].Price(1) <= spare))
        return {};
    return LineGoal(*infinityBuy);
}

// Gamma buys nothing but the Gamma Corporation, once it is founded: the founding as soon as the Gamma covers it,
// then the line that raises the G-Points a second the most for each Gamma (by the logarithm of its factor), as soon
// as it can be paid for.
std::optional<Bot::Goal> Bot::GCorpGoal() {
    constexpr const char* found = "main/upgrades/gamma-corporation/lock/buy";
    if (!mm().GCorpP) {
        if (mm().UMU->CanBuy(Unlock::GCorp) && !GivenUp(found)) return GoalOf(found);
        return {};
    }
    const GCorp& corporation = *mm().GC;
    const double base = TotalLevel(mm(), GpBase).ToDouble(), interval = TotalLevel(mm(), GpInterval).ToDouble();
    const std::pair<GpLine, double> factors[] = {
        {GpBase, (base + 1) / std::max(base, 1.0)},
        {GpMulti, 1.5},
        {GpInterval, corporation.IntervalAt(BD(interval)) / corporation.IntervalAt(BD(interval + 1))},
    };
    std::optional<GpLine> best;
    double most = 0;
    for (const auto& [line, factor] : factors) {
        if (IsMaxed(mm(), line) || factor <= 1) continue;
        const double perGamma = std::log(factor) / corporation.Cost(line, 1).ToDouble();
        if (!best || perGamma > most) best = line, most = perGamma;
    }
    constexpr const char* Targets[] = {"", "gcorp/base/buy", "gcorp/multiplier/buy", "gcorp/interval/buy"};
    if (best && mm().Amt[Particle::Gamma] >= corporation.Cost(*best, 1) && !GivenUp(Targets[*best]))
        return GoalOf(Targets[*best]);
    return {};
}

// The level that pays for itself soonest, counting the time to save up for it.
std::optional<Bot::Goal> Bot::PaybackGoal() {
    if (appraisedAt != owned) Appraise();
    const std::deque<BuyLine>& lines = mm().Lines->All();
    const std::optional<std::size_t> best = SoonestPayback();
    if (!best) return {};
    if (lines[*best].CanAfford(1)) return LineGoal(*best);
    if (Spendable() >= lines[*best].Price(1) && session.CanTap("main/sell")) {
        lastSale = session.Played();
        return Goal{"main/sell", {}};
    }
    return {};  // saving up for it
}

std::optional<std::size_t> Bot::SoonestPayback() const {
    const StillSpan reading(mm().Step);
    const std::deque<BuyLine>& lines = mm().Lines->All();
    const double income = Income(), spendable = Spendable().ToDouble();
    std::optional<std::size_t> best;
    double soonest = 0;
    for (const auto& [gain, line] : gains) {
        if (GivenUp(PathOf(line))) continue;
        const double price = lines[line].Price(1).ToDouble();
        const double payback = std::max(0.0, price - spendable) / income + price / gain;
        if (!best || payback < soonest) best = line, soonest = payback;
    }
    return best;
}

void Bot::Appraise() {
    appraisedAt = owned;
    gains.clear();
    const GameState& state = mm().State();
    const double before = appraiser.Income(state);
    if (before <= 0) return;
    // Trying every research would be slow: those out of reach for a while are left for later.
    const BD reach = Spendable() + Income() * ResearchHorizon.count();
    const std::deque<BuyLine>& lines = mm().Lines->All();
    std::vector<std::size_t> tried;
    {
        const StillSpan reading(mm().Step);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const bool inCash = lines[line].Currency == &mm().Cash_Amt;
            // A facility's line, paid in its particle's resource, is weighed among its kind below.
            const bool facility = lines[line].Group == Tints::Facilities && !inCash && !lines[line].Owned();
            // An Ouroboros share is paid in Cash and raises every particle and the buyers: it is weighed like a level.
            const bool priced = lines[line].Group == Tints::MarketAndParticles || lines[line].Group == Tints::Research
                                || (lines[line].Group == Tints::Ouroboros && mm().OuroborosP);
            // Most lines are neither, and their paths need not be read.
            if (!facility && !(priced && inCash)) continue;
            // The Egetuarium's artifacts earn nothing until they are traded; they are weighed by their trades.
            if (PathOf(line).starts_with("egetuarium/")) continue;
            if (facility && IsOpen(mm(), PathOf(line))) {
                tried.push_back(line);
                continue;
            }
            if (!priced || !inCash) continue;
            if (lines[line].Owned() || !ParticleIsUnlocked(mm(), lines[line])) continue;
            // Left to the automation that presses it, as a player who has switched them all on would.
            if (allAutomations && lines[line].Automated && mm().Sit[lines[line].Automated->Row]) continue;
            const BD price = lines[line].Price(1);
            // A whole tier at once is its researches one by one.
            if (lines[line].Group == Tints::Research && (price > reach || Contains(PathOf(line), "buy-tier"))) continue;
            tried.push_back(line);
        }
    }
    // A later particle's level is weighed by its output too, below: it is read from the same load as the income.
    std::vector<std::optional<Particle>> outputsOf(tried.size());
    for (std::size_t i = 0; i < tried.size(); ++i) {
        const std::optional<Particle> particle = ParticleOf(mm(), lines[tried[i]]);
        if (particle && *particle != Particle::Alpha) outputsOf[i] = particle;
    }
    const std::vector<Appraiser::AfterBuying> afterBuying = appraiser.AfterBuyingEach(state, tried, outputsOf);
    std::vector<double> incomes(tried.size());
    for (std::size_t i = 0; i < tried.size(); ++i) incomes[i] = afterBuying[i].Income;
    // What pays for the facilities' lines and covers.
    const std::pair<Particle, bool> payers[] = {{Particle::Beta, mm().Unlocked[Particle::Beta]},
                                                {Particle::Delta, mm().ArchiveP && !mm().TrinketsP},
                                                {Particle::Epsilon, mm().ArchiveP && !mm().OutpostP},
                                                {Particle::Fenix, mm().InstP && !(mm().DnaP && mm().FoundP)}};
    std::vector<Appraiser::OutputAsked> asked;
    for (const auto& [particle, wanted] : payers) {
        outputs[particle] = 0;
        if (wanted && mm().Unlocked[particle]) asked.push_back({particle, {}});
    }
    const std::vector<double> made = appraiser.Outputs(state, asked);
    for (std::size_t i = 0; i < asked.size(); ++i) outputs[asked[i].Of] = made[i];
    facilityGains.clear();
    for (std::size_t i = 0; i < tried.size(); ++i) {
        const bool facility = lines[tried[i]].Group == Tints::Facilities && lines[tried[i]].Currency != &mm().Cash_Amt;
        if (facility && incomes[i] > before) facilityGains.emplace_back(incomes[i] - before, tried[i]);
    }
    // A Beta level earns no Cash itself: it is worth what its Goo hires. Spent as it comes on lines that add w Cash
    // a second for each Goo, g more Goo a second adds g·w·t to the income by time t, and so g·w·t²/2 Cash; it has
    // paid for its price p when t = √(2p / gw). It is weighed as a level that would earn p / t at once. The
    // Archive's lines raise Beta's output too, and are weighed among themselves by the Goo they bring.
    std::vector<double> resourceGains(tried.size());
    if (const double worth = GooWorth(); worth > 0) {
        const double goo = outputs[Particle::Beta];
        if (trace)
            fmt::print(stderr, "\t\tGoo buys {:.3g} Cash a second each, and comes at {:.3g} a second\n", worth, goo);
        // Beta's own levels were read with their incomes; the Archive's lines are paid in Ceti, and tried apart.
        std::vector<std::size_t> raising, archives;
        asked.clear();
        for (std::size_t i = 0; i < tried.size(); ++i) {
            const bool archive = PathOf(tried[i]).starts_with("archive/");
            if (!archive && outputsOf[i] != Particle::Beta) continue;
            raising.push_back(i);
            if (archive) archives.push_back(i), asked.push_back({Particle::Beta, tried[i]});
        }
        const std::vector<double> archived = appraiser.Outputs(state, asked);
        std::vector<double> after(tried.size());
        for (std::size_t k = 0; k < archives.size(); ++k) after[archives[k]] = archived[k];
        for (const std::size_t i : raising)
            if (!PathOf(tried[i]).starts_with("archive/")) after[i] = *afterBuying[i].Output;
        for (const std::size_t i : raising) {
            const bool archive = PathOf(tried[i]).starts_with("archive/");
            const double more = after[i] - goo;
            if (more <= 0) continue;
            if (archive)
                facilityGains.emplace_back(more * worth, tried[i]);
            else
                resourceGains[i] = std::sqrt(lines[tried[i]].Price(1).ToDouble() * more * worth / 2);
        }
    }
    // The same reckoning for each later particle whose resource pays a facility's lines: Ceti the arch-bots, Delta the
    // trinkets, Epsilon the outposts and the City, Fenix the Institute; a line of its own is worth what its resource
    // buys.
    for (const Particle particle : EveryParticle) {
        if (particle == Particle::Alpha || particle == Particle::Beta || !mm().Unlocked[particle]) continue;
        const double worth = ResourceWorth(particle);
        if (worth <= 0) continue;
        // Its output as it is, then after each of its lines: its own levels were read with their incomes, the
        // Institute's lines (paid in Fenix, and raising Ceti's output as the Archive's raise Beta's) are tried here.
        std::vector<std::size_t> raising, institutes;
        asked.assign(1, {particle, {}});
        for (std::size_t i = 0; i < tried.size(); ++i) {
            const bool raisesCeti = particle == Particle::Ceti && PathOf(tried[i]).starts_with("institute/");
            if (!raisesCeti && outputsOf[i] != particle) continue;
            raising.push_back(i);
            if (raisesCeti) institutes.push_back(i), asked.push_back({particle, tried[i]});
        }
        const std::vector<double> asOutputs = appraiser.Outputs(state, asked);
        const double made = asOutputs[0];
        std::vector<double> after(tried.size());
        for (std::size_t k = 0; k < institutes.size(); ++k) after[institutes[k]] = asOutputs[k + 1];
        for (const std::size_t i : raising)
            if (outputsOf[i] == particle && !(particle == Particle::Ceti && PathOf(tried[i]).starts_with("institute/")))
                after[i] = *afterBuying[i].Output;
        if (trace)
            fmt::print(stderr, "\t\t{} buys {:.3g} Cash a second each, and comes at {:.3g} a second\n",
                       ParticleName[particle], worth, made);
        for (const std::size_t i : raising) {
            const bool raisesCeti = particle == Particle::Ceti && PathOf(tried[i]).starts_with("institute/");
            const double more = after[i] - made;
            if (more <= 0) continue;
            if (raisesCeti)
                facilityGains.emplace_back(more * worth, tried[i]);
            else
                resourceGains[i] = std::sqrt(lines[tried[i]].Price(1).ToDouble() * more * worth / 2);
        }
    }
    for (std::size_t i = 0; i < tried.size(); ++i) {
        const bool facility = lines[tried[i]].Group == Tints::Facilities && lines[tried[i]].Currency != &mm().Cash_Amt;
        const double gain = std::max(incomes[i] - before, resourceGains[i]);
        if (facility || gain <= 0) continue;
        gains.emplace_back(gain, tried[i]);
        if (trace)
            fmt::print(stderr, "\t\t{} pays back in {:.0f} s\n", PathOf(tried[i]),
                       lines[tried[i]].Price(1).ToDouble() / gain);
    }
}

double Bot::ResourceWorth(Particle particle) const {
    const BD* resource = &mm().Amt[particle];
    double worth = 0;
    for (const auto& [gain, line] : facilityGains)
        if (mm().Lines->All()[line].Currency == resource)
            worth = std::max(worth, gain / mm().Lines->All()[line].Price(1).ToDouble());
    return worth;
}

// The Cash income that a Goo hires, for the best of the Lab's lines; before the Lab, for its first scientist, the
// unlock counted in its price. Needs the facilities' appraisal done.
double Bot::GooWorth() {
    const double worth = ResourceWorth(Particle::Beta);
    if (mm().LabP || !mm().Unlocked[Particle::Beta]) return worth;
    const std::optional<std::size_t> scientists = LineAt("lab/scientists/buy");
    if (!scientists) return 0;
    GameState withLab(mm().State());
    withLab.LabP = true;
    const double before = appraiser.Income(withLab);
    const double gain = appraiser.IncomeAfterBuying(withLab, *scientists) - before;
    const double price =
        (tuning::MenuUnlockCosts()[Unlock::Laboratory] + mm().Lines->All()[*scientists].Price(1)).ToDouble();
    return std::max(0.0, gain / price);
}

std::optional<std::size_t> Bot::LineAt(std::string_view path) const {
    const std::deque<BuyLine>& lines = mm().Lines->All();
    for (std::size_t line = 0; line < lines.size(); ++line)
        if (PathOf(line) == path) return line;
    return {};
}

Bot::Goal Bot::LineGoal(std::size_t line) const {
    return GoalOf(PathOf(line));
}

const std::string& Bot::PathOf(std::size_t line) const {
    return KnownPathOf(line).Path;
}

const Bot::KnownPath& Bot::KnownPathOf(std::size_t line) const {
    // The bot reads the paths of every line at each choice: each is made once, and made again only when its button
    // has moved, or is another node at the same address in a new launch. While no node of the scene has come or gone,
    // none has moved, so the path needs no check.
    const Node* button = mm().Lines->All()[line].Button;
    if (paths.size() > MostPaths) paths.clear();
    const auto [known, added] = paths.try_emplace(button);
    const Scene* scene = button->GetScene();
    const std::uint64_t version = scene ? scene->TreeVersion() : 0;
    if (!added && version != 0 && known->second.Checked == version) return known->second;
    if (added || !button->IsAt(known->second.Path)) known->second = {.Path = button->Path()};
    known->second.Checked = version;
    return known->second;
}

}  // namespace orvak
