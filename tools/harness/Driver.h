#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "harness/FakePlatform.h"

namespace orvak {

// Plays a scene as a player would: finds widgets by path, presses them through Input and lets time pass. Asking for
// something that a player couldn't do throws, and so fails the test.
class Driver {
public:
    static constexpr Seconds FrameLength = 1s / 60.0;

    Driver(FakePlatform& platform, Scene& scene) : platform(platform), scene(scene) {}

    FakePlatform& platform;
    Scene& scene;

    // Finds, and presses, in the scene shown: an event's while it stands in the main scene's place.
    template <class Widget = Node>
    Widget& Find(std::string_view path) const {
        if (auto* widget = dynamic_cast<Widget*>(scene.Shown().Root().Find(path))) return *widget;
        throw std::runtime_error("There is no such widget: " + std::string(path));
    }

    // Visible, and in no group that has been faded out.
    bool Shows(std::string_view path) const;
    bool CanTap(std::string_view path) const;

    // The words of the active labels at or below the path, without tags, joined by " | ".
    std::string Text(std::string_view path) const;

    // With the first finger, unless another is named: several fingers can hold several buttons.
    void Tap(std::string_view path, int finger = 0);
    void Press(std::string_view path, int finger = 0);
    void Release(int finger = 0);
    void Hold(std::string_view path, Seconds length);
    void Back();
    void Type(std::string_view path, std::string_view text);
    void Slide(std::string_view path, double value);

    // A finger lands on the window and stays, as in the middle of a slide or a scroll, and lifts again.
    void Touch(int finger = 0) { scene.Shown().GetInput().Touch(finger); }
    void Lift(int finger = 0) { scene.Shown().GetInput().Lift(finger); }

    // The device clock moves with game time. A real server's answers that have come are handed over first.
    void Frame(Seconds length = FrameLength);
    void Run(Seconds length);

    // Against a real server: frames, each after every request that is out has its answer, until none is out. Game time
    // moves a frame for each round of requests, however long the server takes.
    void AwaitServer(Seconds most = 30s);
};

}  // namespace orvak
