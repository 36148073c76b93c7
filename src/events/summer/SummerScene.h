#pragma once

#include <memory>

#include "events/EventScene.h"

namespace orvak {

struct MM;

// The summer cruise's scene, as the event button boards it.
inline constexpr std::string_view MainSceneSummerEvent = "MainSceneSummerEvent";
std::unique_ptr<EventScene> BuildSummerScene(MM& mm);

}  // namespace orvak
