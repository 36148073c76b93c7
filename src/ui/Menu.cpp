/*
 * Holds the fixed table that says how each menu looks, opens, closes and who may open it.
 * MenuNavigator does the work: it walks the rows for a close-all or a load, and looks up single
 * rows by menu through RowOf. The table has no state of its own, and a row's Allowed test reads
 * the GameState passed to it. Rows stand in the order of Menu, with a child before its parent, so
 * a walk meets inner menus first. A new menu needs its enum value and its row at the same
 * position.
 */
#include "ui/Menu.h"

#include <algorithm>

#include "progression/OpeningLevels.h"

namespace orvak {
namespace {

using enum MenuRow::Lists;
using enum MenuRow::Opens;

// Pairs an icon with the theme's common ink, for rows that don't take a ready Motif from the
// theme. It is constexpr because Rows is, and the checks under the table read that at compile
// time. MenuNavigator uses the look for the page that stands in for a menu without an owner.
constexpr Motif Plain(std::string_view icon) {
    return {theme::IconInk, icon};
}

// Shared by the token and crystal shops. The menus inside them have no test of their own and lean
// on this one through their parents: opening HaulerMine from the main screen first opens
// TokenUpgrades, which first opens AdHub, which asks here. If the answer is no, neither of the
// inner two opens. The test is made on opening, so a menu already open isn't closed when the
// answer changes.
constexpr bool UpgradesOpen(const GameState& state) {
    return state.L2UpgAdsPremP;
}

// The December present hunt's menu opens from its level while the hunt is on.
constexpr bool StarmasOpen(const GameState& state) {
    // The level at the threshold itself already counts. StarmasMilestones and StarmasInfo carry no
    // test, so when Starmas is closed they depend on this one as Open brings it up first.
    return state.PlayerLevel >= OpensAt.PresentHunt;
}

// clang-format off
constexpr MenuRow Rows[] = {
    {.Id = Menu::ParticleSelection, .Title = "Particles", .Look = Plain("blur_on"), .Opening = OverPanels},
    {.Id = Menu::DataCubes, .Title = "Data Cubes", .Look = theme::DataCubes, .ReturnsTo = Menu::ResetSim,
     .ClosedByLoad = true},
    {.Id = Menu::PerkTree, .Title = "Perks", .Look = Plain("account_tree"), .Opening = Inside,
     .Parent = Menu::Singularity, .Renders = true, .ClosedByLoad = true},
    {.Id = Menu::SCMultipliers, .Title = "Cube multipliers", .Look = Plain("trending_up"), .Opening = Inside,
     .Parent = Menu::Singularity, .Renders = true},
    {.Id = Menu::VortexVault, .Title = "Vortex vault", .Look = Plain("cyclone"), .Opening = Inside,
     .Parent = Menu::Singularity, .Renders = true, .ClosedByLoad = true},
    {.Id = Menu::SingularityItems, .Title = "Singularity items", .Look = Plain("inventory"), .Opening = Inside,
     .Parent = Menu::Singularity, .Renders = true},
    {.Id = Menu::Options, .Title = "Options", .Look = Plain("toggle_on"), .Opening = Over, .Parent = Menu::Settings,
     .ClosedByLoad = true},
    {.Id = Menu::Visuals, .Title = "Visuals", .Look = Plain("tune"), .Opening = Inside, .Parent = Menu::Settings},
    {.Id = Menu::SaveSlots, .Title = "Save slots", .Look = Plain("save"), .Opening = Inside, .Parent = Menu::Settings,
     .ClosedByLoad = true},
    {.Id = Menu::ImportExport, .Title = "Import and export", .Look = Plain("import_export"), .Opening = Inside,
     .Parent = Menu::Settings, .ClosedByLoad = true},
    {.Id = Menu::CloudAccount, .Title = "Cloud account", .Look = Plain("cloud"), .Opening = Inside,
     .Parent = Menu::Settings, .ClosedByLoad = true},
    {.Id = Menu::SingularityFAQ, .Title = "Singularity FAQ", .Look = Plain("trip_origin"), .Opening = Inside,
     .Parent = Menu::Settings, .ReturnsTo = Menu::FAQ},
    {.Id = Menu::FAQ, .Title = "FAQ", .Look = Plain("help_outline"), .Opening = Inside, .Parent = Menu::Settings},
    {.Id = Menu::Changelog, .Title = "Changelog", .Look = Plain("history"), .Opening = Inside,
     .Parent = Menu::Settings},
    {.Id = Menu::Statistics, .Title = "Statistics", .Look = Plain("query_stats"), .Opening = Inside,
     .Parent = Menu::Settings},

    {.Id = Menu::Research, .Title = "Research", .Look = theme::Research, .ClosedByLoad = true},
    {.Id = Menu::Lab, .Title = "Laboratory", .Look = theme::Laboratory, .Listed = BulkBuy},
    {.Id = Menu::Ege, .Title = "Egetuarium", .Look = theme::Egetuarium, .Listed = BulkBuy},
    {.Id = Menu::Archive, .Title = "Archive", .Look = theme::Archive, .Listed = BulkBuy},
    {.Id = Menu::CoT, .Title = "City of Tomorrow", .Look = theme::CoT, .Listed = BulkBuy},
    {.Id = Menu::Inst, .Title = "Fenix Institute", .Look = theme::Institute, .Listed = BulkBuy},

    {.Id = Menu::GPShop, .Title = "G-Point shop", .Look = theme::GPoints, .Opening = Inside, .Parent = Menu::GCorp,
     .Renders = true},
    {.Id = Menu::Modules, .Title = "Modules", .Look = theme::GPoints, .Opening = Inside, .Parent = Menu::GCorp,
     .Renders = true, .ClosedByLoad = true},
    {.Id = Menu::Companions, .Title = "Companions", .Look = theme::GPoints, .Opening = Inside, .Parent = Menu::GCorp,
     .Renders = true, .ClosedByLoad = true},
    {.Id = Menu::GCorp, .Title = "Gamma Corporation", .Look = theme::GCorp, .Listed = BulkBuy, .Renders = true},
    {.Id = Menu::CorvusProjects, .Title = "Projects", .Look = theme::Corvus, .Listed = BulkBuy, .Opening = Inside,
     .Parent = Menu::Corvus, .ClosedByLoad = true},
    {.Id = Menu::Corvus, .Title = "Corvus", .Look = theme::Corvus, .Listed = BulkBuy},
    {.Id = Menu::TiberiusUpgrades, .Title = "Upgrades division", .Look = theme::Tiberius, .Listed = BulkBuy,
     .Opening = Inside, .Parent = Menu::Tiberius, .ClosedByLoad = true},
    {.Id = Menu::Tiberius, .Title = "Tiberius", .Look = theme::Tiberius, .Listed = BulkBuy},
    {.Id = Menu::LoopTechs, .Title = "Loop techs", .Look = theme::Ouroboros, .Listed = Neither, .Opening = Inside,
     .Parent = Menu::Ouroboros, .ClosedByLoad = true,
     .Allowed = [](const GameState& state) { return state.SharesBought >= 5; }},
    {.Id = Menu::Zagreus, .Title = "Zagreus project", .Look = theme::Ouroboros, .Listed = Neither, .Opening = Inside,
     .Parent = Menu::Ouroboros, .Renders = true, .ClosedByLoad = true},
    {.Id = Menu::Ouroboros, .Title = "Ouroboros", .Look = theme::Ouroboros, .Listed = Neither,
     .Allowed = [](const GameState& state) { return state.OuroborosP; }},

    {.Id = Menu::HaulerMine, .Title = "Hauler mine", .Look = theme::Tokens, .Opening = Inside,
     .Parent = Menu::TokenUpgrades, .ClosedByLoad = true},
    {.Id = Menu::TokenUpgrades, .Title = "Token upgrades", .Look = theme::Tokens, .Opening = Inside,
     .Parent = Menu::AdHub, .ClosedByLoad = true},
    {.Id = Menu::AdHub, .Title = "Tokens", .Look = theme::Tokens, .Allowed = UpgradesOpen},
    {.Id = Menu::CrystalUpgrades, .Title = "Crystal upgrades", .Look = theme::Crystals, .Opening = Inside,
     .Parent = Menu::PremiumShop, .ClosedByLoad = true},
    {.Id = Menu::PremiumShop, .Title = "Crystal shop", .Look = theme::Crystals, .Allowed = UpgradesOpen},
    {.Id = Menu::Achievements, .Title = "Achievements", .Look = theme::Trophies},
    {.Id = Menu::Settings, .Title = "Settings", .Look = Plain("settings")},
    {.Id = Menu::DailyRewards, .Title = "Daily rewards", .Look = Plain("event_available")},
    {.Id = Menu::TaskRewards, .Title = "Task center", .Look = Plain("task_alt"), .ClosedByLoad = true},
    {.Id = Menu::StarmasMilestones, .Title = "Reward lanes", .Look = theme::Starmas, .Opening = Inside,
     .Parent = Menu::Starmas},
    {.Id = Menu::StarmasInfo, .Title = "Lane totals", .Look = theme::Starmas, .Opening = Inside,
     .Parent = Menu::Starmas},
    {.Id = Menu::Starmas, .Title = "Starmas", .Look = theme::Starmas, .Allowed = StarmasOpen},

    {.Id = Menu::ResetSim, .Title = "Simulation", .Look = theme::DataCubes},
    {.Id = Menu::Singularity, .Title = "Singularity", .Look = Plain("trip_origin"), .ReturnsTo = Menu::ResetSim,
     .Renders = true},
    {.Id = Menu::Badges, .Title = "Badges", .Look = Plain("military_tech"), .Opening = OverPlayerMenu,
     .Allowed = [](const GameState& state) { return state.CBadgesP; }},
    {.Id = Menu::Logbook, .Title = "Logbook", .Look = Plain("menu_book"), .Opening = OverPlayerMenu},
    {.Id = Menu::Automation, .Title = "Automation", .Look = Plain("smart_toy"), .Opening = OverPlayerMenu},
    {.Id = Menu::Talents, .Title = "Talents", .Look = Plain("account_tree"), .Opening = OverPlayerMenu,
     .ClosedByLoad = true, .Allowed = [](const GameState& state) { return state.TalentsP; }},
    {.Id = Menu::Player, .Title = "Player", .Look = Plain("person"),
     .Allowed = [](const GameState& state) { return state.PlayerLevel >= OpensAt.PlayerMenuAndMarket; }},
};
// clang-format on

static_assert(std::ranges::is_sorted(Rows, {}, &MenuRow::Id)
              && std::size(Rows) == static_cast<std::size_t>(Menu::Player) + 1);
// Open dereferences Parent for a row that opens Inside, so such a row without one must not
// compile. The check works the other way too: a row that opens Alone may not name a parent, or
// Dismiss would close it along with a menu it doesn't lie in. VortexVault passes as true == true,
// being Inside with Singularity as parent. DataCubes passes as false == false: its ReturnsTo is a
// way back, not a parent.
static_assert(std::ranges::all_of(Rows, [](const MenuRow& row) {
    return row.Parent.has_value() == (row.Opening == Inside || row.Opening == Over);
}));

}  // namespace

// RowOf uses a menu's enum value as an index into this span: ParticleSelection is 0 and gives the
// first row, DataCubes is 1 and gives the second. That is why the order and the count are asserted
// above. The rows live as long as the program, so references and pointers to them may be kept.
std::span<const MenuRow> MenuRows() {
    return Rows;
}

}  // namespace orvak
