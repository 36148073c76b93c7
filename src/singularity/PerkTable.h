#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/Family.h"

namespace orvak {

struct MM;
struct PerkTuning;

// The ten coloured paths, in the order the tree refreshes them.
enum class PerkPath { Red, Blue, Yellow, Lime, Purple, Orange, White, Green, Burgundy, Teal };

// Every node of the tree: 73 coloured perks, the four infinity perks that are built (white, red, blue, yellow) and
// their twelve attachments, three each.
enum class Perk {
    R1,
    R2,
    R3,
    R4,
    R5,
    R6,
    R7,
    B1,
    B2,
    B3,
    B4,
    B5,
    B6,
    B7,
    Y1,
    Y2,
    Y3,
    Y4,
    Y5,
    Y6,
    Y7,
    L1,
    L2,
    L3,
    L4,
    L5,
    L6,
    L7,
    P1,
    P2,
    P3,
    P4,
    P5,
    P6,
    P7,
    O1,
    O2,
    O3,
    O4,
    O5,
    O6,
    O7,
    W1,
    W2,
    W3,
    W4,
    W5,
    W6,
    W7,
    W8,
    W9,
    W10,
    G1,
    G2,
    G3,
    G4,
    G5,
    G6,
    G7,
    Bu1,
    Bu2,
    Bu3,
    Bu4,
    Bu5,
    Bu6,
    Bu7,
    T1,
    T2,
    T3,
    T4,
    T5,
    T6,
    T7,
    INF1,
    INF2,
    INF3,
    INF4,
    WIA1,
    WIA2,
    WIA3,
    RIA1,
    RIA2,
    RIA3,
    BIA1,
    BIA2,
    BIA3,
    YIA1,
    YIA2,
    YIA3,
};

inline constexpr int PerkCount = static_cast<int>(Perk::YIA3) + 1;
inline constexpr int ColouredPerkCount = static_cast<int>(Perk::INF1);

enum class PerkKind { Coloured, Infinity, Attachment };

// Where a node lies on the canvas: its path's spoke, how far out from the centre, and how far to either side.
struct PerkPlace {
    float Depth = 0;
    float Lane = 0;
};

// Beside its predecessors, a perk may need another path's perk and a number of perks owned in all.
struct PerkGate {
    Perk Needs = Perk::R1;
    int PerksOwned = 0;
    bool Used = false;
};

struct PerkRow {
    Perk Id;
    std::string_view Code;
    PerkKind Kind;
    PerkPath Path;  // an infinity perk's or an attachment's: the colour it belongs to
    int Number;     // the perk's number in its path; an infinity perk's level field; an attachment's tier
    PerkPlace Place;
    std::array<Perk, 3> AnyOf{};  // any one owned opens it
    int AnyOfCount = 0;
    PerkGate Gate{};
};

const PerkRow& RowOf(Perk perk);
std::span<const PerkRow> PerkRows();
constexpr bool IsColoured(Perk perk) {
    return static_cast<int>(perk) < ColouredPerkCount;
}

// The paths' letters, particles and the place of their spoke round the centre.
struct PathRow {
    PerkPath Path;
    std::string_view Letter;
    std::string_view Name;      // "Red"
    std::string_view Particle;  // the particle its texts name
    int Threshold;              // coloured perks owned before the path shows; 0 for always
};
const PathRow& PathOf(PerkPath path);
inline constexpr int PathCount = 10;

// The state of a node in a game.
[[nodiscard]] bool Owns(const MM& mm, Perk perk);  // an infinity perk: at level 1 or more
bool* OwnedFlag(MM& mm, Perk perk);                // a coloured perk's or an attachment's; none for an infinity perk
int InfinityNumberOf(PerkPath colour);             // 1 white, 2 red, 3 blue, 4 yellow
int InfinityLevel(const MM& mm, int number);       // of infinity perk 1 to 4
// Whether the purchase's own rule lets it be bought now, a prism aside.
[[nodiscard]] bool RequirementMet(const MM& mm, const PerkTuning& tuning, Perk perk, int totalPerksOwned);

}  // namespace orvak
