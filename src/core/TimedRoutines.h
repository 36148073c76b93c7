#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Widgets.h"

// Small things that happen on screen over time. The caller runs each on its own component. Two of them on one node know
// nothing of each other: the earlier may hide what the later has just shown.

namespace orvak {

using Nodes = std::vector<Node*>;

// What a routine does last: it shows, then it hides.
struct Ending {
    Nodes Open, Close;

    void Apply() const;
};

// Shows the label with the message for a while.
Routine ShowTimedMessage(Label& text, std::string message, Seconds delay, Ending then = {});

// The same for a label inside a box, which is what is shown and hidden.
Routine ShowNotification(Label& text, std::string message, Node& box, Seconds delay);

// First waits, for `delay` at most, until an earlier message has left the box.
Routine ShowTimedTextObjectWithQueue(Node& box, Label& text, std::string message, Seconds delay);

struct PopUpOptions {
    bool ForceOff = false;  // hides it first, so that its entrance plays again
    bool AbortIfOnAlready = false;
    bool Queue = false;  // waits while it is shown; the waiting comes off its time on screen
};
Routine TempEnableGameObjectWithQueue(Node& node, Seconds delay, PopUpOptions options = {});

Routine RunMethodAfterDelay(Seconds delay, std::function<void()> method);
Routine SetInputFieldTextAfterDelay(TextField& field, std::string message, Seconds delay);
Routine DelayedEnableGameObject(Node& node, Seconds delay);
Routine DelayedDisableObjects(Seconds delay, Nodes nodes);
Routine DelayedDisableObjectEnableObject(Seconds delay, Node& close, Node& open);

// Afterwards all are shown or enabled, whatever they were before.
Routine TempDisableObjects(Seconds delay, Nodes nodes);
Routine TempDisableButtons(Seconds delay, Nodes buttons);

// A flash flips what is shown and hidden, and flips it back after `delay`. There is always at least one.
Routine FlashObjectsOnce(Seconds delay, Nodes nodes);
Routine FlashObject(Seconds delay, Node& node, int times, Seconds repeatDelay);

// Flips the outlines between the colour and none, three at a time, so that the flash ripples over a board of nine.
Routine FlashOutlinesOnce(Seconds delay, std::vector<Image*> images, Color color);

struct Fade {
    float StartAlpha = 1, EndAlpha = 0;
    Seconds StartDelay{};
    Seconds Duration = 1s;      // twenty steps for each second, though a step lasts only a frame
    Node* HideAtEnd = nullptr;  // with this, the group also gets its old alpha back
};
Routine CanvasAlphaAdjustOverTime(Node& group, Fade fade);

// Plays the animation for a while, then hides the parent.
Routine EnableAnimWaitDisableObject(Node& node, const Animation& animation, Seconds wait, Node& parent);

}  // namespace orvak
