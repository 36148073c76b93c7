/*
 * Carries out what a player does to the controls of a scene, after checking that the node can be
 * reached. CanReach is the gate for presses, clicks, typing, slides and drags alike: it looks at
 * the node's ancestors, at covers drawn later and at open modals. Presses are kept as holds, one
 * per finger, and end through LetGo, whether or not a click follows. Handlers run in the middle of
 * these calls and may change the scene or the holds, which is why state is updated before they are
 * called.
 */
#include "engine/Input.h"

#include <algorithm>
#include <ranges>

#include "engine/Utf8.h"

namespace orvak {
namespace {

bool IsLive(const Node& node) {
    for (const Node* group = &node; group; group = group->Parent()) {
        if (!group->IsInteractable()) return false;
    }
    return node.IsVisible();
}

// Whether a cover is among the parent's children after the given one, or among all of them.
bool HasCoverAfter(const Node& parent, const Node* child) {
    // Searches from the last child back to the given one. Null matches no child, so all of them
    // are checked.
    for (const auto& sibling : parent.Children() | std::views::reverse) {
        if (sibling.get() == child) break;
        if (sibling->GetBlocks() == Blocks::Siblings && sibling->IsActive() && sibling->IsInteractable()) return true;
    }
    return false;
}

// The child indices from the root down. Such addresses compare in drawing order.
std::vector<std::size_t> Address(const Node& node) {
    // The root has an empty address; a node's own index comes last, after those of its ancestors.
    if (!node.Parent()) return {};
    std::vector<std::size_t> address = Address(*node.Parent());
    address.push_back(node.Index());
    return address;
}

void CollectControls(Node& node, std::vector<Node*>& controls) {
    // A hidden or non-interactable node rules out its whole subtree.
    if (!node.IsVisible() || !node.IsInteractable()) return;
    if (IsControl(node)) controls.push_back(&node);
    for (const auto& child : node.Children()) CollectControls(*child, controls);
}

}  // namespace

bool IsControl(const Node& node) {
    const Kind kind = node.GetKind();
    return kind == Kind::Button || kind == Kind::Toggle || kind == Kind::TouchPad || kind == Kind::Slider
           || kind == Kind::TextField;
}

bool Input::CanReach(const Node& node) const {
    if (!IsLive(node) || HasCoverAfter(node, nullptr)) return false;
    // A cover blocks what its parent drew before it, so each level up to the root is checked for
    // one after the branch that leads here.
    for (const Node* inner = &node; inner->Parent(); inner = inner->Parent()) {
        if (HasCoverAfter(*inner->Parent(), inner)) return false;
    }
    return !IsUnderModal(node);
}

bool Input::IsUnderModal(const Node& node) const {
    // With a modal at {0, 2}, a node at {0, 1, 5} compares less and is blocked. The modal's own
    // child {0, 2, 1} compares greater and stays reachable, as does {0, 3}, drawn after it.
    return std::ranges::any_of(shownModals,
                               [&](const Node* modal) { return IsLive(*modal) && Address(node) < Address(*modal); });
}

std::vector<Node*> Input::ReachableControls() const {
    std::vector<Node*> controls;
    CollectControls(root, controls);
    std::erase_if(controls, [this](const Node* control) { return !CanReach(*control); });
    return controls;
}

bool Input::Press(Button& button, int finger) {
    // Holds the button alive through the handlers that Cancel may run.
    const auto pressed = std::static_pointer_cast<Button>(button.shared_from_this());
    Cancel(finger);
    // Checked after Cancel, whose OnRelease handlers may have changed what can be reached. A
    // button takes one finger at a time.
    if (!CanReach(button) || std::ranges::any_of(holds, [&](const Hold& hold) { return hold.Held == pressed; }))
        return false;
    holds.push_back({finger, pressed});
    button.SetPressed(true);
    button.OnPress();
    return true;
}

void Input::Release(int finger) {
    const std::shared_ptr<Button> button = LetGo(finger);
    // LetGo has already called OnRelease, so a button that got covered or hidden in the meantime
    // is released without a click.
    if (button && CanReach(*button)) button->OnClick();
}

void Input::Cancel(int finger) {
    LetGo(finger);
}

// Looks at the holds afresh each round, since a release handler may add or remove some.
void Input::CancelAll() {
    while (!holds.empty()) Cancel(holds.back().Finger);
    touching.clear();
}

// The hold is forgotten before its button hears of it, which may press another.
std::shared_ptr<Button> Input::LetGo(int finger) {
    const auto hold = std::ranges::find(holds, finger, &Hold::Finger);
    if (hold == holds.end()) return nullptr;
    std::shared_ptr<Button> button = std::move(hold->Held);
    holds.erase(hold);
    button->SetPressed(false);
    button->OnRelease();
    return button;
}

bool Input::Tap(Button& button) {
    if (!Press(button)) return false;
    Release();
    return true;
}

void Input::Touch(int finger) {
    if (std::ranges::find(touching, finger) == touching.end()) touching.push_back(finger);
}

void Input::Lift(int finger) {
    std::erase(touching, finger);
}

bool Input::Back() {
    const std::vector<Node*> controls = ReachableControls();
    // Goes from the last drawn to the first, so the topmost button that answers wins.
    for (Node* control : controls | std::views::reverse) {
        auto* button = dynamic_cast<Button*>(control);
        if (button && button->AnswersBack) return Tap(*button);
    }
    return false;
}

bool Input::Slide(Slider& slider, double value) {
    if (!CanReach(slider)) return false;
    const double before = slider.Value();
    slider.SetValue(value);
    // Compares the slider's own value before and after, so a slide that leaves it unchanged still
    // succeeds but calls no handler.
    if (slider.Value() != before) slider.OnSlid(slider.Value());
    return true;
}

bool Input::Type(TextField& field, std::string_view wholeText) {
    if (!CanReach(field)) return false;
    std::string text(wholeText);
    if (field.Rules.DigitsOnly) std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    // Digits are filtered before the length is cut: with DigitsOnly and a MaxLength of 3, "12a45"
    // becomes "1245" and then "124". A MaxLength of 0 means no limit.
    const std::string_view kept = field.Rules.MaxLength > 0 ? FirstCharacters(text, field.Rules.MaxLength) : text;
    // A refusal leaves the field's text as it was, yet returns true because the field was reached.
    if (field.Rules.RefusesLonger && kept.size() < text.size()) {
        field.OnRefused();
        return true;
    }
    field.SetText(kept);
    field.OnEdited();
    return true;
}

bool Input::Submit(TextField& field) {
    if (!CanReach(field)) return false;
    field.OnSubmitted();
    return true;
}

bool Input::Drag(TouchPad& pad, Point by) {
    if (!CanReach(pad)) return false;
    pad.OnDrag(by);
    return true;
}

bool Input::Zoom(TouchPad& pad, float factor) {
    if (!CanReach(pad)) return false;
    pad.OnZoom(factor);
    return true;
}

bool Input::Reorder(Node& list, std::size_t from, std::size_t to) {
    // Also turns away an empty list, where even index 0 is out of range.
    if (!CanReach(list) || std::max(from, to) >= list.Children().size()) return false;
    if (from != to) list.OnReorder()(from, to);
    return true;
}

void Input::LetGoOf(const Node& node) {
    const auto hold = std::ranges::find_if(holds, [&](const Hold& hold) { return hold.Held.get() == &node; });
    // Cancels rather than releases, so the button gets OnRelease but no OnClick.
    if (hold != holds.end()) Cancel(hold->Finger);
}

void Input::TrackModal(const Node& node) {
    // Taken out first, so a modal is listed at most once, and one that was hidden or no longer
    // blocks everything drops out. The list holds plain pointers, so a node must leave it before
    // it dies.
    std::erase(shownModals, &node);
    if (node.IsVisible() && node.GetBlocks() == Blocks::Everything) shownModals.push_back(&node);
}

}  // namespace orvak
