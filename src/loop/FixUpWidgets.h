#pragma once

#include <array>
#include <cstddef>

#include "engine/View.h"

namespace orvak {

class Button;
class Label;
class Node;

// What an older save was given back, each told by a panel that comes up by itself. Most of them are notices that stay
// pending until the player has read them; the crystal refund is a short search the player finishes.
enum class FixUpPanel {
    Perks,        // the perks that today's tree would not have allowed
    TealPerks,    // the teal perks bought before enough Singularity Events
    Tokens,       // a refund of token levels that older versions made
    WhitePerks,   // the white path's perks
    YellowPerks,  // the yellow path's perks
    LevelPoints,  // the talents and automations reset
    Crystals,     // the crystal price of some shop items
    Booster,      // the G-Point booster's crystals
    Rebalancing,  // the facilities' staff counted again
};
inline constexpr std::size_t FixUpPanelCount = 9;
inline constexpr std::size_t FixUpNoticeCount = 6;  // the first six, each with a pending flag

// The small boxes that wait on the main screen; a tap on one brings its panel up again.
enum class FixUpBox { Perks, TealPerks, Tokens, LevelPoints, Crystals, NewOptions };
inline constexpr std::size_t FixUpBoxCount = 6;

struct FixUpWidgets {
    Node* Panels = nullptr;  // all of them, one standing at a time
    std::array<Node*, FixUpPanelCount> Panel{};
    std::array<Button*, FixUpPanelCount> Close{};  // the notices' "seen", the booster's and the rebalancing's close
    std::array<Button*, FixUpBoxCount> Box{};
    Node* NewOptionsDot = nullptr;  // on the settings button, with the new options' box

    // The crystal refund's stages: the search, its wait, what was found, and the amount with the button that pays it.
    Node* CrystalSearch = nullptr;
    Button* CrystalSearchButton = nullptr;
    Node* CrystalLoadingCircle = nullptr;
    Node* CrystalFoundIt = nullptr;
    Button* CrystalFoundItButton = nullptr;
    Node* CrystalRefundBox = nullptr;
    Label* CrystalRefundAmount = nullptr;
    Button* CrystalRefundContinue = nullptr;

    Label* BoosterRefundAmount = nullptr;
};

View FixUpPanelsScreen(FixUpWidgets& widgets);
View FixUpBoxesScreen(FixUpWidgets& widgets);

}  // namespace orvak
