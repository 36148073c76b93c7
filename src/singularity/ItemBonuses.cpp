// What the items give: one row a getter, read from the flags whenever it is asked.

#include <array>

#include "core/BD.h"
#include "singularity/SingularityItemHandler.h"

namespace orvak {
namespace {

using enum ItemBonus;
using enum ItemBonusGroup;

// The columns are the getter, the item whose flag decides, the value while it is held, the value
// otherwise, and the group for the sums. The second column is the key, not the number in the
// getter's name: Si004FoundationsBonus goes by item 5.
constexpr std::array<ItemBonusRow, 45> Rows{{
    {Si006IMMaxLVLBonus, 6, 1, 0, InfinityMaxLevels},
    {Si008IMMaxLVLBonus, 8, 1, 0, InfinityMaxLevels},
    {Si009IMMaxLVLBonus, 9, 1, 0, InfinityMaxLevels},
    {Si010IMMaxLVLBonus, 10, 1, 0, InfinityMaxLevels},
    {Si065IMMaxLVLBonus, 65, 1, 0, InfinityMaxLevels},
    {Si085IMMaxLVLBonus, 85, 1, 0, InfinityMaxLevels},
    {Si95InfinityMaxLVLBonus, 95, 2, 0, InfinityMaxLevels},
    {Si105InfinityMaxLVLBonus, 105, 8, 0, InfinityMaxLevels},
    {Si002ResearchesBonus, 2, 30, 0, Researches},
    {Si025ResearchesBonus, 25, 10, 0, Researches},
    {Si030ResearchesBonus, 30, 10, 0, Researches},
    {Si080ResearchesBonus, 80, 25, 0, Researches},
    {Si115ResearchesBonus, 115, 100, 0, Researches},
    {Si003LabBonus, 3, 25},
    {Si004DCMPurchasedBonus, 4, 20},
    {Si004FoundationsBonus, 5, 500},
    {Si005RebirthologistAndInstutesBonus, 5, 500},
    {Si006SolutionsBonus, 6, 25},
    {Si007FreeAndMaxLevel, 7, 1},
    {Si007EgeDCBonus, 7, 1},
    {Si008ArchiveBonus, 8, 100},
    {Si009HelionBonus, 9, 200},
    {Si010ExtractionsBonus, 10, 20},
    {Si015ExtractionsBonus, 15, 20},
    {Si015GPBonus, 15, 10},
    {Si018DeltaOutputBonus, 18, 25},
    {Si020EmblemsBonus, 20, 20},
    {Si025EgeDCBonus, 25, 5},
    {Si030SuppliesMaxLVLBonus, 30, 15},
    {Si033ExoticCompanionNerf, 33, 1, 2},
    {Si035DCSCBonus, 35, 20},
    {Si037RadarBonus, 37, 0.04},
    {Si045SpecialistBonus, 45, 60},
    {Si055ArchBotsBonus, 55, 400},
    {Si070GPBonus, 70, 25},
    {Si075RebirthDNABonus, 75, 600},
    {Si090DCMPurchasedBonus, 90, 50},
    {Si095ExtractionsBonus, 95, 50},
    {Si100EmblemsBonus, 100, 1000},
    {Si105SolutionsBonus, 105, 300},
    {Si110DCMilestonesBonus, 110, 100},
    {Si110DCReplicatorBuildUpBonus, 110, 25},
    {Si115SupplyBotParticleBonusMaxLVLBonus, 115, 50},
    {Si120SCReplicatorBuildUpBonus, 120, 33},
    {Si120SCReplicatorMaxSCBonus, 120, 4},
}};

// The table is in the order of the enum, so that a getter is one index.
static_assert([] {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (static_cast<std::size_t>(Rows[i].Getter) != i) return false;
    }
    // Pins the end of the table to this getter. A row added after it needs a new array size and a
    // new name here.
    return Rows.back().Getter == Si120SCReplicatorMaxSCBonus;
}());

}  // namespace

std::span<const ItemBonusRow> ItemBonusTable() {
    return Rows;
}

// These four items have no bonus flag in ItemTable, so their claimed mark decides. A new item
// without the flag must be added in both places.
bool SingularityItemHandler::Holds(int item) const {
    switch (item) {
        case 12:
        case 33:
        case 37:
        case 67: return mm.PItemClaimed[item];
        default: return mm.PItem[item];
    }
}

// Si033ExoticCompanionNerf gives 1 once item 33 is claimed and 2 before.
double SingularityItemHandler::Bonus(ItemBonus getter) const {
    const ItemBonusRow& row = Rows[static_cast<std::size_t>(getter)];
    return Holds(row.Item) ? row.Value : row.Otherwise;
}

// The values in this group add up to 16: six rows of 1, then 2 and 8.
int SingularityItemHandler::IMultMaxLevelBonus() const {
    int levels = 0;
    for (const ItemBonusRow& row : Rows) {
        if (row.Group == InfinityMaxLevels) levels += Whole(row.Getter);
    }
    return levels;
}

// Takes the item's number of events, not its place in the menu. Item 25 finds its row of 10; item
// 3 has none in this group and gives 0.
double SingularityItemHandler::ResearchesBonus(int item) const {
    for (const ItemBonusRow& row : Rows) {
        if (row.Group == Researches && row.Item == item) return Bonus(row.Getter);
    }
    return 0;
}

int SingularityItemHandler::Si100ArcheologistExpertBonus() const {
    return mm.PItem[100] ? mm.InfPLvl[4] : 0;
}

int SingularityItemHandler::Si100CoolScientistBonus() const {
    return mm.PItem[100] ? mm.InfPLvl[3] : 0;
}

double SingularityItemHandler::Si100AllParticlesBonus() const {
    constexpr double PerLevel = 1.1;
    return mm.PItem[100] ? Pow(BD(PerLevel), mm.InfPLvl[2]).ToDouble() : 1;
}

}  // namespace orvak
