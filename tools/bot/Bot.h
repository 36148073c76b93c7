#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Appraiser.h"
#include "Layers.h"
#include "Session.h"
#include "core/state/SummerEventState.h"

namespace orvak {

enum class Trade;
struct Cruise;

// Plays as a patient player would, by taps alone, and says when it reached each milestone of a game.
class Bot {
public:
    Bot(Session& session, std::FILE* out, bool trace = false, bool allAutomations = false);

    void Play(Seconds length);
    // Taps through what stands between the player and the game, a tutorial's pages among them, as its play does, for
    // at most two minutes: for those who take the game over between its plays, such as the online player.
    void ClearTheWay();
    // A visit of this length begins, after time away: from the Singularity on, its first look for a reset is taken
    // wherever the bot is, and its last minutes leave the run alone.
    void StartVisit(Seconds length);

    Seconds LongestWait() const { return std::max(longestWait, longestWaitInAll); }
    // The longest wait since the last call, which starts the next count.
    Seconds TakeLongestWait();
    double Income() const;
    const Layers& GetLayers() const { return layers; }

    // What the bot did aboard the summer cruise since the last call, which starts the next count: the missions it
    // claimed.
    int TakeMissionsClaimed() { return std::exchange(missionsClaimed, 0); }
    // Of each kind, the missions drawn that were still undone as the bot left the cruise, since the last call.
    using MissionCounts = std::array<int, MissionTypeCount>;
    MissionCounts TakeMissionsUndone() { return std::exchange(missionsUndone, {}); }
    // Each state that the appraisal puts back is worked out again too, and a difference stops the bot.
    void CheckEachPutBack() { appraiser.CheckEachPutBack(); }
    Appraiser::WholeLoadsCompared WholeLoadsCompared() const { return appraiser.Compared(); }

    // The crystals and tokens that the December hunt's presents and its lanes' rewards paid since the last call.
    struct Paid {
        double Crystals = 0, Tokens = 0;
        int Presents = 0;  // found by the bot's own taps, whatever the hunt's total does as a December comes or goes
    };
    struct HuntPay {
        Paid Presents, Lanes;
    };
    HuntPay TakeHuntPay() { return std::exchange(huntPay, {}); }

    // What a visit showed of the cruise since the last call, which starts the next count: whether the bot went aboard
    // and came home, and what it left behind as it went that it could have claimed, the missions at their goal while
    // the day's claims weren't all made and the lane's halves that the stars reach.
    struct CruiseVisit {
        bool Boarded = false, Left = false;
        int MissionsLeft = 0, LaneHalvesLeft = 0;
    };
    CruiseVisit TakeCruiseVisit() { return std::exchange(cruiseVisit, {}); }
    // Whether the bot last found this free level out of reach: on a row that a menu hides once it opens, as the City's
    // does after an event takes its perk, it is on offer to nobody, whatever the row showed before.
    bool FoundOutOfReach(const std::string& path) const { return outOfReach.contains(path); }
    // Of the December hunt, now: the presents out today that their hosts show, and the lanes' rewards that wait.
    int PresentsLeft() const { return static_cast<int>(PresentsOut().size()); }
    int HuntRewardsLeft() const;

private:
    // Stands for the Back key among the paths.
    static constexpr std::string_view BackKey = "<back>";
    // A goal that taps lead nowhere is left alone for a while.
    static constexpr int Patience = 6;
    static constexpr Seconds GiveUpFor = 120s;

    // A button to tap, and the ways that lead to it from the main screen.
    struct Goal {
        std::string Target;
        std::vector<Routes::Route> Ways;
    };

    std::optional<std::string> NextTap();
    std::optional<std::string> PerkTree();
    std::optional<std::string> ZagreusTooltip();
    std::optional<std::string> TalentTooltip();
    std::optional<std::string> Dialog();
    std::optional<std::string> Task();
    std::optional<std::string> Toolbelt();
    std::optional<std::string> Errand();
    std::optional<std::string> Purchase();
    std::optional<std::string> Sale();
    std::optional<std::string> Toward(const Goal& goal);
    bool GivenUp(const std::string& target) const;

