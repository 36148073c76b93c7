#pragma once

#include <string>

#include "core/BD.h"
#include "core/Family.h"

namespace orvak {

// One reward of a player level. Some levels have several.
struct RewardSlot {
    int Level = 0;
    int Index = 1;

    bool operator==(const RewardSlot&) const = default;
};

// Every level reward, in order. {200, 5} is offered no longer, but an old save may have claimed it.
// clang-format off
inline constexpr RewardSlot RewardSlots[] = {
    {5}, {6}, {8}, {8, 2}, {9}, {10}, {12}, {14}, {16}, {18}, {18, 2}, {20}, {22}, {24}, {26}, {28}, {30}, {30, 2},
    {32}, {34}, {34, 2}, {36}, {36, 2}, {38}, {38, 2}, {40}, {40, 2}, {42}, {44}, {45}, {46}, {48}, {50}, {52}, {54},
    {56}, {58}, {60}, {60, 2}, {62}, {64}, {66}, {68}, {70}, {72}, {74}, {76}, {78}, {80}, {82}, {84}, {86}, {88}, {90},
    {92}, {92, 2}, {94}, {96}, {98}, {100}, {100, 2}, {100, 3}, {100, 4}, {100, 5}, {105}, {110}, {110, 2}, {113},
    {115}, {120}, {120, 2}, {125}, {125, 2}, {130}, {135}, {140}, {145}, {150}, {150, 2}, {155}, {160}, {165}, {165, 2},
    {170}, {170, 2}, {175}, {175, 2}, {180}, {185}, {185, 2}, {190}, {195}, {199}, {200, 2}, {200, 3}, {200, 4},
    {200, 5}, {210}, {220}, {230}, {230, 2}, {235}, {240}, {250}, {260}, {270}, {280}, {290}, {300}, {300, 2}, {300, 3},
    {300, 4}, {300, 5}, {300, 6}, {300, 7}, {310}, {320}, {330}, {340}, {350}, {360}, {370}, {380}, {390}, {400},
    {400, 2}, {400, 3}, {400, 4}, {400, 5}, {410}, {420}, {430}, {440}, {450}, {460}, {470}, {480}, {490}, {500},
    {500, 2}, {500, 3}, {500, 4}, {500, 5}, {510}, {520}, {530}, {540}, {550}, {560}, {570}, {580}, {590}, {600},
    {600, 2}, {600, 3}, {600, 4}, {600, 5}, {610}, {620}, {630}, {640}, {650}, {660}, {670}, {680}, {690}, {700},
    {700, 2}, {700, 3}, {700, 4}, {700, 5}, {710}, {720}, {730}, {740}, {750}, {760}, {770}, {780}, {790}, {800},
    {800, 2}, {800, 3}, {800, 4}, {800, 5}
};
// clang-format on

// The last player level: the token shop's last page opens there, and no experience raises it further.
inline constexpr int LastPlayerLevel = 5000;

// The player: name, level, and what the levels have opened.
struct PlayerState {
    std::string Username;
    bool GenderM = false, GenderF = false;

    int PlayerLevel = 0;
    BD CurrentXP;      // Towards the next level.
    int BossRank = 0;  // Only shown in a save slot's summary.

    // What levels 1 to 5 open.
    bool L1PMMarketP = false;         // The player menu and the market.
    bool L2UpgAdsPremP = false;       // The upgrade menu, the bots and the crystal shop.
    bool L3AutoExCenChestsP = false;  // Automation, the exchange center and chests.
    bool L4CameraTasksToolbeltP = false;
    bool L5AchieveDailyP = false;

    Keyed<bool, RewardSlots> LVLRewardClaimed;  // As [{8}] or [{8, 2}].
    bool LRsHideClaimed = false;                // The list hides the claimed rewards.

    bool operator==(const PlayerState&) const = default;
};

}  // namespace orvak
