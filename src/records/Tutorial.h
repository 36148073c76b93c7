#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/state/GameState.h"
#include "ui/Menu.h"

namespace orvak {

// The tutorial's sequences: the one that starts a new game, then a short one for each thing met for the first time.
enum class Tutorial {
    FirstTime,
    Market,
    Automation,
    Tasks,
    ParticleMenu,
    Upgrades,
    Egetuarium,
    Beta,
    Laboratory,
    Archive,
    Research,
    CoT,
    Achievements,
    Shop,
    TokenHub,
    Camera,
    Expansion,
    Ultima,
    ResetSim,
    Singularity,
    Talents,
    GCorp,
    Institute,
    Perks,
    Companions,
    ME_Talents,
    T4Achievements,
    Chests,
};

struct TutorialPage {
    std::string_view Text;
    std::string_view PointsAt;  // the path of the node to ring
    bool High = false;          // the panel stands high, clear of an open sheet or a ring low down
};

struct TutorialRow {
    struct Character {
        std::string_view Name = "Station assistant";
        std::string_view Picture = "assistant";
    };

    std::string_view Title;

    // The menu whose first opening starts it. Until that menu is built its sequence waits; a sequence without one is
    // started by its feature.
    std::optional<Menu> InMenu;

    // Written by the last step. The flag keeps the sequence from showing again, and opens its logbook entry.
    bool GameState::*Flag;
    std::int64_t GameState::*Stamp;

    std::vector<TutorialPage> Pages;
    Character Speaker;
    bool (*Ready)(const GameState&) = nullptr;

    // What only the logbook shows, and after which page.
    std::string_view Footnote;
    std::size_t FootnoteAfter = 0;
};

using TutorialRows = Numbered<TutorialRow, Tutorial::FirstTime, Tutorial::Chests>;
const TutorialRows& Tutorials();

}  // namespace orvak
