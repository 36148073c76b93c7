#pragma once

#include "core/Manager.h"
#include "records/Tutorial.h"

namespace orvak {

// The tutorial: a short sequence of panels for each thing the player meets for the first time.
class TutorialHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet: a sequence counts as seen as soon as it would start.
    void CheckEverything() {}
    void FirstTimeOpened() { mm.hasOpenedTheGame = true; }
    void ActivateStopButtons() {}  // every panel can be skipped, and none makes the player wait
    void Step1(Tutorial sequence) { mm.*Tutorials()[sequence].Flag = true; }
};

}  // namespace orvak
