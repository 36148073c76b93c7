#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "engine/Routine.h"
#include "kit/Panels.h"

namespace orvak {

// The moving effects a stretch of the notes can have, each with the word of its tag.
enum class BehaviorEffects { none, bounce, dangle, fade, pendulum, rainbow, rotate, shake, slide, swing, wave, wiggle };

// The patch notes of one version, as they are written: set the fields of a segment, then add it with UpdateString.
struct ChangelogSO {
    std::string version;  // on its button and in its title, "v0.9.0"

    // The segment being written.
    std::string text;
    bool newLine = false;  // it starts on a new line, or else after a space
    bool setSize = false;  // its size is textSize, or else normalSize
    float textSize = 0;
    int normalSize = 35;
    Color textColor = White;
    BehaviorEffects bEffect = BehaviorEffects::none;

    std::string finalString;  // the notes so far, as they are shown

    void SetVersion(std::string_view appVersion) { version = "v" + std::string(appVersion); }
    void UpdateString();
    static std::string GetEffect(BehaviorEffects bEffect, bool enable);
};

// A segment of the notes, for writing them as a table.
struct NoteSegment {
    std::string_view Text;
    bool NewLine = true;
    float Size = 0;  // 0 for the normal size
    Color Ink = White;
    BehaviorEffects Effect = BehaviorEffects::none;
};
ChangelogSO ComposeNotes(std::string version, std::initializer_list<NoteSegment> segments);

// Every version's notes, the current one first.
std::vector<ChangelogSO> PatchNotes(std::string_view appVersion);

struct ChangelogWidgets {
    static constexpr std::size_t ButtonCount = 5;

    PanelWidgets changelogMenu;
    std::array<Button*, ButtonCount> buttons{};  // each with its label first

    // One version's notes, and the cover that lies over them while they settle.
    Node* changelogPanel = nullptr;
    Button* ClosePanel = nullptr;
    Node* loadingPanel = nullptr;
    Label* titleText = nullptr;
    Label* changelogText = nullptr;
};

View ChangelogScreen(ChangelogWidgets& widgets);

// The list of versions, and the panel that shows one version's notes.
class CreateChangelog : public Manager {
public:
    CreateChangelog(MM& mm, const ChangelogWidgets& widgets);

    void OnOpenChangelogsMenu();
    void CloseChangelogMenu();
    void OpenChangelogButton(int index);
    void SetTextToString(int index);
    void CheckTextFromMostRecentChangelog() { SetTextToString(0); }

    const std::vector<ChangelogSO>& changelogs() const { return notes; }

private:
    void Start() override;
    void SetButtonTexts();
    void SetButtonTextsList();
    Routine UpdateTextBoxFitting(int index);

    const ChangelogWidgets widgets;
    std::vector<ChangelogSO> notes;
    std::vector<Label*> buttonTexts;
    RoutineHandle fitting;
};

}  // namespace orvak
