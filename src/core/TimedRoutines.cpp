/*
 * Coroutines that change something on screen, wait, and often change it back. The plain ones stand
 * alone, while the queued pop-ups share WaitWhileShown, and the flashes are built on
 * FlashObjectsOnce or Ripple. Nodes, labels and images are held by reference or pointer across the
 * waits, so they must outlive the routine; messages and lists are passed by value, so the routine
 * has its own.
 */
#include "core/TimedRoutines.h"

#include <algorithm>

#include "engine/Saturate.h"

namespace orvak {
namespace {

constexpr int QueuePolls = 20;

// Looks at the node every twentieth of `atMost` and gives up after twenty looks, even if it is
// still shown. The count goes back through `polls`, from which the caller can work out the time
// spent: 5 polls of a 2 second limit are 0.5 seconds.
Routine WaitWhileShown(const Node& node, Seconds atMost, int& polls) {
    for (; node.IsActive() && polls < QueuePolls; ++polls) co_await Wait(atMost / QueuePolls);
}

Routine Ripple(const std::vector<Image*>& images, const std::vector<Color>& outlines) {
    constexpr std::size_t AtATime = 3, Board = 9;
    for (std::size_t i = 0; i < Board; ++i) {
        // The pauses come before the fourth and seventh places. They depend only on there being
        // more than three images, so a board of four takes as long as one of nine.
        if (i > 0 && i % AtATime == 0 && images.size() > AtATime) co_await Wait(0.02s);
        if (i < images.size()) images[i]->SetOutline(outlines[i]);
    }
}

}  // namespace

// Hiding comes last, so a node in both lists ends up hidden.
void Ending::Apply() const {
    for (Node* node : Open) node->Show();
    for (Node* node : Close) node->Hide();
}

Routine ShowTimedMessage(Label& text, std::string message, Seconds delay, Ending then) {
    text.SetText(message);
    text.Show();
    co_await Wait(delay);
    then.Apply();
    text.Hide();
}

Routine ShowNotification(Label& text, std::string message, Node& box, Seconds delay) {
    text.SetText(message);
    co_await TempEnableGameObjectWithQueue(box, delay);
}

Routine ShowTimedTextObjectWithQueue(Node& box, Label& text, std::string message, Seconds delay) {
    int polls = 0;
    // The message is set only after this wait, so it doesn't replace the earlier one while that is
    // still being read. The polls aren't passed on: the new message gets its full delay.
    co_await WaitWhileShown(box, delay, polls);
    co_await ShowNotification(text, message, box, delay);
}

Routine TempEnableGameObjectWithQueue(Node& node, Seconds delay, PopUpOptions options) {
    int polls = 0;
    if (options.Queue) co_await WaitWhileShown(node, delay, polls);
    // Asked after the queue: with both options set, a node that is still shown when the polls run
    // out makes the routine leave without touching it.
    if (options.AbortIfOnAlready && node.IsActive()) co_return;
    if (options.ForceOff) node.Hide();
    node.Show();
    // After 5 of the 20 polls, a delay of 2 seconds leaves 1.5 on screen; after all 20 nothing is
    // left.
    co_await Wait(delay - delay * polls / QueuePolls);
    node.Hide();
}

Routine RunMethodAfterDelay(Seconds delay, std::function<void()> method) {
    co_await Wait(delay);
    method();
}

Routine SetInputFieldTextAfterDelay(TextField& field, std::string message, Seconds delay) {
    co_await Wait(delay);
    field.SetText(message);
}

Routine DelayedEnableGameObject(Node& node, Seconds delay) {
    co_await Wait(delay);
    node.Show();
}

Routine DelayedDisableObjects(Seconds delay, Nodes nodes) {
    co_await Wait(delay);
    for (Node* node : nodes) node->Hide();
}

Routine DelayedDisableObjectEnableObject(Seconds delay, Node& close, Node& open) {
    co_await Wait(delay);
    close.Hide();
    open.Show();
}

Routine TempDisableObjects(Seconds delay, Nodes nodes) {
    for (Node* node : nodes) node->Hide();
    co_await Wait(delay);
    for (Node* node : nodes) node->Show();
}

Routine TempDisableButtons(Seconds delay, Nodes buttons) {
    for (Node* button : buttons) button->SetInteractable(false);
    co_await Wait(delay);
    for (Node* button : buttons) button->SetInteractable(true);
}

Routine FlashObjectsOnce(Seconds delay, Nodes nodes) {
    // Each node's state is noted before it is flipped, so a mixed list goes back to what each node
    // was, not to one common state.
    Ending flipBack;
    for (Node* node : nodes) {
        (node->IsActive() ? flipBack.Open : flipBack.Close).push_back(node);
        node->SetActive(!node->IsActive());
    }
    co_await Wait(delay);
    flipBack.Apply();
}

Routine FlashObject(Seconds delay, Node& node, int times, Seconds repeatDelay) {
    const Nodes nodes{&node};
    co_await FlashObjectsOnce(delay, nodes);
    // One flash is already done, so 3 times means two more here, and 0 still gives one.
    for (int flashes = 1; flashes < times; ++flashes) {
        co_await Wait(repeatDelay);
        co_await FlashObjectsOnce(delay, nodes);
    }
}

Routine FlashOutlinesOnce(Seconds delay, std::vector<Image*> images, Color color) {
    std::vector<Color> before, flipped;
    for (const Image* image : images) {
        // The old outlines are kept because the flash must end on each image's own colour, which
        // may differ from `color`.
        before.push_back(image->Outline());
        flipped.push_back(image->Outline() == Clear ? color : Clear);
    }
    co_await Ripple(images, flipped);
    co_await Wait(delay);
    co_await Ripple(images, before);
}

Routine CanvasAlphaAdjustOverTime(Node& group, Fade fade) {
    constexpr float StepShare = 0.05f;
    const float drop = fade.StartAlpha - fade.EndAlpha;
    const auto duration = static_cast<float>(fade.Duration.count());
    // Fading from 1 to 0 over 2 seconds gives steps of 0.025, forty of them to reach 0.
    const float step = drop / duration * StepShare;
    // Without a drop this would divide by zero; -1 makes the loop below run no step at all.
    const int loops = drop == 0 ? -1 : Saturate<int>(fade.StartAlpha * duration / (drop * StepShare));

    if (fade.StartDelay > 0s) co_await Wait(fade.StartDelay);
    // Read after the start delay and before the fade overwrites it, so what is given back is the
    // alpha the group had just then.
    const float before = group.Alpha();
    group.SetAlpha(fade.StartAlpha);
    for (int left = loops; left >= 0; --left) {
        group.SetAlpha(std::clamp(group.Alpha() - step, 0.f, 1.f));
        co_await Wait(0.005s);
    }
    if (fade.HideAtEnd) {
        group.SetAlpha(before);
        fade.HideAtEnd->Hide();
    }
}

// `wait` alone decides when the parent is hidden; the animation's own length isn't asked.
Routine EnableAnimWaitDisableObject(Node& node, const Animation& animation, Seconds wait, Node& parent) {
    node.Play(&animation);
    co_await Wait(wait);
    node.Play(nullptr);
    parent.Hide();
}

}  // namespace orvak
