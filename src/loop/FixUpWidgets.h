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
// Older versions' names for the panels and boxes stand beside them, as old saves' flags are named after them.
enum class FixUpPanel {
    Perks,        // v082RefundPerkPanel: the perks that today's tree would not have allowed
    TealPerks,    // v08211RefundPerkPanel: the teal perks bought before enough Singularity Events
    Tokens,       // RefundTokenPanel: a refund of token levels that older versions made
    WhitePerks,   // v08207RefundWPerkPanel: the white path's perks
    YellowPerks,  // v08207RefundYPerkPanel: the yellow path's perks
    LevelPoints,  // RefundLPPanel: the talents and automations reset
    Crystals,     // v08207CrystalRefundPanel: the crystal price of some shop items
    Booster,      // v08208GPBoosterRefundPanel: the G-Point booster's crystals
    Rebalancing,  // v08211fRebalancingPanel: the facilities' staff counted again
};
inline constexpr std::size_t FixUpPanelCount = 9;
inline constexpr std::size_t FixUpNoticeCount = 6;  // the first six, each with a pending flag

// The small boxes that wait on the main screen; a tap on one brings its panel up again.
enum class FixUpBox {
    Perks,      // v082PerkNotificationBox, shared by three notices
    TealPerks,  // v08211PerkNotificationBox
    Tokens,
    LevelPoints,  // v082LPNotificationBox
    Crystals,     // v08207RefundNotificationBox
    NewOptions,   // v08213NewOptionsNotificationBox; the second is the settings button's dot
};
inline constexpr std::size_t FixUpBoxCount = 6;

struct FixUpWidgets {
    Node* Panels = nullptr;  // all of them, one standing at a time
    std::array<Node*, FixUpPanelCount> Panel{};
    std::array<Button*, FixUpPanelCount> Close{};  // the notices' "seen", the booster's and the rebalancing's close
    std::array<Button*, FixUpBoxCount> Box{};
    Node* NewOptionsDot = nullptr;  // on the settings button, with the new options' box

    // The crystal refund's stages: the search, its wait, what was found, and the amount with the button that pays it.
    Node* CrystalSearch = nullptr;          // v08207CrystalRefundSearch
    Button* CrystalSearchButton = nullptr;  // v08207CrystalRefundSearchButton
    Node* CrystalLoadingCircle = nullptr;   // v08207CrystalRefundLoadingCircle
    Node* CrystalFoundIt = nullptr;         // v08207CrystalRefundFoundIt
    Button* CrystalFoundItButton = nullptr;
    Node* CrystalRefundBox = nullptr;
    Label* CrystalRefundAmount = nullptr;
    Button* CrystalRefundContinue = nullptr;  // v08207CrystalRefundContinue

    Label* BoosterRefundAmount = nullptr;  // GPBoosterRefundAmount
};

View FixUpPanelsScreen(FixUpWidgets& widgets);
View FixUpBoxesScreen(FixUpWidgets& widgets);

}  // namespace orvak