    std::optional<Goal> ClaimGoal();
    std::optional<Goal> GiftGoal();
    std::optional<Goal> ResetGoal();
    // Whether the run is still short of the last run's income, which a reset or an event waits for.
    bool StillRegaining() const;
    std::optional<Goal> SingularityGoal();
    std::optional<Goal> VaultGoal();  // the milestones' unlocks and levels
    std::optional<Goal> DumpGoal();   // the cubes that the milestones can't use soon (DumpGoal.cpp)
    std::optional<Goal> ItemGoal();   // the Singularity items that the events reach
    // The perks owned saved into a loadout and chosen, its name typed, and the event's respec when it pays
    // (LoadoutGoal.cpp).
    std::optional<Goal> LoadoutGoal();
    std::optional<std::string> LoadoutQuestion();
    std::optional<std::string> RespecSwitch();
    bool WantsRespec() const;
    std::optional<Goal> PerkGoal();
    std::optional<Goal> ZagreusGoal();
    std::optional<Goal> TalentGoal();
    // Each particle's output a second in the state, as a load works it out.
    PerParticle<double> OutputsIn(const GameState& state);
    std::optional<Perk> ChoosePerk();
    std::optional<Goal> CheapGoal();
    std::optional<std::size_t> FreeLevel() const;  // a level of the station's lines that the rules give away
    std::optional<Goal> PaybackGoal();
    std::optional<std::size_t> SoonestPayback() const;  // of the lines appraised
    std::optional<Goal> FacilityGoal();
    std::optional<Goal> CrystalGoal();
    void AppraiseCrystals();
    std::optional<Goal> TokenGoal();
    void AppraiseTokens();
    // The hauler mine, from player level 5000: bought once the tokens are there, its ready lanes claimed, the cycle
    // reset when done, and its milestones unlocked and bought as the dirt allows (HaulerGoal.cpp).
    std::optional<Goal> HaulerGoal();
    std::optional<Goal> StarmasLaneGoal();  // the December lanes' rewards, as their dot shows
    void NoticeClosedLanes();               // prints the moment each lane's last reward is claimed
    bool SavingForHaulerMine() const;
    // The December present hunt's presents out today, each found on its host and tapped (PresentGoal.cpp).
    std::optional<Goal> PresentGoal();
    std::vector<const Button*> PresentsOut() const;
    // The summer cruise (CruiseGoal.cpp): boarded through the station's event button for the last minutes of a visit
    // while it is on, played there by taps alone, and left by its way home before the visit ends.
    std::optional<std::string> Cruising();
    bool WantsToBeAboard() const;
    std::optional<std::string> Boarding();
    std::optional<std::string> AboardTap(Cruise& cruise);
    std::optional<std::string> CruiseTutorial();
    std::optional<std::string> CruiseClaim(Cruise& cruise);
    std::optional<std::string> CruisePurchase(Cruise& cruise);
    std::optional<std::string> InCruiseMenu(const std::string& target, std::string_view opener);
    std::optional<std::string> ToTheDeck();
    void CountLeftBehind(Cruise& cruise);
    void NoticeCruise();
    // What of the hunt a tap pays from: a present's button or a lane reward's claim; null for any other tap.
    Paid* PaidByTheHunt(std::string_view tap);
    std::optional<Goal> EgetuariumGoal();
    std::optional<Trade> NextTrade() const;
    // Corvus and the colony once their particles pay for them, then whatever of theirs costs a small share of what
    // pays for it.
    std::optional<Goal> ExpeditionGoal();
    std::optional<Goal> OuroborosGoal();
    std::optional<Goal> InfinityGoal();
    std::vector<std::size_t> OpenInfinityRows() const;
    std::optional<Goal> GCorpGoal();
    // G-Points on the companion cards and the modules (GPointGoal.cpp).
    std::optional<Goal> GPointGoal();
    double GPointsPerSecond() const;
    Goal LineGoal(std::size_t line) const;
    const std::string& PathOf(std::size_t line) const;  // its button's
    Goal GoalOf(const std::string& target) const { return {target, session.Ways().To(target)}; }

