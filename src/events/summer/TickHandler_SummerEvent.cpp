#include "events/summer/TickHandler_SummerEvent.h"

#include "engine/Scene.h"
#include "events/summer/SummerEventManager.h"

namespace orvak {

void TickHandler_SummerEvent::FixedStep() {
    if (!cruise.Manager->gameIsReady) return;
    cruise.hooks.Tick();
    cruise.state.timeInEvent += Scene::FixedStepLength.count();
}

}  // namespace orvak
