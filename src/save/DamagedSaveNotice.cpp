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

// The game saves itself every 30 seconds of play, so the copy kept from the save before the last is at most that much
// behind it.
constexpr std::string_view PreviousCopyLoss = "Only the play after that save is lost: at most half a minute.";

// "4 minutes", in the largest unit that is still more than one.
std::string SpanInWords(Seconds span) {
    const auto seconds = std::max<std::int64_t>(0, static_cast<std::int64_t>(span.count()));
    constexpr struct {
        std::int64_t Length;
        std::string_view Name;
    } Units[] = {{86'400, "days"}, {3'600, "hours"}, {60, "minutes"}};
    for (const auto& unit : Units)
        if (seconds >= 2 * unit.Length) return fmt::format("{} {}", seconds / unit.Length, unit.Name);
    return fmt::format("{} seconds", seconds);
}

}  // namespace

// How much play the copy loses: a clock that reads earlier than the copy's save can't measure it, only say since when.
std::string SaveSystem::PlayLostSince(bool oneSaveBehind) const {
    if (oneSaveBehind) return std::string(PreviousCopyLoss);
    const Seconds since = platform.DeviceTime() - mm.TimeOfSave;
    if (since < 0s)
        return fmt::format(
            "Some play since {} is lost: this device's clock reads earlier than that, so how much can't "
            "be told.",
            FormatLongDateTime(mm.TimeOfSave));
    return fmt::format("The play after that is lost, up to {} of it.", SpanInWords(since));
}

void SaveSystem::ShowCorruptSavePopUp(std::string_view which, bool oneSaveBehind) {
    const std::string lost = PlayLostSince(oneSaveBehind);
    std::string outcome = fmt::format(
        "<size=36>\n\nYour last save could not be read, so {} has been loaded, saved "
        "on:\n\n</size><size=60><color=#81FBFF>"
        "<b>{}</b></color></size><size=36>\n\n{}</size>",
        which, FormatLongDateTime(mm.TimeOfSave), lost);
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
