#include "records/Changelog.h"

#include <fmt/format.h>

#include "engine/Platform.h"
#include "engine/Scene.h"
#include "kit/Basics.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr std::string_view TagWords[] = {"",    "bounce", "dangle", "fade",  "pend", "rainb",
                                         "rot", "shake",  "slide",  "swing", "wave", "wiggle"};
static_assert(std::size(TagWords) == static_cast<std::size_t>(BehaviorEffects::wiggle) + 1);

// The notes stay under a cover for a second while their text box measures them again.
constexpr Seconds FittingTime = 1s;

}  // namespace

std::string ChangelogSO::GetEffect(BehaviorEffects bEffect, bool enable) {
    if (bEffect == BehaviorEffects::none) return {};
    return fmt::format("<{}{}>", enable ? "" : "/", TagWords[static_cast<std::size_t>(bEffect)]);
}

void ChangelogSO::UpdateString() {
    if (text.empty()) return;
    finalString += newLine ? "\n" : " ";
    finalString += setSize ? fmt::format("<size={}>", textSize) : fmt::format("<size={}>", normalSize);
    finalString += "<color=" + textColor.Hex().substr(0, 7) + ">";  // without its alpha
    finalString += GetEffect(bEffect, true) + text + GetEffect(bEffect, false) + "</color></size>";
}

ChangelogSO ComposeNotes(std::string version, std::initializer_list<NoteSegment> segments) {
    ChangelogSO notes{.version = std::move(version)};
    for (const NoteSegment& segment : segments) {
        notes.text = segment.Text;
        notes.newLine = segment.NewLine;
        notes.setSize = segment.Size > 0;
        notes.textSize = segment.Size;
        notes.textColor = segment.Ink;
        notes.bEffect = segment.Effect;
        notes.UpdateString();
    }
    return notes;
}

CreateChangelog::CreateChangelog(MM& mm, const ChangelogWidgets& widgets)
    : Manager(mm), widgets(widgets), notes(PatchNotes(platform.Device().AppVersion)) {
    for (std::size_t index = 0; index < widgets.buttons.size(); ++index)
        widgets.buttons[index]->OnClick += [this, index] { OpenChangelogButton(static_cast<int>(index)); };
    widgets.ClosePanel->OnClick += [this] { this->widgets.changelogPanel->Hide(); };
}

void CreateChangelog::Start() {
    SetButtonTextsList();
    mm.MN->Attach(Menu::Changelog, {.Widgets = widgets.changelogMenu, .Opened = [this] { SetButtonTexts(); }});
    mm.MN->HideOnLoad(*widgets.changelogPanel);
}

void CreateChangelog::SetButtonTextsList() {
    buttonTexts.clear();
    for (Button* button : widgets.buttons) buttonTexts.push_back(&dynamic_cast<Label&>(*button->Children().front()));
}

void CreateChangelog::OnOpenChangelogsMenu() {
    mm.MN->Open(Menu::Changelog);
}

void CreateChangelog::CloseChangelogMenu() {
    mm.MN->Close(Menu::Changelog);
}

// A button past the last version can't be pressed, so it can't open notes that aren't there.
void CreateChangelog::SetButtonTexts() {
    for (std::size_t index = 0; index < buttonTexts.size(); ++index) {
        const bool written = index < notes.size();
        buttonTexts[index]->SetText(written ? notes[index].version : "Coming With Next Patch");
        SetAvailable(*widgets.buttons[index], written);
    }
}

void CreateChangelog::OpenChangelogButton(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= notes.size()) return;
    fitting.Stop();  // whatever version it was settling has made way for this one
    widgets.changelogPanel->Show();
    SetTextToString(index);
    widgets.loadingPanel->Show();
    fitting = Run(UpdateTextBoxFitting(index));
}

void CreateChangelog::SetTextToString(int index) {
    const ChangelogSO& version = notes.at(static_cast<std::size_t>(index));
    widgets.titleText->SetText(version.version + " PATCH NOTES:");
    widgets.changelogText->SetText(version.finalString);
}

// Grows the text by a space a frame, so that its box measures it again, and then puts it back as it was. Closing the
// panel first leaves the spaces where they are.
Routine CreateChangelog::UpdateTextBoxFitting(int index) {
    Seconds timer{};
    while (widgets.changelogPanel->IsActive() && timer < FittingTime) {
        widgets.changelogText->SetText(widgets.changelogText->Text() + " ");
        timer += mm.MainScene.FrameLength();
        co_await NextFrame();
    }
    if (timer >= FittingTime && widgets.changelogPanel->IsActive()) SetTextToString(index);
    widgets.loadingPanel->Hide();
}

}  // namespace orvak
