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

using std::chrono::floor, std::chrono::minutes;

constexpr Seconds NoticeAfter = 2h;

constexpr std::string_view WentWrong =
    "<size=60>It seems <size=80><color=#FF4A4A><b><dangle a=0.2>something went wrong</dangle></b></color></size> "
    "while loading your save.</size>";

// "11 hours 54 minutes", "30 hours" or "3 days 4 hours": how much older the copy is than the device's clock.
std::string AgeText(Seconds age) {
    using std::chrono::days;
    const auto unit = [](long count, std::string_view one) {
        return fmt::format("{} {}{}", count, one, count == 1 ? "" : "s");
    };
    const auto both = [&](long large, std::string_view largeUnit, long small, std::string_view smallUnit) {
        return small == 0 ? unit(large, largeUnit) : unit(large, largeUnit) + " " + unit(small, smallUnit);
    };
    const minutes m = floor<minutes>(age);
    if (age >= 48h) return both(floor<days>(m).count(), "day", (m % days(1) / 1h), "hour");
    if (age >= 1h) return both(m / 1h, "hour", (m % 1h / 1min), "minute");
    return unit(m.count(), "minute");
}

}  // namespace

// Shown only for a copy saved more than two hours before the device's clock: a younger one lost too little play to
// trouble the player with. The copy is as old as the moment it had accounted for, which a clock set back while it was
// played doesn't move back as it moves its time of save.
void SaveSystem::ShowCorruptSavePopUp() {
    const DateTime saved = mm.AccountedUntil();
    const Seconds age = platform.DeviceTime() - saved;
    if (age <= NoticeAfter) return;
    std::string text = fmt::format(
        "{}<size=36>\n\nA backup has been loaded from:\n\n</size><size=60><color=#81FBFF><b>{}</b></color></size>"
        "<size=36>\n\nIt was saved {} before this start.</size>",
        WentWrong, FormatLongDateTime(saved), AgeText(age));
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

// The same notice when not one copy of a game that was there could be read: the new game is no first start.
void SaveSystem::ShowLostGameNotice() {
    std::string text = fmt::format(
        "{}<size=36>\n\nNo copy of it could be read, so a new game has begun. The files that failed are kept beside "
        "it.</size>",
        WentWrong);
    if (const std::string handle = platform.Setting("support/handle"); !handle.empty()) {
        text += fmt::format(
            "<size=36>\n\nIf you want your save restored, please reach out to us on Discord ({}), or send an email "
            "to customer support, using the email icon (button) below.</size>",
            Escaped(handle));
    }
    widgets.corruptSavePopUpDescription->SetText(text);
    widgets.corruptSavePopUpObject->Show();
}

// Every file is there still, and only the player knows whether the setting or the files are wrong. Until they choose,
// nothing is written and nothing is set aside: quitting leaves the files as they are, to open once the pass phrase is
// put right, and a new game begins only once each has its copy under a ".damaged" name.
void SaveSystem::AskAboutPassPhrase() {
    Files.Held = true;
    platform.Log("No save opens with the pass phrase given: nothing is written until the player chooses");
    widgets.PassPhraseQuestion->Show();
}

void SaveSystem::BindPassPhraseQuestion() {
    widgets.QuitToSetPassPhrase->OnClick += [this] {
        platform.Log("Quit to set the pass phrase right, as the player chose");
        platform.Quit();
    };
    widgets.NewGameOverSaves->OnClick += [this] {
        Files.Held = false;
        platform.Log("A new game over the saves that the pass phrase doesn't open, as the player chose");
        KeepTheDamaged();
        widgets.PassPhraseQuestion->Hide();
    };
}

}  // namespace orvak
