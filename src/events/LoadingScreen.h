#pragma once

#include "engine/Routine.h"
#include "engine/View.h"

namespace orvak {

class Node;
class Scene;

// The cover that hides a switch of scenes. It comes over the scene being left, the scene entered is built under its
// twin, and that one goes, so that no half-built frame is ever seen; while either stands it takes every press.
class LoadingScreen {
public:
    static constexpr Seconds FadeTime = 0.15s;

    // The cover as a screen lays it, over everything before it; hidden.
    static View Cover();

    // Fades `cover` in over the scene, counted in the game time of `clock`, and says so when it is done.
    Routine Covering(Node* cover, const Scene* clock);
    bool animationDone = false;
    void SetAnimationDone() { animationDone = true; }

    // What the "unload" animation does: fades the cover of the scene entered out, then takes it away.
    static Routine Uncovering(Node* cover, const Scene* clock);
    static void UnloadLoadingScreenScene(Node& cover) { cover.Hide(); }
};

}  // namespace orvak
