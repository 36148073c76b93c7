/*
 * Describes the options menu as data: a constant table of sections, each with its page, its
 * heading and its cards. A card points at a flag of the game state or names a group from the
 * option table, and plain function pointers decide whether it is hidden, greyed out or retitled.
 * Nothing is evaluated while the table is built; the menu calls these tests with the current state
 * each time it refreshes. The table keeps no state of its own, so a new option needs a flag or a
 * group first and then a card here.
 */
#include "ui/options/OptionPages.h"

#include "ui/Customization.h"

namespace orvak {
namespace {

using enum OptionPage;
using enum OptionEntry::Kinds;

// Makes a plain function out of a flag. OptionEntry::Test is a bare function pointer and can't
// carry a captured value, so the flag has to be a template argument, and each flag gets a function
// of its own.
template <auto Flag>
bool With(const MM& mm) {
    return mm.*Flag;
}

// The opposite of With, for flags that are stored as "disabled". The style of the particle boxes
// uses it: the card is greyed out while LUBp_Disabled is set.
template <auto Flag>
bool Without(const MM& mm) {
    return !(mm.*Flag);
}

// Tests one slot of PItem, with the number fixed at compile time for the same reason as the flag
// in With. Item<3> also has a counterpart in RepairOptions, which clears PQCPLocked without that
// item, so a change of the number must be made in both places.
template <int Number>
bool Item(const MM& mm) {
    // As the last field of a section the same test governs the heading and not the cards. The
    // buy-max cards have no test of their own, so without PItem[15] they still show, but run on
    // below the hold-to-buy delay with no heading between.
    return mm.PItem[Number];
}

// These constants hold functions and not results. The flag is read afresh at every call, so a card
// turns up at the first refresh after its flag is set, with no change to the table.
constexpr auto Level2 = With<&MM::L2UpgAdsPremP>;
// CheckMainScreenButtons tests this same flag before it shows the automation button, so the button
// and the card that switches it on become available together.
constexpr auto Level3 = With<&MM::L3AutoExCenChestsP>;
constexpr auto Level4 = With<&MM::L4CameraTasksToolbeltP>;
// Each card of the screen saver section has this test. A section is shown only while one of its
// cards is, so the whole section stays away until the flag is set.
constexpr auto UsedCamera = With<&MM::hasUsedCameraMode>;
// Trades and Artifacts are used for Applies and not for Offered: with the main switch off, the
// cards that depend on it stay in sight but greyed out, so the player can see what the switch
// would bring.
constexpr auto Trades = With<&MM::FBTradesBool>;
constexpr auto Artifacts = With<&MM::FBArtifactsBool>;

// The ratio card is a choice of values and has no switch, so its title tells whether fast buy
// trades at all. The menu writes the title anew at each refresh, over the fixed one in the table.
// The line break and the color tag are part of the text, so the label has to understand rich text.
std::string TradeRatioTitle(const MM& mm) {
    return mm.FBTradesBool ? "AP/DC Trade Ratio\n<color=#75B38E>ENABLED</color>"
                           : "AP/DC Trade Ratio\n<color=#FF4040>DISABLED</color>";
}

// The two flags are stored in opposite senses: particle boxes are on while LUBp_Disabled is clear,
// menu boxes while LUBm_Enabled is set. The position is therefore greyed out in just one of the
// four cases, with the first flag set and the second clear.
bool AnyBoxes(const MM& mm) {
    return !mm.LUBp_Disabled || mm.LUBm_Enabled;
}

// Asks only about the shape of the canvas and not about Landscape_On. If it looked at the switch
// too, the landscape card would vanish as soon as the player turned it off, with no way to turn it
// on again.
bool SquatScreen(const MM& mm) {
    return mm.CUST->LandScapeEnabled();
}

// Used for Applies, so the background switch is greyed out, and not hidden, while the menus don't
// form a column and leave nothing to see beside them.
bool RoomBesideMenus(const MM& mm) {
    return mm.CUST->MenusAreAColumn();
}

// clang-format off
const OptionSection Sections[] = {
    {MainScreen, "RESOURCE LIST", {
        {.Name = "list", .Title = "Size", .Group = Option::ResourceList},
        {.Name = "gains", .Title = "Gains per", .Group = Option::Gains},
        {.Name = "collapsible", .Title = "Collapsible", .Note = "An arrow folds the list down to Cash.",
         .On = &MM::ResourceListCollapsible},
        {.Name = "g-points", .Title = "G-Points", .Note = "Listed once you have any.", .On = &MM::MainScreenGpsBool},
        {.Name = "premium", .Title = "Crystals and tokens", .On = &MM::MainScreenPremiumList},
    }},
    {MainScreen, "BUTTONS", {
        {.Name = "sell-lock", .Title = "Lock the sell button", .Note = "Holding the button does the same.",
         .On = &MM::LockSellEnergy},
        {.Name = "automations", .Title = "Automation button", .Note = "Holding Upgrades leads there too.",
         .On = &MM::MainScreenAutomations, .Offered = Level3},
        {.Name = "talents", .Title = "Talents button", .Note = "Needs the talent trees.", .On = &MM::MainScreenTalents,
         .Offered = Level3, .Applies = With<&MM::TalentsP>},
        {.Name = "swap", .Title = "Swap sides", .Note = "Particles on the left, tools on the right.",
         .On = &MM::SwapPSMandTB, .Offered = Level4},
    }},
    {MainScreen, "COOLDOWN TIMERS", {
        {.Name = "bot-timers", .Title = "Bots", .Off = &MM::CooldownsHidden_SupBB, .Offered = Level2},
        {.Name = "chest-timers", .Title = "Chests", .Off = &MM::CooldownsHidden_Chests, .Offered = Level2},
        {.Name = "task-timers", .Title = "Tasks", .Off = &MM::CooldownsHidden_Tasks, .Offered = Level2},
    }},
    {MainScreen, "GAUGES", {
        {.Name = "fps", .Title = "Frames per second", .On = &MM::MainScreenFPSBool},
        {.Name = "tick-bar", .Title = "Tick bar", .Note = "Only at the lowest calculation rate.",
         .Off = &MM::HideTickBarBool, .Applies = With<&MM::CalcRateMin>},
    }},

    {OtherUI, "PARTICLE PANELS", {
        {.Name = "panel", .Title = "Size", .Group = Option::ParticlePanel},
        {.Name = "panel-narrow", .Title = "Narrow", .Off = &MM::NarrowMenu_Particle_Disabled},
        {.Name = "bulk-side", .Title = "Bulk-buy button", .Group = Option::BulkBuySide},
        {.Name = "ribbon", .Title = "Ribbon", .Note = "A row of particles under the panel.",
         .Off = &MM::ParticleRibbon_Disabled, .Offered = Item<3>},
        {.Name = "quick-side", .Title = "Quick-change panel", .Group = Option::QuickChangePosition, .Offered = Item<3>},
        {.Name = "quick-lock", .Title = "Keep it open", .On = &MM::PQCPLocked, .Offered = Item<3>},
    }},
    {OtherUI, "UPGRADES", {
        {.Name = "upgrades", .Title = "Size", .Group = Option::UpgradeMenu, .Offered = Level2},
        {.Name = "upgrades-narrow", .Title = "Narrow", .Off = &MM::NarrowMenu_Upg_Disabled, .Offered = Level2},
        {.Name = "quick-nav", .Title = "Quick navigation", .Note = "Step from one facility to the next.",
         .Off = &MM::QuickNav_Disabled, .Offered = Item<4>},
    }},
    {OtherUI, "LEVEL-UP BOXES", {
        {.Name = "particle-boxes", .Title = "For particle upgrades", .Off = &MM::LUBp_Disabled},
        {.Name = "particle-box-style", .Title = "Over the particles", .Group = Option::ParticleBoxStyle,
         .Applies = Without<&MM::LUBp_Disabled>},
        {.Name = "menu-boxes", .Title = "For upgrades in menus", .On = &MM::LUBm_Enabled, .Offered = Level3},
        {.Name = "menu-box-style", .Title = "Over the menus", .Group = Option::MenuBoxStyle, .Offered = Level3,
         .Applies = With<&MM::LUBm_Enabled>},
        {.Name = "box-position", .Title = "Position", .Group = Option::BoxPosition, .Applies = AnyBoxes},
    }},
    {OtherUI, "LANDSCAPE", {
        {.Name = "landscape", .Title = "Landscape mode", .Note = "In a wide window, menus take a column in the middle.",
         .On = &MM::Landscape_On, .Offered = SquatScreen},
        {.Name = "menu-width", .Title = "Menu width", .Group = Option::LandscapeWidth, .Offered = SquatScreen,
         .Applies = With<&MM::Landscape_On>},
        {.Name = "background", .Title = "Particles play on behind menus", .Off = &MM::LSM_BgVFXOff,
         .Offered = SquatScreen, .Applies = RoomBesideMenus},
    }},

    // First on its page, so that a player puzzled by qa and Qu finds it at once.
    {Misc, "NUMBERS", {
        {.Name = "notation", .Title = "Notation",
         .Note = "1.50m or 1.50e6. The letters, a thousand times apart: m, b, t, qa, Qu, sx, Sp, oc, N, D.",
         .Group = Option::Notation},
        {.Name = "threshold", .Title = "Scientific from", .Group = Option::SciThreshold,
         .Applies = With<&MM::NumbersSci>},
    }},
    {Misc, "BULK BUYING", {
        {.Name = "presets", .Title = "Presets",
         .Note = "The bulk-buy button steps through these; hold it to come here. Drag to reorder.", .Kind = Presets,
         .Offered = Item<5>},
        {.Name = "auto-bulk", .Title = "Automations follow the bulk amount", .Off = &MM::AutoCustomBB_Enabled,
         .Offered = Item<5>},
        {.Name = "auto-amount", .Title = "Or else they buy", .Group = Option::AutoBB, .Offered = Item<5>,
         .Applies = With<&MM::AutoCustomBB_Enabled>},
    }},
    {Misc, "HOLDING", {
        {.Name = "hold-delay", .Title = "Hold-to-buy delay", .Kind = HoldDelay},
    }},
    {Misc, "BUY MAX", {
        {.Name = "max-delay", .Title = "Buy-max delay", .Note = "With buy-max, the wait before its circle shows.",
         .Group = Option::MaxBuyDelay},
        {.Name = "max-confirm", .Title = "Buy-max confirmation", .Note = "How long the circle takes to fill.",
         .Group = Option::MaxBuyConfirm},
    }, Item<15>},
    {Misc, "SCREEN SAVER", {
        {.Name = "saver-chests", .Title = "Show chests", .On = &MM::SSM_Chests_On, .Offered = UsedCamera},
        {.Name = "saver-supply", .Title = "Show the supply bot", .On = &MM::SSM_SupplyBot_On, .Offered = UsedCamera},
        {.Name = "saver-boost", .Title = "Show the boost bot", .On = &MM::SSM_BBBot_On, .Offered = UsedCamera},
        {.Name = "saver-tasks", .Title = "Show tasks", .On = &MM::SSM_Tasks_On, .Offered = UsedCamera},
        {.Name = "saver-ticket", .Title = "Skip tasks with a ticket", .On = &MM::SSTaskAutoTicket,
         .Offered = UsedCamera, .Applies = With<&MM::SSM_Tasks_On>},
        {.Name = "saver-center", .Title = "Go straight to the task center", .Note = "Not together with tickets.",
         .On = &MM::SSTaskHidePanel, .Offered = UsedCamera, .Applies = With<&MM::SSM_Tasks_On>},
        {.Name = "camera-return", .Title = "Return button in camera mode",
         .Off = &MM::returnButtonInCameraModeDisabled, .Offered = UsedCamera, .Worded = true},
    }},
    {Misc, "DEVICE", {
        {.Name = "start-warning", .Title = "Warning at start", .Off = &MM::WarningPanelDisabled},
        {.Name = "stay-awake", .Title = "Stay awake", .Note = "The screen doesn't sleep while the game is in front.",
         .On = &MM::StayAwake_Enabled},
    }},

    {Ege, "EGETUARIUM TRADES", {
        {.Name = "trades", .Title = "Fast buy makes trades", .On = &MM::FBTradesBool},
        {.Name = "ap-trades", .Title = "All-particle (AP) trades", .On = &MM::FBAPBool, .Applies = Trades},
        {.Name = "dc-trades", .Title = "Data Cube (DC) trades", .On = &MM::FBDCBool, .Applies = Trades},
        {.Name = "ratio", .Title = "AP/DC Trade Ratio", .Group = Option::TradeRatio, .Applies = Trades,
         .Titled = TradeRatioTitle},
        {.Name = "ratio-auto", .Title = "Automation keeps the ratio", .On = &MM::EgeFBRatioAutoOn, .Applies = Trades},
        {.Name = "ratio-max", .Title = "Buy-max keeps the ratio", .On = &MM::EgeFBRatioBuyMaxOn, .Applies = Trades},
    }},
    {Ege, "ARTIFACTS", {
        {.Name = "artifacts", .Title = "Fast buy takes artifacts", .On = &MM::FBArtifactsBool},
        {.Name = "alpha", .Title = "Alpha", .On = &MM::FBAABool, .Applies = Artifacts},
        {.Name = "beta", .Title = "Beta", .On = &MM::FBBABool, .Applies = Artifacts},
        {.Name = "ceti", .Title = "Ceti", .On = &MM::FBCABool, .Applies = Artifacts},
        {.Name = "delta", .Title = "Delta", .On = &MM::FBDABool, .Applies = Artifacts},
        {.Name = "gamma", .Title = "Gamma", .On = &MM::FBGABool, .Applies = Artifacts},
    }},
    {Ege, "BEAST MODE", {
        {.Name = "beast", .Title = "Many passes to a press", .On = &MM::FBBeastBool},
        {.Name = "passes", .Title = "Passes", .Group = Option::BeastAmount, .Applies = With<&MM::FBBeastBool>},
    }},
};
// clang-format on

}  // namespace

// The span looks into a static array, so it and references to its entries hold for the rest of the
// run. The entries sit in vectors that are filled at startup, so the initializer of a static
// object in another source file must not call this: the table may not be built yet.
std::span<const OptionSection> OptionSections() {
    return Sections;
}

}  // namespace orvak
