#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvak {

// What a claim does besides setting its flags.
enum class ItemSideEffect {
    None,
    EmptiesMarket,  // the artifact market starts again with the trade values of the new tier
    PaysCrystals,   // a gift of crystals, once a game
    RewritesTexts,  // the item-100 texts show their current bonus
};

// One Singularity item. An item goes by the number of events that earns it (`Requirement`), which is also the key of
// its flags in the state; in the menu it stands at its place in the table, from 1.
struct ItemRow {
    int Requirement = 0;
    bool HasBonusFlag = true;  // items 12, 33, 37 and 67 count by their claimed mark alone
    ItemSideEffect SideEffect = ItemSideEffect::None;
    std::string_view Name;
    std::string_view Picture;
    std::string_view Gives;
};

// In the order of the menu; the requirements ascend.
std::span<const ItemRow> ItemTable();
inline constexpr int ItemCount = 37;

// The events that the item at that place needs, and 200 for a place that holds none.
int GetSERequirement(int position);

// "1 event", "12 events": what an item needs.
std::string EventsText(int events);

// The place of the item for that many events, or 0.
int PositionOf(int item);

}  // namespace orvak
