#include "engine/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/Scene.h"

namespace orvak {

// A child that someone else still holds outlives its parent, and must not be left pointing at it.
Node::~Node() {
    for (const auto& child : children) child->parent = nullptr;
}

Node& Node::Add(std::shared_ptr<Node> child) {
    assert(!child->parent);
    Node& added = *children.Append(std::move(child));
    added.parent = this;
    if (scene) {
        added.Enter(scene);
        scene->TreeChanged();
    }
    Changed(Change::Children);
    // Last, since it may run hooks: they find the node in its place, with its scene set.
    added.UpdateVisible();
    return added;
}

void Node::Remove(Node& child) {
    assert(child.parent == this);
    // Erasing may drop the last owner but this one, and the child is still used below.
    const std::shared_ptr<Node> held = child.shared_from_this();
    // Nothing is left to keep the room of a lifted node taken out.
    if (child.IsLifted()) {
        Node& home = *child.Anchor()->parent;
        const std::size_t at = child.Anchor()->Index();
        // Once the anchor is gone the child no longer counts as lifted. Its place had to be read
        // first, as it is reached through the anchor.
        child.rare->Anchor.reset();
        home.Remove(*home.children[at]);
    }
    children.Erase(child.Index());
    child.parent = nullptr;
    // With no parent it comes out as hidden, so held buttons are let go and the hidden hooks fire
    // while the scene is still there to ask.
    child.UpdateVisible();
    child.Enter(nullptr);
    if (scene) scene->TreeChanged();
    Changed(Change::Children);
}

void Node::RemoveAll() {
    while (!children.empty()) Remove(*children.back());
}

void Node::Move(Node& child, std::size_t index) {
    assert(child.parent == this);
    // The index is the one the child ends at, counted without it: moving A to 2 in A B C D gives B
    // C A D. Anything past the end means last.
    index = std::min(index, children.size() - 1);
    if (index == child.Index()) return;
    const std::shared_ptr<Node> held = child.shared_from_this();
    children.Erase(child.Index());
    children.Insert(index, held);
    Changed(Change::Children);
}

void Node::Lift(Node& into) {
    assert(parent && !Anchor() && into.scene == scene);
    Node& home = *parent;
    const std::size_t at = Index();
    const std::shared_ptr<Node> held = shared_from_this();
    auto standIn = std::make_shared<StandIn>(*this);
    Rarely().Anchor = standIn;
    home.children[at] = standIn;
    standIn->parent = &home;
    standIn->Enter(scene);
    standIn->UpdateVisible();
    home.Changed(Change::Children);
    into.Adopt(held, into.children.size());
}

void Node::PutBack() {
    if (!IsLifted()) return;
    Node& home = *Anchor()->parent;
    const std::size_t at = Anchor()->Index();
    const std::shared_ptr<Node> held = shared_from_this();
    parent->children.Erase(Index());
    parent->Changed(Change::Children);
    rare->Anchor.reset();

    const std::shared_ptr<Node> standIn = home.children[at];
    home.children.Erase(at);
    standIn->parent = nullptr;
    standIn->UpdateVisible();
    standIn->Enter(nullptr);
    home.Adopt(held, at);
}

bool Node::IsLifted() const {
    if (!rare || rare->Anchor.expired()) return false;
    const Node* standIn = Anchor();
    // The kind of its anchor tells a lifted node from one merely anchored by SetAnchor.
    return standIn && standIn->kind == Kind::StandIn;
}

// Takes in a node that another parent has let go of without its leaving the scene, so that it stays visible if it was
// and it is, and no hook fires.
void Node::Adopt(std::shared_ptr<Node> child, std::size_t index) {
    Node& adopted = *child;
    children.Insert(index, std::move(child));
    adopted.parent = this;
    if (scene) scene->TreeChanged();
    Changed(Change::Children);
    adopted.Changed(Change::Size);
    // Does nothing when the new parent is as visible as the old one; otherwise the hooks fire as
    // usual.
    adopted.UpdateVisible();
}

const Node* Node::PathParent() const {
    return IsLifted() ? Anchor()->parent : parent;
}

// Searches the siblings one by one. The node must have a parent, which the root hasn't.
std::size_t Node::Index() const {
    const auto& siblings = parent->children;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

std::string Node::Path() const {
    // Written from the end, in one string.
    std::size_t size = 0;
    for (const Node* node = this; node; node = node->PathParent())
        if (!node->Name().empty()) size += node->Name().size() + (size > 0);
    // Filled with slashes, over which the names are copied, so the separators are what remains.
    // For Play in Menu the size is 4 + 4 + 1 = 9: Play goes in at 5, the slash stays at 4, and
    // Menu goes in at 0.
    std::string path(size, '/');
    for (const Node* node = this; node; node = node->PathParent()) {
        if (node->Name().empty()) continue;
        size -= node->Name().size();
        node->Name().copy(path.data() + size, node->Name().size());
        if (size > 0) --size;
    }
    return path;
}

bool Node::IsAt(std::string_view path) const {
    for (const Node* node = this; node; node = node->PathParent()) {
        if (node->Name().empty()) continue;
        if (!path.ends_with(node->Name())) return false;
        path.remove_suffix(node->Name().size());
        if (path.empty()) {
            // The path is used up, so a name further up would make the real path longer.
            for (const Node* above = node->PathParent(); above; above = above->PathParent())
                if (!above->Name().empty()) return false;
            return true;
        }
        // Turns down a name that matched only the tail of a longer one, and a path that starts
        // with a slash.
        if (path.back() != '/' || path.size() == 1) return false;
        path.remove_suffix(1);
    }
    return path.empty();
}

// The path starts below this node, whose own name is no part of it. Where siblings share a name,
// the next is tried if the first lacks the rest of the path.
Node* Node::Find(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& each : children) {
        // A lifted node is found where its stand-in stands.
        if (each->IsLifted()) continue;
        Node* child = each->kind == Kind::StandIn ? static_cast<const StandIn&>(*each).Lifted() : each.get();
        if (!child) continue;
        Node* found = nullptr;
        if (child->Name().empty()) {
            // A nameless child uses up no step, so it is searched for the whole path.
            found = child->Find(path);
        } else if (child->Name() == first) {
            found = first.size() == path.size() ? child : child->Find(path.substr(first.size() + 1));
        }
        if (found) return found;
    }
    return nullptr;
}

// The flags are bits, which `Set` can't refer to.
void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    Changed(Change::Active);
    UpdateVisible();
}

