#pragma once

#include "events/summer/CruiseComponent.h"

namespace orvak {

// The cruise's tutorial, step by step; its finished steps open the cruise's menus.
class Tutorial_SummerEvent : public CruiseComponent {
public:
    explicit Tutorial_SummerEvent(Cruise& cruise) : CruiseComponent(cruise) {
        cruise.Tutorial = this;
        cruise.hooks.Start.Add(CruiseStart::Tutorial, [this] {
            SetDictionary();
            CheckTutorial(TutorialName_SummerEvent::introTutorial, false, TutorialName_SummerEvent::introTutorial);
        });
    }

    // Lists every step, as not done where the cruise hasn't done it.
    void SetDictionary() {
        for (const auto step : {TutorialName_SummerEvent::introTutorial, TutorialName_SummerEvent::guestsTutorial,
                                TutorialName_SummerEvent::reviewsTutorial, TutorialName_SummerEvent::particleTutorial,
                                TutorialName_SummerEvent::replyTutorial, TutorialName_SummerEvent::upgradesTutorial})
            cruise.state.tutorialsCompleted_SummerEvent.try_emplace(step, false);
    }

    // Not built yet
    void CheckTutorial(TutorialName_SummerEvent /*step*/, bool /*force*/, TutorialName_SummerEvent /*after*/) {}
    bool tutorialOnGoing = false;  // while a step shows, nobody boards or leaves
};

}  // namespace orvak
