#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace orvak {

class Platform;

// How the front end learns what to redraw. It is told in the middle of the game's work, so it only takes note.
class SceneObserver {
public:
    virtual void NodeChanged(Node& node, Change change) = 0;
    virtual void NodeLeft(Node& node) = 0;

protected:
    ~SceneObserver() = default;
};

// A tree of nodes, the components that act on it and the game time they live in. It needs no window: whoever owns it
// calls Frame, as fast as they like. It must outlive its components.
class Scene {
public:
    static constexpr Seconds FixedStepLength = 20ms;

    // A frame this late means that the machine slept.
    static constexpr Seconds LongestFrame = 60s;

    explicit Scene(Platform& platform);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() const { return *root; }
    // Moves on whenever a node joins or leaves the tree or is renamed in it, and never comes back, in this scene or in
    // any other: a node's path read at one version is still its path while the version stands. Whoever looks for the
    // same nodes by their paths again and again checks this in place of every path.
    std::uint64_t TreeVersion() const { return treeVersion; }
    void TreeChanged() { treeVersion = NextTreeVersion(); }
    Input& GetInput() { return input; }
    Platform& GetPlatform() const { return platform; }
    SceneObserver* Observer = nullptr;

    // Game time since the scene was made. It stands still while the app is suspended.
    Seconds Now() const { return now; }
    Seconds FrameLength() const { return frameLength; }

    Point CanvasSize() const { return canvasSize; }
    void SetCanvasSize(Point size);
    Hook<> OnResized;

    // Starts the components that haven't started. A frame does so too.
    void Start();

    // Fixed steps, then frame hooks, then routines. Sleep arrives as a resume, to be paid as time away, not replayed.
    void Frame(Seconds elapsed);

    void Pause();
    void Resume();
    void SetFocus(bool focused);
    void Quit();
    // Whether every component lets the player close the game now; see Component::MayQuit.
    bool MayQuit();

    // The scene shown in this one's place, such as an event's, or null for this one. This one goes on with its own
    // work and steps the other after each of its frames, and hands it its pause, resume, focus and quit; whoever shows
    // the scenes draws, and hands input to, the one shown. Its owner takes it away before destroying it.
    void ShowInstead(Scene* other);
    Scene& Shown() { return instead ? *instead : *this; }

    // Ends every routine, for a scene that only works things out: it never steps a frame, so their waits never end.
    void StopAllRoutines() { scheduler.StopEvery(); }

private:
    friend class Component;
    void Forget(const Component& component);

    template <class Call>
    void ForEachStarted(Call call);
    // The started components of the list that still take these calls, in their order; it forgets the others.
    template <class Call>
    void ForEachStillCalled(std::vector<std::size_t>& called, bool Component::*still, Call call);

    static std::uint64_t NextTreeVersion();

    Platform& platform;
    std::shared_ptr<Node> root = std::make_shared<Node>();
    Input input{*root};
    Scheduler scheduler;

    std::vector<Component*> components;  // null where one has been destroyed
    std::size_t startedCount = 0;
    // Where the started components are that may still have a fixed step, or a frame, of their own.
    std::vector<std::size_t> stepping, framing;

    Point canvasSize = SmallestCanvas;
    Scene* instead = nullptr;
    Seconds now{}, frameLength{}, unstepped{};
    bool paused = false;
    bool quit = false;
    std::uint64_t treeVersion = NextTreeVersion();
};

}  // namespace orvak
