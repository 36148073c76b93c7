#pragma once

#include <memory>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace orvak {

class Node;
class Platform;
class Scene;

// A piece of behaviour that the scene calls. All components are constructed, then the save is read, then all start: a
// constructor calls no other component, and a start hook may call any. Hooks run in the order of construction.
class Component {
public:
    // A manager: awake for as long as it lives.
    explicit Component(Scene& scene);

    // Behaviour of one node: it gets frames and keeps its routines only while that node is visible.
    Component(Scene& scene, Node& host);

    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Runs the routine up to its first wait. It ends with this component, or when the host is hidden.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Start() {}
    virtual void Shown() {}  // also after Start, if the host is visible then
    virtual void Hidden() {}
    // Most components use neither: the first call that reaches these takes the component out of them for good, so
    // that a frame calls only those that work in it.
    virtual void Frame(Seconds /*elapsed*/) { framed = false; }
    virtual void FixedStep() { stepped = false; }
    virtual void Paused() {}
    virtual void Resumed() {}
    virtual void FocusChanged(bool /*focused*/) {}
    virtual void Quitting() {}
    // The player asks to close the game, as by the window's close button. A component that must ask first holds the
    // close back by answering false, and quits through the platform itself once the player has answered.
    virtual bool MayQuit() { return true; }

    Scene& scene;
    Platform& platform;

private:
    friend class Scene;
    bool IsAwake() const;
    void Begin();

    std::shared_ptr<Node> host;
    std::shared_ptr<Component*> self;  // lets the host's hooks outlive this
    bool started = false;
    bool framed = true, stepped = true;  // while it may have a frame or a fixed step of its own
};

}  // namespace orvak