    void Notice();
    void WeighFirstUse(std::size_t layer, const GameState& before);
    void NoticePressedLevels();
    void NoticeGPoints();
    void NoticeLoadouts();
    void Print(const std::string& event) const;
    int Owned() const;
    BD Spendable() const;
    void Appraise();
    double GooWorth();
    // The Cash income that one of the particle's resource buys, on the best facility line it pays for.
    double ResourceWorth(Particle particle) const;
    std::optional<std::size_t> LineAt(std::string_view path) const;

    Session& session;
    MM& mm() const { return session.mm(); }
    std::FILE* out;
    bool trace;
    bool allAutomations;  // buys every automation it can pay for, however dear
    Appraiser appraiser;
    Layers layers;

    // What the bot last saw, to tell what changed.
    int owned = 0, level = 0, resets = 0, events = 0;
    PerStat<int> levelsSeen{};  // each particle's levels, as of the last step
    bool bought = false, regained = false, lab = false, archive = false, egetuarium = false, gcorp = false,
         artifacts = false, dcTrades = false, city = false, solutions = false, trades = false;
    std::vector<bool> unlocked, milestones, researches;
    Seconds lastPurchase{}, longestWait{}, longestWaitInAll{};

    // The goal under way, how often it has been tried, and the goals given up on until a time.
    std::optional<Goal> goal;
    int attempts = 0;
    std::map<std::string, int> tappedSteps;  // how often each step of the goal's route was tapped
    std::string tappedTarget, tappedStep;
    std::map<std::string, Seconds> givenUp;
    std::set<std::string> outOfReach;    // free levels given up on, until one is tapped
    std::size_t nextExpeditionLine = 0;  // where the expeditions' lines are looked through from, after the last chosen
    // The family of purchases whose turn is first, and the target of the last purchase a family chose with the turn
    // that follows it.
    int nextFamily = 0;
    std::pair<std::string, int> familyGoal;

    // What a level of each line would add to the income, as of the last purchase.
    std::vector<std::pair<double, std::size_t>> gains;
    int appraisedAt = -1;
    // The crystal purchase that adds the most income for its price, as of the crystals and the level last seen.
    std::optional<std::string> crystalBuy;
    std::pair<int, int> crystalsAppraisedAt{-1, -1};
    // The same for tokens, spent on the output lines.
    std::optional<std::string> tokenBuy;
    std::pair<double, int> tokensAppraisedAt{-1, -1};
    // The same for the facilities' lines, paid in a particle's own resource rather than Cash.
    std::vector<std::pair<double, std::size_t>> facilityGains;
    PerParticle<double> outputs{};  // each particle's output a second, at the last appraisal
    // The infinity row that adds the most income for its Data Cubes, as of the last purchase.
    std::optional<std::size_t> infinityBuy;
    int infinityAppraisedAt = -1;
    bool infinityTab = false;
    bool ouroboros = false, shares = false, loopTechs = false, talents = false;
    int nextInfinityPrint = 1;

