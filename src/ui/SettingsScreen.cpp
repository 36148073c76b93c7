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

View Entry(MM& mm, Menu menu, std::string name, std::string_view note) {
    const MenuRow& row = RowOf(menu);
    return LinkRow(std::move(name), row.Title, note, row.Look).OnClick([&mm, menu] { mm.MN->Open(menu); });
}

}  // namespace

View SettingsScreen(PanelWidgets& widgets, Label*& tip, MM& mm) {
    Platform& platform = mm.MainScene.GetPlatform();
    const View entries = List({
        Entry(mm, Menu::Options, "options", "Layout, numbers and buying."),
        Entry(mm, Menu::Visuals, "visuals", "Frame rate, brightness and the effects."),
        Entry(mm, Menu::SaveSlots, "slots", "Keep up to six copies of your game."),
        Entry(mm, Menu::ImportExport, "transfer", "Move your game as a piece of text."),
        Entry(mm, Menu::FAQ, "faq", "What the station, its particles and the market are for."),
        Entry(mm, Menu::Changelog, "changelog", "What changed, version by version."),
        Entry(mm, Menu::Statistics, "statistics", "All you have made, this run and ever."),
        LinkRow("news", "News", "Orvak v" + platform.Device().AppVersion, {theme::IconInk, "campaign"}).OnClick([&mm] {
            mm.SGS->OpenChangeLog();
        }),
    });
    const View quit = TextButton("quit", "Save and quit", "power_settings_new").OnClick([&mm] {
        mm.SS->SaveAndHardCloseGame(false);
    });
    const View newGame =
        TextButton("new-game", "New game", "delete_forever").OnClick([&mm] { mm.RS->AskForHardReset(); });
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
    mm.MN->Attach(Menu::Settings, {widgets, [this] { mm.monologueInOptionsMenu->Initialize(); }});
}

}  // namespace orvak