void Node::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    Changed(Change::Look);
}

void Node::SetBlocks(Blocks value) {
    // Told of a change either way, since a node that stops being a modal layer matters as much as
    // one that becomes one.
    if (Set(blocks, value, Change::Look) && scene) scene->GetInput().TrackModal(*this);
}

Node::Rare& Node::Rarely() {
    if (!rare) rare = std::make_unique<Rare>();
    return *rare;
}

void Node::SetOtherLayout(std::optional<Layout> Rare::*which, const std::optional<Layout>& value) {
    if (!rare && !value) return;
    Set(Rarely().*which, value, Change::Size);
}

void Node::SetSize(Point size) {
    Layout sized = *layout;
    sized.Width = size.X, sized.Height = size.Y;
    SetLayout(sized);
}

void Node::SetAnchor(const Node* value) {
    if (value == Anchor()) return;
    // Held weakly: an anchor that is destroyed leaves the node unanchored.
    Rarely().Anchor = value ? value->weak_from_this() : std::weak_ptr<const Node>();
    Changed(Change::Size);
}

void Node::SetGroupShown(bool shown) {
    SetAlpha(shown ? 1 : 0);
    SetInteractable(shown);
}

void Node::Play(const Animation* value, float speed) {
    if (!value && !rare) return;
    Rare& held = Rarely();
    held.Playing = value;
    held.Speed = speed;
    // Outside a scene there is no clock; UpdateVisible sets the start when the node is shown.
    if (scene) held.Start = scene->Now();
    Changed(Change::Look);
}

bool Node::IsAnimating() const {
    const Animation* animation = rare ? rare->Playing : nullptr;
    // Visible is asked first, since it implies a scene, without which AnimationTime can't be
    // called.
    return visible && animation && (animation->Loops || AnimationTime() < animation->Length());
}

Pose Node::AnimatedPose() const {
    return visible && rare && rare->Playing ? pose * rare->Playing->PoseAt(AnimationTime()) : pose;
}

Seconds Node::AnimationTime() const {
    return (scene->Now() - rare->Start) * rare->Speed;
}

void Node::Changed(Change change) {
    if (scene && scene->Observer) scene->Observer->NodeChanged(*this, change);
}

void Node::Enter(Scene* newScene) {
    if (scene && scene->Observer) scene->Observer->NodeLeft(*this);
    scene = newScene;
    for (const auto& child : children) child->Enter(newScene);
}

void Node::UpdateVisible() {
    const bool shouldShow = active && (parent ? parent->visible : scene && this == &scene->Root());
    // The walk stops where nothing changes, as the children depend on this flag alone from above.
    if (visible == shouldShow) return;
    visible = shouldShow;
    if (visible && rare) rare->Start = scene->Now();
    if (blocks == Blocks::Everything) scene->GetInput().TrackModal(*this);
    if (!visible) scene->GetInput().LetGoOf(*this);

    // A hook may show, hide, add or remove any node, this one included.
    const std::shared_ptr<Node> held = shared_from_this();
    if (rare) (visible ? rare->Shown : rare->Hidden)();
    // By index, with the size read afresh, because a hook may change the list during the loop.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->UpdateVisible();
}

StandIn::StandIn(Node& lifted) : Node(Kind::StandIn), lifted(lifted.weak_from_this()) {
    layout = lifted.layout;
    if (lifted.rare && (lifted.rare->Wide || lifted.rare->Short)) {
        Rarely().Wide = lifted.rare->Wide;
        rare->Short = lifted.rare->Short;
    }
}

}  // namespace orvak
