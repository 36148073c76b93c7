#include <algorithm>

#include <fmt/format.h>

#include "core/TimeText.h"
#include "save/SaveSystem.h"
#include "ui/ButtonRecoloring.h"

namespace orvak {

// The notice is left only once the player has ticked every line of it.
void SaveSystem::BindNotice() {
    const auto update = [this](bool) {
        const bool allOn = std::ranges::all_of(widgets.Toggles, &Toggle::IsOn);
        widgets.Continue->SetInteractable(allOn);
        TintReached(*widgets.Continue, allOn);
    };
    for (Toggle* toggle : widgets.Toggles) toggle->OnToggled += update;
    update(false);
    widgets.Continue->OnClick += [this] { widgets.corruptSavePopUpObject->Hide(); };
}

void SaveSystem::ShowCorruptSavePopUp() {
    std::string outcome = fmt::format(
        "<size=36>\n\nA backup has been loaded from:\n\n</size><size=60><color=#81FBFF><b>{}</b></color></size>",
        FormatLongDateTime(mm.TimeOfSave));
    if (const std::string handle = platform.Setting("support/handle"); !handle.empty()) {
        outcome += fmt::format(
            "<size=36>\n\nIf your backup is older than 3 days and you want to restore your save, please reach out to "
            "us "
            "on Discord ({}), or send an email to customer support, using the email icon (button) below.\n\nDiscord is "
            "by far the fastest way to get into contact with us.</size>",
            Escaped(handle));
    }
    ShowNotice(outcome);
}

void SaveSystem::ShowNothingLoadedPopUp() {
    ShowNotice(
        "<size=36>\n\nNo backup could be read either, so this is a new game. If you have a save slot or an exported "
        "text, load it from the settings.</size>");
}

void SaveSystem::ShowNotice(std::string_view outcome) {
    widgets.corruptSavePopUpDescription->SetText(
        fmt::format("<size=60>It seems <size=80><color=#FF4A4A><b><wave>something went wrong</wave></b></color></size> "
                    "while loading your save.</size>{}",
                    outcome));
    widgets.corruptSavePopUpObject->Show();
}

}  // namespace orvak
