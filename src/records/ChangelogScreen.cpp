/*
 * Builds the changelog's two layers, the menu with a button for each place in the widgets' array
 * and the dialog for one version's notes, and leaves pointers to their parts in ChangelogWidgets,
 * through which CreateChangelog reaches them.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "records/Changelog.h"

namespace orvak {
namespace {

// Its label comes first, where the changelog looks for it.
View VersionButton(std::size_t place, Button*& button) {
    // Names count from 1, so place 0 is "version-1". The label starts without text.
    return AsRowCard(Tappable(fmt::format("version-{}", place + 1), CardSurface(),
                              {Strong().Grow(), Icon("chevron_right", theme::QuietText)}))
        .Bind(button);
}

View NotesPanel(ChangelogWidgets& widgets) {
    const View cover = Box({.Base = theme::Panel}, {Quiet("Unpacking the notes").Centered()})
                           .Named("loading")
                           .Floating()
                           .Hidden()
                           .Bind(widgets.loadingPanel);
    const View notes = Stack({Paragraph().Named("notes").Bind(widgets.changelogText), cover});
    const View panel =
        Dialog("changelog-notes", {.Body = {notes}, .Buttons = {CancelButton("Close").Bind(widgets.ClosePanel)}})
            .Bind(widgets.changelogPanel);
    // The dialog makes its own title, so it is looked up by name. This needs the Bind above to
    // have set changelogPanel; a node that isn't a Label throws std::bad_cast.
    widgets.titleText = &dynamic_cast<Label&>(*widgets.changelogPanel->Find("title"));
    return panel;
}

}  // namespace

View ChangelogScreen(ChangelogWidgets& widgets) {
    const View versions = List({Note("What changed at the station, one version at a time.")});
    for (std::size_t place = 0; place < widgets.buttons.size(); ++place)
        versions.With({VersionButton(place, widgets.buttons[place])});
    return Stack({
        FullMenu("changelog", {.Title = "CHANGELOG", .Body = {versions.Grow()}}, widgets.changelogMenu),
        NotesPanel(widgets),
    });
}

}  // namespace orvak
