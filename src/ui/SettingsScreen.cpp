/*
 * Builds the settings page and connects it to the navigator. The Entries table drives both halves:
 * SettingsScreen makes a named row for each entry, and SettingsMenu::Start finds those rows again
 * by name and ties each to its menu. The screen must therefore be built before Start runs. News,
 * quitting and a new game lead to no entry's menu, so they carry click handlers of their own.
 */
#include "core/SmallPieces.h"
#include "engine/Scene.h"
#include "kit/Kit.h"
#include "loop/StartGameSetter.h"
#include "records/MonologueOptionsMenu.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "ui/MenuNavigator.h"
#include "ui/SettingsMenu.h"

namespace orvak {
namespace {

// The menus that open from the settings, each by the row of that name.
struct Entry {
    Menu Leads;
    // Name is both the row's node name and the key that Start searches for, so it has to be unique
    // within the panel.
    std::string_view Name, Note;
};
constexpr Entry Entries[] = {
    {Menu::Options, "options", "Layout, numbers and buying."},
    {Menu::Visuals, "visuals", "Frame rate, brightness and the effects."},
    {Menu::SaveSlots, "slots", "Keep up to six copies of your game."},
    {Menu::ImportExport, "transfer", "Move your game as a piece of text."},
    {Menu::CloudAccount, "cloud", "Sign in, and keep your game on the server."},
    {Menu::FAQ, "faq", "What the station, its particles and the market are for."},
    {Menu::Changelog, "changelog", "What changed, version by version."},
    {Menu::Statistics, "statistics", "All you have made, this run and ever."},
};

}  // namespace

View SettingsScreen(PanelWidgets& widgets, Label*& tip, MM& mm) {
    Platform& platform = mm.MainScene.GetPlatform();
    Views rows;
    for (const Entry& entry : Entries) {
        // Title and look come from the menu's own row, so they are changed there; only the note
        // belongs to this table.
        const MenuRow& row = RowOf(entry.Leads);
        rows.push_back(LinkRow(std::string(entry.Name), row.Title, entry.Note, row.Look));
    }
    const View entries = List(rows).With({
        LinkRow("news", "News", "Orvak v" + platform.Device().AppVersion, {theme::IconInk, "campaign"}).OnClick([&mm] {
            mm.SGS->OpenChangeLog();
        }),
    });
    const View quit = TextButton("quit", "Save and quit", "power_settings_new").OnClick([&mm] {
        mm.SS->SaveAndHardCloseGame(false);
    });
    const View newGame =
        TextButton("new-game", "New game", "delete_forever").OnClick([&mm] { mm.RS->AskForHardReset(); });
    // The tip is left without text here: the label goes out through tip for its owner to fill.
    const View factMan = Row({Badge({theme::Accent, "tips_and_updates"}, theme::SmallTouch),
                              Note().Named("tip").Wrapping().Grow().Bind(tip)})
                             .Gap(theme::Gap);
    return FullMenu(
        "settings",
        {.Title = "SETTINGS",
         .Body = {factMan, entries.With(Links(platform)).Grow(), Row({newGame.Grow(), quit.Grow()}).Gap(theme::Gap)}},
        widgets);
}

void SettingsMenu::Start() {
    mm.MN->Attach(Menu::Settings, {widgets, [this] {
                                       (void)mm.SS->SaveGame(mm.SGS->FullyInitialized);
                                       mm.monologueInOptionsMenu->Initialize();
                                   }});
    // Every entry needs a row that is a Button: the cast is to a reference, so a node of another
    // type throws std::bad_cast.
    for (const Entry& entry : Entries)
        mm.MN->Opens(dynamic_cast<Button&>(*widgets.Panel->Find(entry.Name)), entry.Leads);
}

}  // namespace orvak
