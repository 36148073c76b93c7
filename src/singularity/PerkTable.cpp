/*
 * Holds the fixed table of perks and paths and answers questions about them for a given game
 * state. A row says what kind a perk is, where it lies and what opens it; the flags and levels
 * themselves live in MM, which the callers pass in. The functions turn a Perk into its row by
 * index and then use the row's kind, path and number to find the right array in MM. Owns builds on
 * that lookup, and RequirementMet builds on Owns.
 */
#include "singularity/PerkTable.h"

#include "core/MM.h"
#include "singularity/PerkTuning.h"

namespace orvak {
namespace {

using enum Perk;
using enum PerkPath;

constexpr PerkRow Coloured(Perk id, std::string_view code, PerkPath path, int number, PerkPlace place,
                           std::initializer_list<Perk> anyOf = {}, PerkGate gate = {}) {
    // AnyOfCount is not given here and must start at 0, since the loop below uses it as the next
    // free place.
    PerkRow row{.Id = id, .Code = code, .Kind = PerkKind::Coloured, .Path = path, .Number = number, .Place = place};
    // The list is copied into an array of fixed size. Rows is built at compile time, so a list too
    // long for it stops the build instead of writing past the end.
    for (const Perk needed : anyOf) row.AnyOf[row.AnyOfCount++] = needed;
    row.Gate = gate;
    return row;
}

// The number is that of the infinity perk, 1 to 4, and serves as the index into InfPLvl. It is not
// a step on the colour's path.
constexpr PerkRow Infinity(Perk id, std::string_view code, PerkPath colour, int number, PerkPlace place) {
    return {.Id = id, .Code = code, .Kind = PerkKind::Infinity, .Path = colour, .Number = number, .Place = place};
}

// Here Number holds the tier, 1 to 3, which indexes both the flag arrays in MM and the
// requirements in the tuning.
constexpr PerkRow Attachment(Perk id, std::string_view code, PerkPath colour, int tier, PerkPlace place) {
    return {.Id = id, .Code = code, .Kind = PerkKind::Attachment, .Path = colour, .Number = tier, .Place = place};
}

// Burgundy opens beside the white path's fifth perk once seven perks are owned, teal beside its seventh at thirty.
constexpr PerkGate BurgundyGate{.Needs = W5, .PerksOwned = 7, .Used = true};
constexpr PerkGate TealGate{.Needs = W7, .PerksOwned = 30, .Used = true};

// In the order of the enum. A place's depth counts from the centre, its lane to the right of the spoke.
constexpr std::array<PerkRow, PerkCount> Rows = {{
    Coloured(R1, "R1", Red, 1, {1, 0}),
    Coloured(R2, "R2", Red, 2, {2, 0}, {R1}),
    Coloured(R3, "R3", Red, 3, {3, 0}, {R2}),
    Coloured(R4, "R4", Red, 4, {4, 0}, {R3}),
    Coloured(R5, "R5", Red, 5, {5, -0.6f}, {R4}),
    Coloured(R6, "R6", Red, 6, {5, 0.6f}, {R4}),
    Coloured(R7, "R7", Red, 7, {6, -0.6f}, {R5}),

    Coloured(B1, "B1", Blue, 1, {1, 0}),
    Coloured(B2, "B2", Blue, 2, {2, -0.6f}, {B1}),
    Coloured(B3, "B3", Blue, 3, {2, 0.6f}, {B1}),
    Coloured(B4, "B4", Blue, 4, {3, -0.6f}, {B2}),
    Coloured(B5, "B5", Blue, 5, {4, -1.2f}, {B4}),
    Coloured(B6, "B6", Blue, 6, {4, 0}, {B4}),
    Coloured(B7, "B7", Blue, 7, {5, -0.6f}, {B5, B6}),

    Coloured(Y1, "Y1", Yellow, 1, {1, 0}),
    Coloured(Y2, "Y2", Yellow, 2, {2, -0.6f}, {Y1}),
    Coloured(Y3, "Y3", Yellow, 3, {2, 0.6f}, {Y1}),
    Coloured(Y4, "Y4", Yellow, 4, {3, -0.6f}, {Y2, Y6}),
    Coloured(Y5, "Y5", Yellow, 5, {3, 0.6f}, {Y3, Y6}),
    Coloured(Y6, "Y6", Yellow, 6, {4, 0}, {Y4, Y5}),
    Coloured(Y7, "Y7", Yellow, 7, {5, 0}, {Y6}),

    Coloured(L1, "L1", Lime, 1, {1, 0}),
    Coloured(L2, "L2", Lime, 2, {2, 0}, {L1}),
    Coloured(L3, "L3", Lime, 3, {3, 0}, {L2}),
    Coloured(L4, "L4", Lime, 4, {5, -1.2f}, {L5}),
    Coloured(L5, "L5", Lime, 5, {4, -0.6f}, {L3}),
    Coloured(L6, "L6", Lime, 6, {4, 0.6f}, {L3}),
    Coloured(L7, "L7", Lime, 7, {5, 0}, {L5, L6}),

    Coloured(P1, "P1", Purple, 1, {1, 0}),
    Coloured(P2, "P2", Purple, 2, {2, -0.6f}, {P1}),
    Coloured(P3, "P3", Purple, 3, {2, 0.6f}, {P1}),
    Coloured(P4, "P4", Purple, 4, {3, 0.6f}, {P3}),
    Coloured(P5, "P5", Purple, 5, {4, 0.6f}, {P4}),
    Coloured(P6, "P6", Purple, 6, {5, 0}, {P5}),
    Coloured(P7, "P7", Purple, 7, {5, 1.2f}, {P5}),

    Coloured(O1, "O1", Orange, 1, {1, 0}),
    Coloured(O2, "O2", Orange, 2, {2, 0}, {O1}),
    Coloured(O3, "O3", Orange, 3, {3, 0}, {O2}),
    Coloured(O4, "O4", Orange, 4, {4, -0.6f}, {O3}),
    Coloured(O5, "O5", Orange, 5, {4, 0.6f}, {O3}),
    Coloured(O6, "O6", Orange, 6, {5, -0.6f}, {O4}),
    Coloured(O7, "O7", Orange, 7, {5, 0.6f}, {O5}),

    Coloured(W1, "W1", White, 1, {1, 0}),
    Coloured(W2, "W2", White, 2, {2, -0.6f}, {W1}),
    Coloured(W3, "W3", White, 3, {2, 0.6f}, {W1}),
    Coloured(W4, "W4", White, 4, {3, 0.6f}, {W3}),
    Coloured(W5, "W5", White, 5, {3, -0.6f}, {W2}),
    Coloured(W6, "W6", White, 6, {3, 1.6f}, {W3}),
    Coloured(W7, "W7", White, 7, {4, 0.6f}, {W4}),
    Coloured(W8, "W8", White, 8, {4, 1.6f}, {W6}),
    Coloured(W9, "W9", White, 9, {5, 1.6f}, {W8}),
    Coloured(W10, "W10", White, 10, {6, 1.1f}, {W9}),

    Coloured(G1, "G1", Green, 1, {1, 0}),
    Coloured(G2, "G2", Green, 2, {2, 0}, {G1}),
    Coloured(G3, "G3", Green, 3, {3, -0.6f}, {G2}),
    Coloured(G4, "G4", Green, 4, {3, 0.6f}, {G2}),
    Coloured(G5, "G5", Green, 5, {4, -0.6f}, {G3, G7}),
    Coloured(G6, "G6", Green, 6, {4, 0.6f}, {G4, G7}),
    Coloured(G7, "G7", Green, 7, {5, 0}, {G5, G6}),

    Coloured(Bu1, "Bu1", Burgundy, 1, {1, 0}, {}, BurgundyGate),
    Coloured(Bu2, "Bu2", Burgundy, 2, {2, -0.6f}, {Bu1}),
    Coloured(Bu3, "Bu3", Burgundy, 3, {3, -0.6f}, {Bu2}),
    Coloured(Bu4, "Bu4", Burgundy, 4, {2, 0.6f}, {Bu1}),
    Coloured(Bu5, "Bu5", Burgundy, 5, {3, 0.6f}, {Bu2}),
    Coloured(Bu6, "Bu6", Burgundy, 6, {4, -1.2f}, {Bu3}),
    Coloured(Bu7, "Bu7", Burgundy, 7, {4, 0}, {Bu3}),

    Coloured(T1, "T1", Teal, 1, {1, 0}, {}, TealGate),
    Coloured(T2, "T2", Teal, 2, {2, -1.1f}, {T1}),
    Coloured(T3, "T3", Teal, 3, {2, 0}, {T1}),
    Coloured(T4, "T4", Teal, 4, {2, 1.1f}, {T1}),
    Coloured(T5, "T5", Teal, 5, {3, -0.6f}, {T2, T3, T7}),
    Coloured(T6, "T6", Teal, 6, {3, 0.6f}, {T3, T4, T7}),
    Coloured(T7, "T7", Teal, 7, {4, 0}, {T5, T6}),

    // The infinity perks lie beyond the ends of their paths, their attachments round them.
    Infinity(INF1, "INF1", White, 1, {7.2f, 1.1f}),
    Infinity(INF2, "INF2", Red, 2, {7.2f, -0.6f}),
    Infinity(INF3, "INF3", Blue, 3, {6.2f, -0.6f}),
    Infinity(INF4, "INF4", Yellow, 4, {6.2f, 0}),
    Attachment(WIA1, "WIA1", White, 1, {8.1f, 0.1f}),
    Attachment(WIA2, "WIA2", White, 2, {8.3f, 1.1f}),
    Attachment(WIA3, "WIA3", White, 3, {8.1f, 2.1f}),
    Attachment(RIA1, "RIA1", Red, 1, {8.1f, -1.6f}),
    Attachment(RIA2, "RIA2", Red, 2, {8.3f, -0.6f}),
    Attachment(RIA3, "RIA3", Red, 3, {8.1f, 0.4f}),
    Attachment(BIA1, "BIA1", Blue, 1, {7.1f, -1.6f}),
    Attachment(BIA2, "BIA2", Blue, 2, {7.3f, -0.6f}),
    Attachment(BIA3, "BIA3", Blue, 3, {7.1f, 0.4f}),
    Attachment(YIA1, "YIA1", Yellow, 1, {7.1f, -1}),
    Attachment(YIA2, "YIA2", Yellow, 2, {7.3f, 0}),
    Attachment(YIA3, "YIA3", Yellow, 3, {7.1f, 1}),
}};

// RowOf and FlagIn cast a Perk to an index without searching, so every row must sit at its own
// enum value.
constexpr bool InEnumOrder() {
    for (int index = 0; index < PerkCount; ++index)
        if (static_cast<int>(Rows[index].Id) != index) return false;
    return true;
}
// Swapping two rows, say L4 and L5, fails here at compile time, where it would otherwise give each
// perk the other's needs and flag.
static_assert(InEnumOrder());

// PathOf indexes this by the value of PerkPath, so the order has to follow that enum. The check
// above covers only Rows.
constexpr std::array<PathRow, PathCount> Paths = {{
    {Red, "R", "Red", "Alpha", 0},
    {Blue, "B", "Blue", "Beta", 0},
    {Yellow, "Y", "Yellow", "Ceti", 2},
    {Lime, "L", "Lime", "Delta", 3},
    {Purple, "P", "Purple", "Epsilon", 4},
    {Orange, "O", "Orange", "Fenix", 4},
    {White, "W", "White", "White", 0},
    {Green, "G", "Green", "Gamma", 7},
    {Burgundy, "Bu", "Burgundy", "Helion", 7},
    {Teal, "T", "Teal", "Ixion", 30},
}};

// A coloured perk's or an attachment's flag, in a state that may be const.
template <class State>
auto FlagIn(State& mm, Perk perk) -> decltype(&mm.Perk_R[1]) {
    // The return type follows the state: a const MM yields a pointer to const, so Owns can look up
    // a flag but not change it.
    const PerkRow& row = Rows[static_cast<int>(perk)];
    // Infinity perks have levels in InfPLvl and no flag, hence null. Callers must rule them out
    // before they dereference.
    if (row.Kind == PerkKind::Infinity) return nullptr;
    if (row.Kind == PerkKind::Attachment) {
        // Only four colours have attachments, so white can be the default. Returning inside each
        // case keeps an attachment from reaching the path flags below, where WIA1 would be taken
        // for W1.
        switch (row.Path) {
            case Red: return &mm.RIA[row.Number];
            case Blue: return &mm.BIA[row.Number];
            case Yellow: return &mm.YIA[row.Number];
            default: return &mm.WIA[row.Number];
        }
    }
    // The number is used as it stands, so each array has to reach the path's last number: 10 for
    // white, 7 for the others.
    switch (row.Path) {
        case Red: return &mm.Perk_R[row.Number];
        case Blue: return &mm.Perk_B[row.Number];
        case Yellow: return &mm.Perk_Y[row.Number];
        case Lime: return &mm.Perk_L[row.Number];
        case Purple: return &mm.Perk_P[row.Number];
        case Orange: return &mm.Perk_O[row.Number];
        case White: return &mm.Perk_W[row.Number];
        case Green: return &mm.Perk_G[row.Number];
        case Burgundy: return &mm.Perk_Bu[row.Number];
        case Teal: return &mm.Perk_T[row.Number];
    }
    // Reached only by a path value outside the ten named above.
    return nullptr;
}

}  // namespace

// There is no range check, so the value must be a real Perk and not a count or an arbitrary cast.
const PerkRow& RowOf(Perk perk) {
    return Rows[static_cast<int>(perk)];
}

// The span points at constant data that lasts as long as the program, so callers may keep it.
std::span<const PerkRow> PerkRows() {
    return Rows;
}

const PathRow& PathOf(PerkPath path) {
    return Paths[static_cast<int>(path)];
}

// Gives write access to the flag, or null for an infinity perk. Writing through it changes that
// flag alone; the counters in PerksSingularity are kept apart from it.
bool* OwnedFlag(MM& mm, Perk perk) {
    return FlagIn(mm, perk);
}

bool Owns(const MM& mm, Perk perk) {
    const PerkRow& row = RowOf(perk);
    // This has to come first, as FlagIn returns null for an infinity perk and the line below
    // dereferences the result. A level of 1 already counts as owned.
    if (row.Kind == PerkKind::Infinity) return mm.InfPLvl[row.Number] > 0;
    return *FlagIn(mm, perk);
}

// The numbers do not follow PerkPath: white is 1 here but sits seventh there. Paths without an
// infinity perk also fall to 1, so the answer means something only for the four colours that have
// one.
int InfinityNumberOf(PerkPath colour) {
    switch (colour) {
        case Red: return 2;
        case Blue: return 3;
        case Yellow: return 4;
        default: return 1;
    }
}

// Despite its name, the parameter is the infinity perk's number, 1 to 4, as InfinityNumberOf
// returns it. A PerkPath cast to int would read another perk's level.
int InfinityLevel(const MM& mm, int colour) {
    return mm.InfPLvl[colour];
}

// Tells whether the tree lets a perk be taken. It looks neither at the price nor at whether the
// perk is owned already, and it relies on the caller for an up-to-date total of owned perks.
bool RequirementMet(const MM& mm, const PerkTuning& tuning, Perk perk, int totalPerksOwned) {
    const PerkRow& row = RowOf(perk);
    switch (row.Kind) {
        // Only the first infinity perk has a condition here, the tenth white perk; the other three
        // pass.
        case PerkKind::Infinity: return perk != INF1 || mm.Perk_W[10];
        case PerkKind::Attachment:
            // The level of the attachment's own colour counts, and reaching the requirement is
            // enough: if a tier asks for 5, level 5 passes and level 4 does not.
            return tuning.requirement_InfinityAttachments[row.Number]
                   <= static_cast<double>(InfinityLevel(mm, InfinityNumberOf(row.Path)));
        case PerkKind::Coloured: break;
    }
    // The gate is tested before the list of needs. Bu1 and T1 have empty lists, so the next line
    // would let them through at once. With W5 but only 6 perks owned, Bu1 stops here; with 7 it
    // goes on.
    if (row.Gate.Used && !(Owns(mm, row.Gate.Needs) && totalPerksOwned >= row.Gate.PerksOwned)) return false;
    // An empty list means nothing is needed, as for R1, or that the gate was the whole condition,
    // as for Bu1.
    if (row.AnyOfCount == 0) return true;
    // One owned neighbour is enough, which lets some paths be walked backwards. Y4 accepts Y2 or
    // Y6, so a player who went Y1, Y3, Y5, Y6 can take Y4 without Y2.
    for (int index = 0; index < row.AnyOfCount; ++index)
        if (Owns(mm, row.AnyOf[index])) return true;
    return false;
}

}  // namespace orvak
