/*
 * Applies changes to labels, images, toggles, sliders and scroll lists, and reports what each one
 * touched: Change::Size where the room a node needs may differ, Change::Look where just its
 * drawing does. A label's text and its parsed runs are made on demand in const getters, so
 * whatever replaces the text must also drop the runs.
 */
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/Scene.h"

namespace orvak {

void Label::SetText(std::string_view value) {
    // A text still to be made was never read, so the last one read is what anybody saw.
    if (later) *later = nullptr;
    if (text == value) return;
    text = value;
    runs.reset();
    Changed(Change::Size);
}

void Label::SetTextLater(std::function<std::string()> make) {
    if (Scene* shownIn = GetScene(); shownIn && shownIn->Observer) {
        SetText(make());
    } else {
        if (later)
            *later = std::move(make);
        else
            later = std::make_unique<std::function<std::string()>>(std::move(make));
    }
}

// Empties the maker before calling it, so that it runs once and a read from inside it gets the old
// text instead of recursing. It raises no change, as it runs inside a getter.
void Label::MakeText() const {
    std::string made = std::exchange(*later, nullptr)();
    if (made == text) return;
    text = std::move(made);
    runs.reset();
}

namespace {

std::size_t HashOf(Color color) {
    const std::hash<float> hash;
    return ((hash(color.R) * 31 ^ hash(color.G)) * 31 ^ hash(color.B)) * 31 ^ hash(color.A);
}

}  // namespace

std::size_t HashOf(const TextStyle& style) {
    return (HashOf(style.Ink) * 31 ^ std::hash<float>()(style.Size)) * 31 + static_cast<std::size_t>(style.Heft);
}

void Label::SetStyle(const TextStyle& value) {
    // Only Plain decides how the text is parsed, so other style changes keep the runs. The test
    // has to come before Set replaces the old style.
    if (value.Plain != style->Plain) runs.reset();
    if (style.Set(value)) Changed(Change::Size);
}

void Label::SetInk(Color value) {
    if (value == style->Ink) return;
    TextStyle inked = *style;
    inked.Ink = value;
    if (style.Set(inked)) Changed(Change::Look);
}

const std::vector<TextRun>& Label::Runs() const {
    if (!runs)
        runs = std::make_unique<std::vector<TextRun>>(style->Plain ? std::vector{TextRun{.Text = Text()}}
                                                                   : ParseRichText(Text()));
    return *runs;
}

std::size_t HashOf(const Surface& surface) {
    return (HashOf(surface.Base) * 31 ^ std::hash<std::string>()(surface.Picture)) * 31 ^ HashOf(surface.Line)
           ^ std::hash<float>()(surface.Corner);
}

void Image::SetSurface(const Surface& value) {
    if (!surface.Set(value)) return;
    Changed(Change::Look);
    OnRecolored();
}

void Image::SetColor(Color value) {
    if (value == surface->Base) return;
    Surface colored = *surface;
    colored.Base = value;
    SetSurface(colored);
}

void Image::SetPicture(const std::string& value) {
    if (value == surface->Picture) return;
    Surface pictured = *surface;
    pictured.Picture = value;
    if (surface.Set(pictured)) Changed(Change::Look);
}

void Image::SetTint(Color value) {
    if (Set(tint, value, Change::Look)) OnRecolored();
}

// 1.3 becomes 1 and -0.2 becomes 0; NaN fails the comparison and becomes 0 too.
void Image::SetFill(float value) {
    Set(fill, value > 0 ? std::min(value, 1.f) : 0.f, Change::Look);
}

Toggle::Toggle(Surface surface) : Button(std::move(surface), Kind::Toggle) {
    OnClick += [this] {
        SetOn(!on);
        OnToggled(on);
    };
}

void Toggle::SetOn(bool value) {
    on = value;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::SetMarks(Node& shownWhenOn, Node& shownWhenOff) {
    onMark = &shownWhenOn;
    offMark = &shownWhenOff;
    SetOn(on);
}

void Slider::SetRange(const Range& newRange) {
    if (Set(range, newRange, Change::Look)) SetValue(value);
}

void Slider::SetValue(double newValue) {
    // Steps count from Min, not from zero: with a Min of 10 and a Step of 5, 23 is 2.6 steps up,
    // rounds to 3 and gives 25.
    if (range.Step > 0) newValue = range.Min + std::round((newValue - range.Min) / range.Step) * range.Step;
    Set(value, std::fmax(range.Min, std::fmin(newValue, range.Max)), Change::Look);
}

void ScrollList::ScrollTo(const Node& target) {
    // Held weakly, so a target destroyed before the request is taken yields null; a later call
    // replaces one not yet taken.
    request = target.weak_from_this();
    Changed(Change::Look);
}

}  // namespace orvak
