#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/state/GameState.h"
#include "kit/Theme.h"

namespace orvak {

// Every menu that covers the main screen, in the order in which a close-all closes them: inner ones first.
enum class Menu {
    ParticleSelection,
    DataCubes,
    PerkTree,
    SCMultipliers,
    VortexVault,
    SingularityItems,
    Options,
    Visuals,
    SaveSlots,
    ImportExport,
    CloudAccount,
    SingularityFAQ,
    FAQ,
    Changelog,
    Statistics,
    Research,
    Lab,
    Ege,
    Archive,
    CoT,
    Inst,
    GPShop,
    Modules,
    Companions,
    GCorp,
    CorvusProjects,
    Corvus,
    TiberiusUpgrades,
    Tiberius,
    LoopTechs,
    Zagreus,  // the Ouroboros's Zagreus project
    Ouroboros,
    HaulerMine,  // the token shop's growth tab
    TokenUpgrades,
    AdHub,
    CrystalUpgrades,
    PremiumShop,
    Achievements,
    Settings,
    DailyRewards,
    TaskRewards,
    StarmasMilestones,  // the December present hunt's lanes
    StarmasInfo,
    Starmas,
    ResetSim,
    Singularity,
    Badges,
    Logbook,
    Automation,
    Talents,
    Player,
};

struct MenuRow {
    enum class Lists { BulkBuy, Etc, Neither };
    enum class Opens {
        Alone,           // closes all others first
        OverPlayerMenu,  // closes all others but that, if it's open
        OverPanels,      // leaves the bottom bar's panels open under it
        Inside,          // within its parent, which opens first if it isn't open and has done all the work
        Over,            // over whatever is open, which stays as it is, as within its parent if that is open
    };

    Menu Id;
    std::string_view Title;
    Motif Look;
    Lists Listed = Lists::Etc;
    Opens Opening = Opens::Alone;
    std::optional<Menu> Parent;     // it opens inside that, and closes with it
    std::optional<Menu> ReturnsTo;  // where its close button leads
    bool Renders = false;           // it has effects of its own, so rendering isn't paused
    bool ClosedByLoad = false;
    bool (*Allowed)(const GameState&) = nullptr;
};

// In the order of Menu.
std::span<const MenuRow> MenuRows();

inline const MenuRow& RowOf(Menu menu) {
    return MenuRows()[static_cast<std::size_t>(menu)];
}

}  // namespace orvak
