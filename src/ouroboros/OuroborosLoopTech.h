#pragma once

#include <array>

#include "core/Manager.h"
#include "ouroboros/OuroborosTuning.h"
#include "ouroboros/OuroborosWidgets.h"

namespace orvak {

// The sixteen loop techs, OG0 to OG15, bought with Juno's Stones. OG0 raises Juno's exponent; each other tech has up
// to four bonuses, each its factor to the tech's level, multiplied into outputs across the station.
class OuroborosLoopTech : public Manager {
public:
    OuroborosLoopTech(MM& mm, const LoopTechWidgets& widgets, const LoopTechTunings& tunings);

    // Bonus 1 to 4 of tech 1 to 15: its factor to the level, exactly 1 at level 0. Tech 0's is its exponent.
    BD LTBonus(int tech, int bonus) const;
    // Juno's exponent: 0.01, what OG0's levels add, and what the Data Cube milestones, researches and level rewards
    // add to it.
    BD LT0Bonus1() const;
    double LT15Bonus3() const { return LTBonus(15, 3).ToDouble(); }  // multiplies the Data Cube milestones counted
    // The sum of the sixteen levels, the power that the Zagreus tree's bonuses are raised to.
    int TotalLevel() const;
    int LTMaxLevel(int tech) const { return tunings[tech].MaxLevel; }
    bool Maxed(int tech) const;

    // The Juno price of `count` more levels of a tech, only those below its last counted.
    BD LTCurrentCost(int tech, int count) const;
    // Buys the bulk amount or the levels left, if Juno covers all of them; a level above the last falls to it.
    void BuyLT(int tech, int count);

    // The menu's refresh: the stored prices, the texts, the overlays and the cost markers.
    void Initializer();
    // What the bulk amount costs of each tech, from its level; the cost markers compare Juno with these.
    void UpdateCostHolders();
    const BD& LTCostHolder(int tech) const { return costHolders[tech]; }
    void SetAllTexts();
    // On the Ouroboros tick: the open tooltip's tints and the markers, and Juno on hand.
    void TextTick();

    void OpenTooltip(int tech);
    void CloseAllTooltips();
    bool TooltipOpen() const;

private:
    void Start() override;
    void SetLTTexts(int tech);
    void CheckLTOverlay(int tech);  // the mark at the last level over the buy button
    void CheckAllMaxOverlays();
    BD PerBulk(int tech, std::size_t bonus, int bulk) const;

    const LoopTechWidgets widgets;
    const LoopTechTunings tunings;
    std::array<BD, LoopTechCount> costHolders{};
    // The price last worked out for a level and a count, which the tints and the button ask for again and again.
    struct Priced {
        int Level = -1;
        int Count = -1;
        BD Price;
    };
    mutable std::array<Priced, LoopTechCount> priced{};
};

}  // namespace orvak
