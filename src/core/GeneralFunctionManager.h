#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
// A line has one box at a time: levels it buys while its box stands, or while its message waits for one, are added
// to that box's count, which then stays its full time again. An automation buying a line every round so fills one box
// that counts up, not a column of "+1"s over the resources. Over the particles the column takes no more than three
// boxes, which stand right of the stage's middle, above the particle panel, clear of the resource list.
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
    struct Message {
        std::string_view Caption;  // names the line
        std::int64_t Count = 0;
    };
    struct Column {
        LevelUpWidgets::Boxes Boxes;
        Style Pace;
        bool OnMainScreen;                // takes a box only while the main screen shows
        std::size_t Room;                 // the boxes it may fill at once, from the top
        std::array<Message, 16> Shown{};  // what each box says while it stands
        std::array<int, 16> Renewed{};    // how often each box's count has grown since it was taken
        std::vector<Message> Waiting;     // those still looking for a box
    };
    static const Style Parked, Scrolling, ScrollingTall;

    bool Gather(Column& column, const LevelUpLine& line, std::int64_t upCount);
    Routine Place(Column& column, Color bar, std::string_view caption);
    std::string Text(const Message& message) const;
    float AnchorHeight() const;

    Node& anchorPanel;
    Column particleArea, menus;
    const std::function<bool()> isOnMainScreen;
};

}  // namespace orvak
