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

namespace {

constexpr Seconds NoticeAfter = 2h;

}  // namespace

// Shown only for a copy saved more than two hours before the device's clock: a younger one lost too little play to
// trouble the player with.
void SaveSystem::ShowCorruptSavePopUp() {
    if (platform.DeviceTime() - mm.TimeOfSave <= NoticeAfter) return;
    std::string text = fmt::format(
        "<size=60>It seems <size=80><color=#FF4A4A><b><dangle a=0.2>something went wrong</dangle></b></color></size> "
        "while loading your save.</size><size=36>\n\nA backup has been loaded from:\n\n</size><size=60>"
        "<color=#81FBFF><b>{}</b></color></size>",
        FormatLongDateTime(mm.TimeOfSave));
    // Without a handle to name, the paragraph that sends the player to it would send them nowhere.
    if (const std::string handle = platform.Setting("support/handle"); !handle.empty()) {
        text += fmt::format(
            "<size=36>\n\nIf your backup is older than 3 days and you want to restore your save, please reach out to "
            "us on Discord ({}), or send an email to customer support, using the email icon (button) below.\n\n"
            "Discord is by far the fastest way to get into contact with us.</size>",
            Escaped(handle));
    }
    widgets.corruptSavePopUpDescription->SetText(text);
    widgets.corruptSavePopUpObject->Show();
}

}  // namespace orvak
