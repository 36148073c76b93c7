#pragma once

#include <optional>
#include <span>

#include "core/Manager.h"
#include "core/state/LogbookState.h"
#include "facilities/FacilityLine.h"
#include "facilities/FacilityWidgets.h"
#include "ui/Menu.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

enum class AutoRow;
struct BuyLine;

// What the laboratory, the archive and the Fenix institute share: three lines, bought from one menu and pressed by one
// automation row, whose first hires staff. Lines are numbered 1 to 3.
class FacilityManager : public Manager {
public:
    struct Kind {
        Menu Opens;
        AutoRow PressedBy;
        Numbered<FacilityLineName, 1, 3> Lines;
        // Each line's switch in the automation menu, with what it waits for.
        Numbered<bool (*)(const MM&), 1, 3> Switches;
        // Lines 2 and 3 sit under covers that open once, and that a Singularity Event closes again; each with the
        // flag that stays set once it has ever been opened.
        struct SubLine {
            Unlock Opens;
            bool GameState::*Ever;
        };
        Numbered<SubLine, 2, 3> SubLines;
        // A long press buys all it can with singularity item 15, and ever smaller amounts before; or it repeats the
        // bulk amount.
        bool BuysMax = false;
        Particle Raises;                             // whose output the bonus raises
        std::optional<LogGroup> Notes;               // the notes that its levels open
        bool GameState::*Boost = nullptr;            // the crystal shop's one-time boost, which the marker shows
        bool (*DataCubeShown)(const MM&) = nullptr;  // while its perk gives the bonus to the Data Cube gain
    };

    FacilityManager(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning, const Kind& kind);

    const FacilityLine& Line(int line) const { return lines[line]; }
    BD Cost(int line, int count) const;
    // The bulk amount from the button, or what a hold or the automation asks. The click that ends a long press buys
    // nothing.
    void Buy(int line, int count);
    // Pays `cost` for `count` levels, if the particle covers it, and then announces them and runs the batch update.
    void Purchase(int line, const BD& cost, int count);
    // As many levels as the particle pays for, for the facilities that have it.
    virtual void BuyMax(int /*line*/) {}
    // Hires the staff of the first line again, from its level and today's amount a level, for nothing.
    void RebuildStaff();

    // What one level of the first line hires.
    virtual BD StaffPerLevel() const = 0;

    // The beats: the whole recomputation, the one-second tick, the text tick while the menu is open, and what follows
    // a purchase.
    void CheckEverything(bool force);
    void CalcTick();
    void TextUpdateTick();
    void GeneralUpgradeBatcher();
    void SetAllBulkBuyTexts(bool all);

    // The output bonus, in percent, and the Data Cube bonus that a perk draws from it.
    virtual BD Bonus() const = 0;
    virtual BD BonusToDC() const = 0;
    // The bonus recomputed; and cleared on a reset, until the next recomputation.
    virtual void CalcBonus() = 0;
    virtual void ClearBonus() = 0;

protected:
    void Start() override;
    // The purchase alone: the levels added, if it was paid for.
    std::optional<int> Pay(int line, const BD& cost, int count);
    // The automation row's firing: the lines its switches allow, then one sub-line opened again that had been open
    // before a Singularity Event, whose lines it presses from the next firing on.
    void Automate(std::span<const BuyLine* const> pressed, int count);
    // The staff that `levels` levels of the first line hire, at `perLevel` as it was before they were added.
    virtual void Hire(int levels, const BD& perLevel);
    bool MenuIsOpen() const;
    // The particle that pays for a line.
    BD& Currency(int line) const { return mm.Amt[lines[line].Pays]; }

    // The units that perks bring (cool scientists, archive experts, ReGenesists): counted again, with the researches
    // that count them unless `skipRschRecalc`; how many there are, may be, and add in percent; whether their box is
    // shown, and whether it is written.
    virtual void SetUnits(bool force, bool skipRschRecalc) = 0;
    virtual int Units() const = 0;
    virtual double MaxUnits() const = 0;
    virtual double UnitsBonus() const = 0;
    virtual bool UnitsShown() const = 0;
    virtual bool UnitsCounted() const = 0;
    // Each line's staff or percent, and what the bulk amount `count` adds to it.
    struct LineTexts {
        Numbered<std::string, 1, 3> Values, Gains;
    };
    virtual LineTexts TextsOfLines(int count) const = 0;

    // The menu.
    void OpenMenuBatcher();
    void CheckAccess();
    void ResourceTextUpdater();
    void MainTextBatcher();

    const FacilityWidgets widgets;
    const FacilityTuning tuning;
    const Kind kind;
    Numbered<FacilityLine, 1, 3> lines;
};

}  // namespace orvak
