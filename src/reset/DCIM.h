#pragma once

#include <array>

#include "core/Manager.h"
#include "kit/Rows.h"
#include "ui/TierFolds.h"

namespace orvak {

class Fold;
struct BuyLine;
struct Quote;

// The two lines of a tier: the output multiplier and the cost multiplier.
enum class DCIMLine { Output, Cost };
inline constexpr std::array BothDCIMLines = {DCIMLine::Output, DCIMLine::Cost};

struct DCIMWidgets {
    struct Line {
        UpgradeWidgets Shown;  // the multiplier, "level / maximum", the bar and the buy button
        Node* Maxed = nullptr;
        Label* BonusText = nullptr;
        Label* Description = nullptr;
        Node* DescriptionPanel = nullptr;
        Button* Info = nullptr;  // shows and hides the description
    };
    struct Tier {
        Fold* Panel = nullptr;
        std::array<Line, 2> Lines;  // by DCIMLine
        Node* Lock = nullptr;       // over both, until the particle has been unlocked; Alpha has none
        Node* BuyAllRow = nullptr;
        SolidButton* BuyAll = nullptr;
    };

    Node* Page = nullptr;
    PerParticle<Tier> Tiers;
    Button* OpenAll = nullptr;
    Button* CloseAll = nullptr;
};

// The body of the Multipliers tab of the Data Cubes menu: a folding tier for each particle.
View DCIMScreen(DCIMWidgets& widgets);  // "dcim"

struct DCIMLineTuning {
    BD StartCost;
    BD CostMulti;
    double CostExponent = 1;
};

struct DCIMTuning {
    int MaxLevelBase = 0;  // with every extra level, it must stay within what a save can hold
    PerParticle<DCIMLineTuning> Output, Cost;
};

// The infinity multipliers: two lines of levels a particle, bought with Data Cubes, that multiply what each level of
// the particle's infinity upgrades gives. They outlast the Simulation Reset.
class DCIM : public Manager {
public:
    DCIM(MM& mm, const DCIMWidgets& widgets, const DCIMTuning& tuning);

    // A level of an output line doubles the output that an infinity level adds; one of a cost line quadruples the
    // divider step.
    double OutputBonus = 2;
    static constexpr double CostBonus = 4;

    // The most levels a save holds for a line.
    static constexpr int LargestSavedLevel = 63;

    // The page is in view: only then is it refreshed.
    bool DCIMIsOpen() const;  // its tab of the Data Cube menu shows

    // Worked out from the levels at every read, never below 1.
    BD OutputMultiplier(Particle particle) const;
    BD CostMultiplier(Particle particle) const;

    // The price of one more level, whatever the bulk amount: these are bought one at a time.
    BD NextLevelCost(Particle particle, DCIMLine line) const;

    // The same maximum holds for every line.
    int InfMultiMaxLevelBonus() const;
    int CurrentMaxLevel() const;
    int Level(Particle particle, DCIMLine line) const;
    int Delta(Particle particle, DCIMLine line) const { return CurrentMaxLevel() - Level(particle, line); }
    bool IsMaxed(Particle particle, DCIMLine line) const { return Delta(particle, line) < 1; }
    bool LevelsLeft(Particle particle) const;  // in either line of the tier

    // One level, if the Data Cubes cover it and the line isn't at its maximum; then the page is refreshed.
    void Upgrade(Particle particle, DCIMLine line);

    // The price on a tier's buy-all button, and one level of each line of the tier.
    BD BuyAllCost(Particle particle) const;
    void BuyAll(Particle particle);

    // The tiers that are shown open; 1 to 10 is Alpha to Juno.
    void SetDCIMTiersNewGame();
    void DCIM_tierOpen(int tier);
    void DCIM_tierClose(int tier);
    void OpenAllDCIM_Tiers();
    void CloseAllDCIM_Tiers();
    void CheckEverything() { SetDCIM_TierOpenStates(); }
    void SetDCIM_TierOpenStates();

    // Everything on the page, if it is open.
    void GeneralOpenAndUpgradeBatcher();

private:
    void Start() override;
    void AddLines(Particle particle);

    int& LevelOf(Particle particle, DCIMLine line);
    Quote NextLevel(Particle particle, DCIMLine line);
    [[nodiscard]] bool Purchase(Particle particle, DCIMLine line);  // one level
    void MaxBuy(Particle particle, DCIMLine line);

    void OpenDCIM_MenuBatcher();
    void CloseDCIM_MenuBatcher();
    void CheckAccess();
    void CheckMaxOverlaysAndTierLabels();
    void UpdateProgressBars();
    void SetAllBonusAndCostTexts();
    void SetDescriptionTexts();

    const DCIMWidgets widgets;
    const DCIMTuning tuning;
    TierFolds folds;                            // one tier a particle, from Alpha
    PerParticle<const BuyLine*> buyAllLines{};  // each tier's, whose button is pressable only while it can be bought
};

}  // namespace orvak
