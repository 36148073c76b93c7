#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "frontend/Canvas.h"
#include "frontend/Reordering.h"

namespace orvak {

class ListItem;

// Turns what the mouse or a finger does at points of the window into calls on Input. It only finds what is under the
// pointer; whether that can be reached is for Input to say.
class Pointer {
public:
    explicit Pointer(Canvas& canvas) : canvas(canvas), input(canvas.GetScene().GetInput()) {}

    // The times are the events' own, by which the speed of a flick is judged.
    void Press(QPointF point, Seconds time);
    void Move(QPointF point, Seconds time);
    void Release(QPointF point, Seconds time);
    void Cancel();

    // A finger that comes down beside the first only holds the button under it, so that two lines can be bought by
    // holding at once. The fingers' numbers are the front end's own, none of them 0.
    void PressAnother(int finger, QPointF point);
    void ReleaseAnother(int finger);

    bool IsDown() const { return gesture != Gesture::None; }
    bool IsEditing() const { return gesture == Gesture::Editing; }

    // Lights up the button under the mouse, if it is in the window, and returns the cursor to show. Only a move of the
    // mouse lights a button anew: one that comes under a still mouse, as the bar does when the menu over it closes,
    // would look chosen.
    Qt::CursorShape Hover(std::optional<QPointF> point, bool moved);

    void Wheel(QPointF point, QPointF notches);
    void Pinch(QPointF point, float factor);

    // A child that is held at the end of a list scrolls it.
    void Frame(Seconds elapsed);

private:
    enum class Gesture { None, Pressing, Scrolling, Panning, Sliding, Editing, Reordering, Spent };
    struct Sample {
        Seconds Time;
        Point At;
    };

    Node* NodeAt(QPointF point) const;
    Node* ReachableControl(Node* from) const;
    ListItem* ListAround(Node* from, std::optional<bool> sideways) const;
    template <class Item>
    Item* ItemOf(const std::shared_ptr<Node>& node) const;

    void BeginDrag(Point by);
    void Flick();

    Canvas& canvas;
    Input& input;

    Gesture gesture = Gesture::None;
    std::shared_ptr<Node> touched, control, scrolled;
    Point start, last;
    std::deque<Sample> trail;
    std::optional<Reordering> reordering;
};

}  // namespace orvak
