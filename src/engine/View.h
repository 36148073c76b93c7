#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Widgets.h"

namespace orvak {

// A node on its way into the tree, so that a screen can be written as one expression that reads like its picture:
//
//     Row({Text("Cash").Grow(), Value().Bind(widgets.Cash)}).Gap(theme::Gap)
//
// Each modifier changes the node and returns the same view. Layout.h says what the layout ones mean.
class View {
public:
    template <class Widget = Node, class... Args>
    static View Of(Args&&... args) {
        return View(std::make_shared<Widget>(std::forward<Args>(args)...));
    }
    operator std::shared_ptr<Node>() const { return node; }

    template <class Widget = Node>
    Widget& As() const {
        assert(dynamic_cast<Widget*>(node.get()));
        return static_cast<Widget&>(*node);
    }

    // Notes the node in a manager's widget list.
    template <class Widget>
    View Bind(Widget*& slot) const {
        slot = &As<Widget>();
        return *this;
    }

    View Named(std::string name) const;
    View With(const std::vector<View>& children) const;
    View Hidden() const;
    View Blocking(Blocks blocks) const;
    View Playing(const Animation& animation) const;
    View Posed(const Pose& pose) const;

    View Arranged(Flow flow) const;
    View Gap(float gap) const;
    View Padding(Insets padding) const;
    View Padding(float horizontal, float vertical) const;
    View Padding(float all) const;
    View Justify(Align align) const;

    View Width(float width) const;
    View Height(float height) const;
    View Size(float side) const;
    View MinWidth(float width) const;
    View MinHeight(float height) const;
    View MaxWidth(float width) const;
    View MaxHeight(float height) const;
    View Grow(float share = 1) const;
    View AlignX(Align align) const;
    View AlignY(Align align) const;
    View Centered() const;
    View At(Point fraction) const;
    View Floating() const;
    View Overhang(Point fraction) const;

    // The layout on a wide canvas: the one so far, with these changes.
    View WhenWide(const std::function<void(Layout&)>& change) const;
    // The layout on a short upright canvas, under twice as tall as wide: the one so far, with these changes.
    View WhenShort(const std::function<void(Layout&)>& change) const;

    // Labels only.
    View Ink(Color ink) const;
    View TextAlign(Align align) const;
    View Wrapping() const;
    View Plain() const;

    // Buttons only.
    View OnClick(std::function<void()> call) const;
    View AnswersBack() const;

private:
    explicit View(std::shared_ptr<Node> node) : node(std::move(node)) {}

    template <class T>
    View Set(T Layout::*property, T value) const;
    template <class T>
    View Set(T TextStyle::*property, T value) const;

    std::shared_ptr<Node> node;
};

using Views = std::vector<View>;

View Column(const Views& children = {});
View Row(const Views& children = {});
View Stack(const Views& children = {});
View Grid(int columns, const Views& children = {});
View Free(const Views& children = {});

// Empty room that pushes its neighbours apart.
View Spacer();

}  // namespace orvak
