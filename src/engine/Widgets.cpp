#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Scene.h"

namespace orvak {

void Label::SetText(std::string_view value) {
    // A text still to be made was never read, so the last one read is what anybody saw.
    later = nullptr;
    if (text == value) return;
    text = value;
    runs.reset();
    Changed(Change::Size);
}

void Label::SetTextLater(std::function<std::string()> make) {
    if (Scene* shownIn = GetScene(); shownIn && shownIn->Observer) {
        SetText(make());
    } else {
        later = std::move(make);
    }
}

void Label::MakeText() const {
    std::string made = std::exchange(later, nullptr)();
    if (made == text) return;
    text = std::move(made);
    runs.reset();
}

void Label::SetStyle(const TextStyle& value) {
    if (value.Plain != style.Plain) runs.reset();
    Set(style, value, Change::Size);
}

const std::vector<TextRun>& Label::Runs() const {
    if (!runs) runs = style.Plain ? std::vector{TextRun{.Text = Text()}} : ParseRichText(Text());
    return *runs;
}

void Image::SetSurface(const Surface& value) {
    if (Set(surface, value, Change::Look)) OnRecolored();
}

void Image::SetColor(Color value) {
    if (Set(surface.Base, value, Change::Look)) OnRecolored();
}

void Image::SetTint(Color value) {
    if (Set(tint, value, Change::Look)) OnRecolored();
}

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
    if (range.Step > 0) newValue = range.Min + std::round((newValue - range.Min) / range.Step) * range.Step;
    Set(value, std::fmax(range.Min, std::fmin(newValue, range.Max)), Change::Look);
}

void ScrollList::ScrollTo(const Node& target) {
    request = target.weak_from_this();
    Changed(Change::Look);
}

}  // namespace orvak