    // The perk that a prism buys, as of the perks and prisms last seen; the run before the last event, on which the
    // perks are weighed; the perk whose tooltip the bot opened, and how often it tried to buy without a purchase.
    std::optional<Perk> perkChoice;
    std::pair<int, int> perksAppraisedAt{-1, -1};
    std::optional<GameState> lastRun;
    std::optional<Perk> tooltipFor;
    int perkTries = 0, perksSeen = 0;
    int itemsSeen = 0;  // Singularity items claimed
    // The talent node whose level adds the most income, as of the points spent and unspent last seen, and the node
    // last tapped, whose tooltip shows.
    std::optional<std::string> talentChoice, tappedTalent;
    std::pair<int, int> talentsAppraisedAt{-1, -1};
    // The card whose keep level the G-Points are saved for; what each G-Point purchase on offer adds to the income, as
    // the logarithm of its factor, as of the purchases on offer, the card and module levels and the time last tried.
    std::optional<int> savingFor;
    std::map<std::string, double> gPointGains;
    std::vector<std::string> gPointTargets;
    std::pair<int, int> gPointLevels{-1, -1};
    Seconds gPointsWeighedAt{};
    // Whether the first card, module and card at a keep level have been printed, and the rank that is printed next.
    bool companions = false, modules = false, kept = false;
    int nextRankPrint = 1;
    bool dumped = false;  // the first pour printed
    // The first loadout saved and chosen, and the first event that bought it back.
    bool loadoutSaved = false, loadoutChosen = false, respecced = false;
    // What the run before the last event earned and would have paid, how long it had run, and when the new universe
    // got back to each.
    double eventIncome = 0;
    BD eventCubes;
    Seconds lastResetAt{}, eventRunLength{}, eventAt{};
    bool freeLaneClosed = false, premiumLaneClosed = false;

    // The cruise: the target aboard and how often it has been tried; what the bot has printed of the cruise (the
    // ship's milestones reached, a bit a tutorial done, the lane's halves, free and paid by turns), and the missions
    // claimed since they were last taken. The dice of the copies on which the sun's levels are weighed are its own, so
    // that the cruise's draws are the game's alone.
    std::string cruiseTarget;
    int cruiseTries = 0;
    // The boardings so far, whether the bot was aboard at the last look, and the boarding in which it last opened the
    // lane to see its rows.
    int boardings = 0, laneLookedInto = 0;
    bool wasAboard = false;
    FakePlatform dice;
    bool boardedOnce = false, leftOnce = false, firstMission = false, firstReply = false;
    int shipMilestone = 0;
    std::uint32_t tutorialsSeen = 0;
    std::vector<bool> laneHalvesSeen;
    int missionsClaimed = 0, missionsClaimedSeen = 0;
    MissionCounts missionsUndone{};
    CruiseVisit cruiseVisit;
    int departureCounted = 0;  // the boarding whose leftovers were last counted
    HuntPay huntPay;
    bool universeEarns = true, universePays = true;

    int claimedThrough = 0;
    int tasksDone = 0, taskRewards = 0;
    std::vector<std::size_t> milestonesToBuy;
    double previousRunIncome = 0;
    BD lastResetCubes;         // what the last reset paid, in this universe
    Seconds lastResetClock{};  // the game clock at the last reset or event, time away included
    double bestCubeRate = 0;   // the most Data Cubes a second this run has paid, from its start
    Seconds lastSale{}, nextResetLook{}, nextIncomeLine{};
    std::optional<Seconds> visitEnds;    // while the bot plays visits
    std::optional<Seconds> arrivalLook;  // when the visit's first look for a reset is taken, wherever the bot is
    std::optional<Seconds> firstGoo;     // of this run, until the Lab has doubled Alpha's income
    bool doubled = false;

    // Each buy line's path, by its button, as last made; emptied when the launches have left too many behind.
    static constexpr std::size_t MostPaths = 20'000;
    struct KnownPath {
        std::string Path;
        std::uint64_t Checked = 0;  // the scene's tree version at which it was last found good; 0 at none
        // Of an infinity row, the particles whose family its path puts it in, one bit each, once read from the path.
        mutable std::optional<std::uint32_t> Families;
    };
    const KnownPath& KnownPathOf(std::size_t line) const;
    mutable std::unordered_map<const Node*, KnownPath> paths;
};

}  // namespace orvak
