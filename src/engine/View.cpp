/*
 * Builds trees of nodes by chained calls. The methods change the node behind the view, not the
 * view itself, so they can be const and return a copy for the next call. Most layout and text
 * settings go through the two Set templates, which read the current value, change one field and
 * hand the whole back. The functions at the end make containers out of the same calls.
 */
#include "engine/View.h"

#include "engine/Scene.h"

namespace orvak {

// The other fields keep what earlier calls gave them, and for the same field the last call wins.
template <class T>
View View::Set(T Layout::*property, T value) const {
    Layout layout = node->GetLayout();
    layout.*property = value;
    node->SetLayout(layout);
    return *this;
}

template <class T>
View View::Set(T TextStyle::*property, T value) const {
    TextStyle style = As<Label>().Style();
    style.*property = value;
    As<Label>().SetStyle(style);
    return *this;
}

View View::Named(std::string name) const {
    node->SetName(name);
    // Renaming changes the paths of this node and those below it, so whoever keeps nodes found by
    // path must look again. Outside a scene there is no version to move.
    if (Scene* scene = node->GetScene()) scene->TreeChanged();
    return *this;
}

View View::With(const Views& children) const {
    for (const View& child : children) node->Add(child);
    return *this;
}

View View::Hidden() const {
    node->Hide();
    return *this;
}

View View::Blocking(Blocks blocks) const {
    node->SetBlocks(blocks);
    return *this;
}

// Play gets a pointer, while this reference would also accept a temporary that ends with the
// statement, so pass an animation that lasts.
View View::Playing(const Animation& animation) const {
    node->Play(&animation);
    return *this;
}

View View::Posed(const Pose& pose) const {
    node->SetPose(pose);
    return *this;
}

View View::Arranged(Flow flow) const {
    return Set(&Layout::Arrange, flow);
}

View View::Gap(float gap) const {
    return Set(&Layout::Gap, gap);
}

View View::Padding(Insets padding) const {
    return Set(&Layout::Padding, padding);
}

// Padding(8, 4) becomes {8, 4, 8, 4}.
View View::Padding(float horizontal, float vertical) const {
    return Padding({horizontal, vertical, horizontal, vertical});
}

View View::Padding(float all) const {
    return Padding(all, all);
}

View View::Justify(Align align) const {
    return Set(&Layout::Justify, align);
}

View View::Width(float width) const {
    return Set(&Layout::Width, width);
}

View View::Height(float height) const {
    return Set(&Layout::Height, height);
}

View View::Size(float side) const {
    return Width(side).Height(side);
}

View View::MinWidth(float width) const {
    return Set(&Layout::MinWidth, width);
}

View View::MinHeight(float height) const {
    return Set(&Layout::MinHeight, height);
}

View View::MaxWidth(float width) const {
    return Set(&Layout::MaxWidth, width);
}

View View::MaxHeight(float height) const {
    return Set(&Layout::MaxHeight, height);
}

View View::Grow(float share) const {
    return Set(&Layout::Grow, share);
}

View View::AlignX(Align align) const {
    return Set(&Layout::AlignX, align);
}

View View::AlignY(Align align) const {
    return Set(&Layout::AlignY, align);
}

View View::Centered() const {
    return AlignX(Align::Center).AlignY(Align::Center);
}

View View::At(Point fraction) const {
    return Set(&Layout::At, fraction);
}

View View::Floating() const {
    return Set(&Layout::Floating, true);
}

View View::Overhang(Point fraction) const {
    return Set(&Layout::Overhang, fraction);
}

// The change starts from a copy of the layout as it stands now, so settings made earlier in the
// chain carry over. It runs before this returns and isn't kept, so it may capture locals by
// reference.
View View::WhenWide(const std::function<void(Layout&)>& change) const {
    Layout wide = node->GetLayout();
    change(wide);
    node->SetWideLayout(wide);
    return *this;
}

View View::WhenShort(const std::function<void(Layout&)>& change) const {
    Layout stubby = node->GetLayout();
    change(stubby);
    node->SetShortLayout(stubby);
    return *this;
}

View View::Ink(Color ink) const {
    return Set(&TextStyle::Ink, ink);
}

View View::TextAlign(Align align) const {
    return Set(&TextStyle::Alignment, align);
}

View View::Wrapping() const {
    return Set(&TextStyle::Wraps, true);
}

View View::Plain() const {
    return Set(&TextStyle::Plain, true);
}

// Adds to the button's hook and doesn't replace what is there.
View View::OnClick(std::function<void()> call) const {
    As<Button>().OnClick += std::move(call);
    return *this;
}

View View::AnswersBack() const {
    As<Button>().AnswersBack = true;
    return *this;
}

// Sets no flow of its own; Row, Stack and Free start from it and then set theirs.
View Column(const Views& children) {
    return View::Of().With(children);
}

View Row(const Views& children) {
    return Column(children).Arranged(Flow::Row);
}

View Stack(const Views& children) {
    return Column(children).Arranged(Flow::Stack);
}

View Grid(int columns, const Views& children) {
    const View grid = Column(children);
    // Replaces the whole layout, not just these two fields, which is fine only because the view is
    // new. Settings chained onto the returned grid come after and are kept.
    grid.As().SetLayout({.Arrange = Flow::Grid, .Columns = columns});
    return grid;
}

View Free(const Views& children) {
    return Column(children).Arranged(Flow::Free);
}

View Spacer() {
    return Column().Grow();
}

}  // namespace orvak
