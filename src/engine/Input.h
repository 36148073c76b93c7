#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Widgets.h"

namespace orvak {

// What a player works: a button, a toggle, a touch pad, a slider or a text field. The pointer and ReachableControls
// both go by this.
bool IsControl(const Node& node);

// The one door by which the front end, the keyboard, the tests and the bot reach the widgets. Most locks in the game
// are only a cover lying over a button, so it is decided here, from the tree alone, what can be reached.
//
// Each action does nothing and returns false if its widget can't.
class Input {
public:
    explicit Input(Node& root) : root(root) {}

    // It is visible, it and its groups are interactable, and no shown cover or modal layer lies over it.
    bool CanReach(const Node& node) const;
    // A shown modal layer lies over it, shown or not: whatever it would show is out of the player's sight.
    bool IsUnderModal(const Node& node) const;
    std::vector<Node*> ReachableControls() const;

    // A press is made with a finger: the mouse, the keyboard, the tests and the bot use the first, 0. A finger holds
    // one button at a time, so its new press cancels its old one, while the other fingers hold on to theirs. A button
    // that one finger holds can't be pressed by another.
    bool Press(Button& button, int finger = 0);
    void Release(int finger = 0);
    void Cancel(int finger = 0);  // a release without a click: the finger left the button or began a drag
    void CancelAll();             // the window lost focus, the game paused or quit
    bool Tap(Button& button);
    bool Back();

    // A finger is on the window, from the moment it lands until it lifts, whether it presses, slides, scrolls or pans:
    // the front end says so, since a slide or a scroll is no press. What the game would open by itself waits until the
    // hands are free, so that nothing comes up under a finger and takes its gesture.
    void Touch(int finger = 0);
    void Lift(int finger = 0);
    bool HandsFree() const { return holds.empty() && touching.empty(); }

    bool Slide(Slider& slider, double value);
    bool Type(TextField& field, std::string_view wholeText);
    bool Submit(TextField& field);
    bool Drag(TouchPad& pad, Point by);
    bool Zoom(TouchPad& pad, float factor);
    bool Reorder(Node& list, std::size_t from, std::size_t to);

private:
    friend class Node;
    void TrackModal(const Node& node);

    // A held button that is hidden or removed is released there and then, so that no hold goes on acting for it.
    void LetGoOf(const Node& node);

    std::shared_ptr<Button> LetGo(int finger);

    Node& root;
    std::vector<const Node*> shownModals;
    struct Hold {
        int Finger;
        std::shared_ptr<Button> Held;
    };
    std::vector<Hold> holds;
    std::vector<int> touching;  // the fingers on the window
};

}  // namespace orvak
