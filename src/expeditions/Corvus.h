#pragma once

#include "core/Manager.h"
#include "core/StepMemo.h"
#include "expeditions/CorvusProjects.h"
#include "expeditions/CorvusWidgets.h"

namespace orvak {

struct BuyLine;

// Corvus's numbers: its three lines, its bonuses and its eighteen projects.
struct CorvusTuning {
    int ExtractionStartCost = 1;  // Helion
    double ExtractionsCostMulti = 2;
    double RadarStartCost = 1;  // Delta
    double RadarCostMulti = 2;
    double BeaconStartCost = 1;  // Ixion
    double BeaconCostMulti = 2;
    double BeaconBonusBase = 1;  // the beacon's multiplier a level
    // Each bonus is the extractions done to its power, over its divider, in percent.
    double SCPow = 1, GPPow = 1, DCPow = 1;
    double DividerSC = 1, DividerGP = 1;
    int DividerDC = 1;  // divides the extractions, and the power of them again

    Numbered<double, 1, ProjectCount> StartCost;  // Helion, before the divider
    Numbered<int, 1, ProjectCount> UnlockReq;     // the stages of all projects that open one
    Numbered<double, 1, 6> ProjCostMulti;         // the cost factors, T1 .. T6
    Numbered<Numbered<double, 1, 2>, 1, ProjectCount> BaseBonus;
};

// The radar's, the beacon's and a save's limit of levels: they are kept in ten bits.
inline constexpr int MostRadarLevels = 1023;

// Corvus: extraction operations bought with Helion, radar levels with Delta and beacon levels with Ixion. The
// extractions done, raised by radar and beacon, raise the Singularity Cubes, the G-Points and, with a perk, the Data
// Cubes; and they fund eighteen projects, whose bonuses reach all over the station. Its state is all in `mm`.
class Corvus : public Manager {
public:
    Corvus(MM& mm, const CorvusWidgets& widgets, const CorvusTuning& tuning);

    // The extractions.
    double ExtractionsPerOp() const;
    double CurrentExtractionsDone() const { return mm.ExtractionOps * ExtractionsPerOp(); }
    double RadarBonusBase() const;
    double BeaconBonusBase() const { return tuning.BeaconBonusBase; }
    double RadarAndBeaconBonus() const;  // at most the largest double, so that no extractions still make 0
    double SCBonus() const;              // percent
    double GPBonus() const;              // percent
    double DCBonus() const;              // percent, with perk Bu7
    BD ExtractionCostRedux() const;
    BD RadarCostRedux() const;
    BD BeaconCostRedux() const;

    // The three lines. A buy takes the bulk amount from the button, or what a hold or the automation asks; nothing
    // while a long press has passed its delay.
    BD CORV_EXT(int count) const;
    BD CORV_RAD(int count) const;
    BD CORV_BCN(int count) const;
    // Level by level: the level being bought's price is (base × multi^e)^p, both steeper past 100 levels.
    static BD RadarMultiCost(const BD& base, double costMulti, double count, int currentLevel);
    void CFExtractions(int count);
    void CFRadar(int count);
    void CFBeacon(int count);

    // The projects. A planet's maximum counts perk R5's free stage; the stages left and the total don't.
    int AllProjectMaxLevel() const;
    int MaxLevel(Planet planet) const;
    int ProjDelta(int project) const;  // below 1 when full
    int TotalProjectsStages() const;
    bool ProjOpen(int project) const { return TotalProjectsStages() >= tuning.UnlockReq[project]; }
    int UnlockReq(int project) const { return tuning.UnlockReq[project]; }
    int Stages(int project) const;  // with the free stage
    double ProjectBonus(Planet planet) const;
    double BonusPerStage(int project, int bonus) const;       // for one extraction
    double BonusPerExtraction(int project, int bonus) const;  // all its stages, for one extraction
    // Project 1 .. 18, bonus 1 or 2: a percent or a flat amount is 0 and a divider 1 at a new game.
    double BResult(int project, int bonus) const;

    double ProjectCostReduxCommon() const;
    BD ProjectSonEgetuarCostRedux() const;  // with a perk power that can outgrow a double
    // The stages that a request of `count` would take (one with the one-stage option, and no more than are left), and
    // their price.
    int StagesTaken(int project, int count) const;
    BD PROJ(int project, int count) const;
    void P(int project, int count);
    void CorvProjUpgBatcher();

    // The menus.
    bool CorvusMainIsOpen() const;
    bool ProjMenuIsOpen() const;
    Planet SelectedPlanet() const { return selected; }
    void SelectPlanet(int tab);  // 1 .. 7, the seventh the map
    void CheckEverything() {}
    void CheckProjOptions();
    void CorvusTextUpdateTick();
    void CorvCommonUpgBatcher();
    void SetAllCorvusBulkBuyTexts();
    void SetCorvusNotificationDots();
    void LoadingGameCloseSubMenus();

private:
    void Start() override;
    void StartMenus();
    void AddLines();
    void Automate(int count);
    void Extract(const BD& cost, int count);
    bool BuyProj(int project, const BD& cost, int stages);
    void BuyMaxExtractions();
    void BuyLevelsMax(int& level, BD& currency, BD (Corvus::*price)(int) const);
    void BuyProjectMax(int project);
    bool ProjectReady(int project) const;

    void OpenCorvusMenuBatcher();
    void OpenProjectsMenu();
    void CheckAccess();
    void CorvusMainTextBatcher();
    void ResourceTextUpdater();
    void SetAllProjectsOverlaysAndTexts();
    void SetProjectTexts();
    std::string BonusText(int project, int bonus) const;
    std::string ResultText(int project, int bonus) const;

    const CorvusWidgets widgets;
    const CorvusTuning tuning;
    StepMemo<double> extractionsPerOp;  // every project bonus reads it
    Planet selected = Planet::AlphaPrime;
    bool mapSelected = false;
    Numbered<const BuyLine*, 1, ProjectCount> projectLines{};
};

}  // namespace orvak
