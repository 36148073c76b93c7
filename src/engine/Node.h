#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation.h"
#include "engine/ChildList.h"
#include "engine/Hook.h"
#include "engine/Layout.h"
#include "engine/Shared.h"

namespace orvak {

class Scene;

enum class Kind : std::uint8_t {
    Group,
    Label,
    Image,
    Button,
    Toggle,
    TouchPad,
    Slider,
    TextField,
    ScrollList,
    Effect,
    StandIn
};

// What a shown node keeps input from.
enum class Blocks : std::uint8_t {
    Nothing,
    Siblings,    // a cover: its parent, and the siblings before it with all that is in them
    Everything,  // a modal layer: all that comes before it in the tree
};

// Which side of a node has changed, so that the front end redoes no more than it must.
enum class Change {
    Look,      // colours, fill, pose, animation, pressed or interactable
    Size,      // layout, text or anchor
    Active,    // its own flag
    Children,  // added, removed or moved
};

// One place in the scene's tree. By itself it is an invisible group that lays out, fades and disables its children;
// the widgets derive from it. Setting a property to the value it has costs a comparison and tells nobody.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Kind kind = Kind::Group) : kind(kind) {}
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Kind GetKind() const { return kind; }

    // The tree. A node that is removed lives on only while someone holds it.
    Scene* GetScene() const { return scene; }
    Node* Parent() const { return parent; }
    std::span<const std::shared_ptr<Node>> Children() const { return children; }
    Node& Add(std::shared_ptr<Node> child);
    void Remove(Node& child);
    void RemoveAll();
    void Move(Node& child, std::size_t index);
    std::size_t Index() const;

    // Lifting takes a node out from among its siblings to the end of another parent, over which it goes on lying
    // where it was: a stand-in of its size keeps its room, and its place on screen, and it keeps its path. It stays
    // visible as long as it was and it is, and fires no hooks for the move. Putting it back sets it where the stand-in
    // stood. A node lifted can't be lifted again, and one that was anchored can't be lifted.
    void Lift(Node& into);
    void PutBack();
    bool IsLifted() const;

    // A path is the names from the root down, joined by '/'; nameless nodes are passed over. A scene has tens of
    // thousands of nodes and a few thousand names among them, so each name is kept once for all that bear it.
    std::string_view Name() const { return *name; }
    void SetName(std::string_view value) { name.Set(std::string(value)); }
    std::string Path() const;
    // Whether Path() is `path`, without making it.
    bool IsAt(std::string_view path) const;
    Node* Find(std::string_view path);

    // A node is visible when it and all its parents are active and it is in a scene.
    bool IsActive() const { return active; }
    bool IsVisible() const { return visible; }
    void SetActive(bool value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Few nodes are listened to, so a node's hooks are made when first asked for; the const ones make nothing.
    Hook<>& OnShown() { return Rarely().Shown; }
    Hook<>& OnHidden() { return Rarely().Hidden; }
    const Hook<>& OnShown() const { return rare ? rare->Shown : Unheard<>(); }
    const Hook<>& OnHidden() const { return rare ? rare->Hidden : Unheard<>(); }

    // Input. While a node isn't interactable, nothing in it takes input or blocks it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    Blocks GetBlocks() const { return blocks; }
    void SetBlocks(Blocks value);

    // With a listener here, the player can drag the children into another order; the listener does the moving.
    Hook<std::size_t /*from*/, std::size_t /*to*/>& OnReorder() { return Rarely().Reorder; }
    bool IsReorderable() const { return rare && rare->Reorder; }

    // Layout. The wide one, if there is one, holds while the canvas is wider than tall; the short one while it is
    // taller than wide, but less than twice as tall, as on a small phone.
    const Layout& GetLayout(bool wide = false, bool stubby = false) const {
        if (wide && rare && rare->Wide) return *rare->Wide;
        return stubby && rare && rare->Short ? *rare->Short : *layout;
    }
    void SetLayout(const Layout& value) {
        if (layout.Set(value)) Changed(Change::Size);
    }
    void SetWideLayout(const std::optional<Layout>& value) { SetOtherLayout(&Rare::Wide, value); }
    void SetShortLayout(const std::optional<Layout>& value) { SetOtherLayout(&Rare::Short, value); }
    void SetSize(Point size);

    // An anchored node takes no room: it lies over its anchor, wherever that is, as if it floated in it (and beyond it
    // by its layout's `Overhang`). A lifted node is anchored to its stand-in.
    const Node* Anchor() const { return rare ? rare->Anchor.lock().get() : nullptr; }
    void SetAnchor(const Node* value);

    // The pose applies to all that is in the node. At alpha 0 it keeps its room, and isn't drawn.
    const Pose& GetPose() const { return pose; }
    void SetPose(const Pose& value) { Set(pose, value, Change::Look); }
    float Alpha() const { return pose.Alpha; }
    void SetAlpha(float value) { Set(pose.Alpha, value, Change::Look); }
    void SetOffset(Point value) { Set(pose.Offset, value, Change::Look); }

    // Hides or shows it as a canvas group: it stays active, so its routines run on and no hook fires.
    void SetGroupShown(bool shown);

    // The animation plays now, and from its start whenever the node becomes visible. Null takes it away.
    void Play(const Animation* value, float speed = 1);
    bool IsAnimating() const;
    Pose AnimatedPose() const;

protected:
    template <class T>
    bool Set(T& property, const T& value, Change change) {
        if (property == value) return false;
        property = value;
        Changed(change);
        return true;
    }
    void Changed(Change change);

private:
    friend class Scene;
    friend class StandIn;

    // The node a path goes up to: a lifted node's is where its stand-in stands.
    const Node* PathParent() const;
    void Enter(Scene* newScene);
    void Adopt(std::shared_ptr<Node> child, std::size_t index);
    void UpdateVisible();
    Seconds AnimationTime() const;

    Scene* scene = nullptr;
    Node* parent = nullptr;
    ChildList children;

    // What few nodes have, made when it is first needed: a scene has tens of thousands of nodes.
    struct Rare {
        std::optional<Layout> Wide, Short;  // the layouts for a wide and a short canvas
        std::weak_ptr<const Node> Anchor;
        const Animation* Playing = nullptr;
        float Speed = 1;
        Seconds Start{};  // of the animation: when it was played, or the node last shown
        Hook<> Shown, Hidden;
        Hook<std::size_t, std::size_t> Reorder;
    };
    // What a node's hooks are while nobody listens. Made at its first use: a static member would be made, and its
    // end registered, by every file that sees this header, at the program's start.
    template <class... Args>
    static const Hook<Args...>& Unheard() {
        static const Hook<Args...> none;
        return none;
    }
    Rare& Rarely();
    void SetOtherLayout(std::optional<Layout> Rare::*which, const std::optional<Layout>& value);

    Shared<std::string> name;
    Shared<Layout> layout;
    std::unique_ptr<Rare> rare;
    Pose pose;
    // Packed into what the pose leaves of its last word.
    const Kind kind;
    Blocks blocks = Blocks::Nothing;
    bool active : 1 = true;
    bool visible : 1 = false;
    bool interactable : 1 = true;
};

// What keeps a lifted node's room among its old siblings. It takes the node's layouts, is measured as the node is, and
// draws nothing; the node lies over it.
class StandIn final : public Node {
public:
    explicit StandIn(Node& lifted);
    Node* Lifted() const { return lifted.lock().get(); }

private:
    std::weak_ptr<Node> lifted;
};

}  // namespace orvak
