#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/RichText.h"

// The widgets: plain data that the rules write and the front end draws. What the player does to one goes through
// Input, which calls its hooks; the setters here never do.

namespace orvak {

enum class Typeface { Body, Display };
enum class Weight { Regular, SemiBold, Bold };

struct TextStyle {
    Typeface Face = Typeface::Body;
    Weight Heft = Weight::Regular;
    float Size = 35;
    float Spacing = 0;  // between letters
    Color Ink = White;
    Align Alignment = Align::Start;
    bool Wraps = false;  // a text that doesn't wrap breaks only at '\n', and shrinks to fit
    bool Plain = false;  // tags are shown as they are written

    bool operator==(const TextStyle&) const = default;
};
std::size_t HashOf(const TextStyle& style);

class Label : public Node {
public:
    explicit Label(const TextStyle& style = {}) : Node(Kind::Label), style(style) {}

    const std::string& Text() const {
        if (later && *later) MakeText();
        return text;
    }
    void SetText(std::string_view value);

    // For a figure that moves at every tick, such as an amount on the main screen: the label keeps what makes its text
    // and makes it when the text is first read. While a canvas draws the scene, which reads every change, it is made
    // at once, as SetText would; where none does, as in a game played without a window, only a reader pays for it.
    void SetTextLater(std::function<std::string()> make);

    const TextStyle& Style() const { return *style; }
    void SetStyle(const TextStyle& value);
    void SetInk(Color value);

    // The text as it is drawn, parsed when it is first asked for.
    const std::vector<TextRun>& Runs() const;

private:
    void MakeText() const;

    mutable std::string text;
    // What makes the text, until it is read; kept apart, as few labels ever have one.
    mutable std::unique_ptr<std::function<std::string()>> later;
    Shared<TextStyle> style;
    mutable std::unique_ptr<std::vector<TextRun>> runs;
};

enum class FillMode {
    Whole,
    Bar,     // from the left
    Radial,  // clockwise from the top
};

// A rounded rectangle, or a picture fitted into the node's box.
struct Surface {
    Color Base = Clear;
    std::optional<Color> Bottom;  // the base colour fades down to this
    Color Line = Clear;           // the border, drawn inside the box
    float LineWidth = 0;
    float Corner = 0;     // at most half the shorter side
    std::string Picture;  // an SVG of assets/pictures, or else a Material icon; multiplied by the base colour
    FillMode Filling = FillMode::Whole;

    bool operator==(const Surface&) const = default;
};
std::size_t HashOf(const Surface& surface);

class Image : public Node {
public:
    explicit Image(const Surface& surface = {}, Kind kind = Kind::Image) : Node(kind), surface(surface) {}

    const Surface& GetSurface() const { return *surface; }
    void SetSurface(const Surface& value);
    void SetColor(Color value);
    void SetPicture(const std::string& value);

    // The tint multiplies the base colour, but not the border or the children.
    Color Tint() const { return tint; }
    void SetTint(Color value);
    Color ShownColor() const { return surface->Base * tint; }
    Hook<> OnRecolored;

    // How much of a bar or radial image is drawn, kept within 0 and 1.
    float Fill() const { return fill; }
    void SetFill(float value);

    // A ring around the box that picks the image out; Clear for none.
    Color Outline() const { return outline; }
    void SetOutline(Color value) { Set(outline, value, Change::Look); }

private:
    Shared<Surface> surface;
    Color tint = White;
    Color outline = Clear;
    float fill = 1;
};

class Button : public Image {
public:
    explicit Button(Surface surface = {}, Kind kind = Kind::Button) : Image(std::move(surface), kind) {}

    // In this order. The release follows every press; the click only one that ends on the button while it takes input.
    Hook<> OnPress, OnRelease, OnClick;
    bool IsPressed() const { return pressed; }

    // Escape and Back tap the topmost such button that takes input.
    bool AnswersBack = false;

private:
    friend class Input;
    void SetPressed(bool value) { Set(pressed, value, Change::Look); }

    bool pressed = false;
};

// A button that flips with each click. It draws no state itself: it shows one of two nodes.
class Toggle : public Button {
public:
    explicit Toggle(Surface surface = {});

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetMarks(Node& shownWhenOn, Node& shownWhenOff);
    Hook<bool> OnToggled;

private:
    bool on = false;
    Node* onMark = nullptr;
    Node* offMark = nullptr;
};

// A surface to drag, pinch and roll the wheel on. A press that was dragged ends without a click.
class TouchPad : public Button {
public:
    TouchPad() : Button({}, Kind::TouchPad) {}

    Hook<Point /*moved by*/> OnDrag;
    Hook<float /*factor; above 1 is closer*/> OnZoom;
};

class Slider : public Node {
public:
    struct Range {
        double Min = 0, Max = 1;
        double Step = 0;  // 0 for any value
        bool operator==(const Range&) const = default;
    };
    struct Colors {
        Color Track, Filled, Knob;
    };

    Slider(Range range, Colors colors) : Node(Kind::Slider), Look(colors), range(range), value(range.Min) {}

    const Colors Look;

    const Range& GetRange() const { return range; }
    void SetRange(const Range& newRange);

    // The value is kept on a step within the range.
    double Value() const { return value; }
    void SetValue(double newValue);
    Hook<double> OnSlid;

private:
    Range range;
    double value;
};

// One line of typed text, always shown plain.
class TextField : public Node {
public:
    struct Options {
        TextStyle Style;
        std::string Placeholder;
        std::size_t MaxLength = 0;  // in characters; 0 for no limit
        bool DigitsOnly = false;
        bool RefusesLonger = false;  // a longer text is turned away whole, rather than cut to the limit
        bool Secret = false;         // a password: shown as dots, and never copied
    };

    explicit TextField(Options options) : Node(Kind::TextField), Rules(std::move(options)) {}

    const Options Rules;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { Set(text, std::string(value), Change::Look); }
    Hook<> OnEdited, OnSubmitted;
    Hook<> OnRefused;  // a text longer than the limit was turned away, and the field kept what it had

private:
    std::string text;
};

// Scrolls its children when they need more room than it has: up and down, or sideways if it is a row. It keeps its
// place while it is hidden.
class ScrollList : public Node {
public:
    ScrollList() : Node(Kind::ScrollList) {}

    // Brings a node in the list to its start; the list itself stands for the top.
    void ScrollTo(const Node& target);

    // For the front end: where to go, once.
    std::shared_ptr<const Node> TakeScrollRequest() { return std::exchange(request, {}).lock(); }

private:
    std::weak_ptr<const Node> request;
};

}  // namespace orvak
