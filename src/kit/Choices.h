#pragma once

#include <string>
#include <vector>

#include "kit/Basics.h"

// The pieces that hold a choice of the player's.

namespace orvak {

// A strip of buttons of which one is lit: a menu's tabs, or the values of an option. A tap only reports the choice, and
// whoever owns it lights it.
class Segments : public Image {
public:
    struct Choice {
        std::string Name;
        std::string Text;
        Node* Page = nullptr;  // shown while this one is lit
    };

    Segments(const std::vector<Choice>& choices, Color accent, Color ground);

    static constexpr std::size_t None = -1;

    Hook<std::size_t> OnChosen;
    void Select(std::size_t index);
    std::size_t Selected() const { return selected; }

    // For adding a dot or a lock to one, or hiding it.
    Button& At(std::size_t index) const { return *segments[index].Tab; }
    Label& CaptionAt(std::size_t index) const { return *segments[index].Caption; }
    Node* PageAt(std::size_t index) const { return segments[index].Page; }
    std::size_t Count() const { return segments.size(); }

private:
    struct Segment {
        Button* Tab = nullptr;
        Label* Caption = nullptr;
        Node* Page = nullptr;
    };

    std::vector<Segment> segments;
    std::size_t selected = 0;
    Color accent;
};

// Segments that light themselves and show their pages.
View Tabs(const std::vector<Segments::Choice>& tabs, Color accent = theme::Accent);

// A heading, in capitals like every other, that shows and hides what is under it when tapped. What is aside stays in
// the heading, folded or not.
class Fold : public Node {
public:
    Fold(std::string_view title, Color accent, const Views& content, const Views& aside = {});

    bool IsOpen() const { return body->IsActive(); }
    void SetOpen(bool open);
    Hook<bool> OnToggled;

    // The quiet text beside the arrow: "2 / 3".
    void SetSummary(std::string_view text) { summary->SetText(text); }

private:
    Label* summary = nullptr;
    Image* arrow = nullptr;
    Node* body = nullptr;
};

View FoldGroup(std::string name, std::string_view title, Color accent, const Views& content, const Views& aside = {});

// What heads a list of folds: `lead`, which takes the room there is, then "Open all" and "Close all" at the end.
View FoldAllRow(const View& lead, Button*& openAll, Button*& closeAll);

// An option's card. The note, which may be empty, says what it does.
View OptionRow(std::string name, std::string_view title, std::string_view note,
               const std::vector<Segments::Choice>& choices, Segments*& segments);
// A Toggle. A worded one says "ON" or "OFF" beside its switch.
View SwitchRow(std::string name, std::string_view title, std::string_view note, bool worded = false);
View SmallSwitch(std::string name, std::string_view title);  // a Toggle, beside a heading
// A small Toggle whose word says what it is at: "On" or "Off".
View OnOffSwitch(std::string name);
// A Toggle drawn as a gray box that a tick fills, before its words.
View CheckRow(std::string name, std::string_view title, std::string_view note);
View SliderRow(std::string name, std::string_view title, Slider::Range range, Slider*& slider, Label*& value);

View TextBox(std::string name, TextField::Options options, TextField*& field);

}  // namespace orvak
