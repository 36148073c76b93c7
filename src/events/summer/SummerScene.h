#pragma once

#include <memory>

#include "events/EventScene.h"

namespace orvak {

struct MM;

// The summer cruise's scene, as the event button boards it.
inline constexpr std::string_view MainSceneSummerEvent = "MainSceneSummerEvent";
std::unique_ptr<EventScene> BuildSummerScene(MM& mm);

// The visit of the cruise's scene `event`, or null for another event's.
struct Cruise;
Cruise* CruiseOf(EventScene* event);

}  // namespace orvak
