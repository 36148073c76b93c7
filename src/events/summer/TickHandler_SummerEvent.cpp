/*
 * Runs the cruise's tick hooks, then counts the step as time aboard.
 */
#include "events/summer/TickHandler_SummerEvent.h"

#include "core/MM.h"
#include "engine/Scene.h"
#include "events/summer/SummerEventManager.h"

namespace orvak {

void TickHandler_SummerEvent::FixedStep() {
    // Until then, timeInEvent stands still too.
    if (!cruise.Manager->gameIsReady) return;
    cruise.hooks.Tick();
    mm.timeInEvent += Scene::FixedStepLength.count();
}

}  // namespace orvak
