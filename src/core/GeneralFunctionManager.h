#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/LevelUpLines.h"
#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

// LUB: level-up box.
struct LevelUpWidgets {
    struct Box {
        Node* LUBox = nullptr;  // in use exactly while it is shown
        Image* Bar = nullptr;
        Label* Text = nullptr;
    };
    struct Boxes {
        Node* Container = nullptr;
        std::array<Box, 16> All;
    };

    Node* LUBAnchorPanel = nullptr;  // the particle area's column stands on it
    Boxes ParticleArea, Menus;
};

// The two columns are two screens: the particle area's belongs to the main screen and lies under every menu, the menus'
// stands in front of them.
View ParticleAreaLevelUpBoxes(LevelUpWidgets& widgets);
View MenuLevelUpBoxes(LevelUpWidgets& widgets);

// Announces every purchase of levels in a small box, "+5 ALPHA SPAWN RATE", in one of two columns: over the particles,
// or in front of the menus. While a menu covers the main screen, the particle area's column has no free box, so its
// messages wait their passes for the menu to close and are then dropped: a menu's text is never written over.
class GeneralFunctionManager : public Manager {
public:
    GeneralFunctionManager(MM& mm, const LevelUpWidgets& widgets, std::function<bool()> isOnMainScreen);

    void LevelFX(const LevelUpLine& line, std::int64_t upCount);

    // Applies the player's options to the columns.
    void SetLUB_Condition();
    void DisableLUBoxes();

private:
    struct Style {
        const Animation* Movement;
        std::array<Seconds, 3> Passing;  // the wait at a busy box, for each five from the top
        Seconds ShowTime;
    };
    struct Column {
        LevelUpWidgets::Boxes Boxes;
        Style Pace;
        bool OnMainScreen;  // takes a box only while the main screen shows
    };
    static const Style Parked, Scrolling, ScrollingTall;

    Routine Place(const Column& column, Color bar, std::string message);
    float AnchorHeight() const;

    Node& anchorPanel;
    Column particleArea, menus;
    const std::function<bool()> isOnMainScreen;
};

}  // namespace orvak
