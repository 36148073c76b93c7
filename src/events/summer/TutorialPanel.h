#pragma once

#include "engine/View.h"

namespace orvak {

struct CruiseTutorialWidgets;

// The tutorial over the whole cruise: a veil that goes on when tapped, the chat box with its speaker, and over them
// the layer that a message lifts what it points at into, which goes on at a tap as the veil does.
View TutorialPanel(CruiseTutorialWidgets& widgets);

// The ring behind a lifted part, larger than the part by `overhang`.
View TutorialHighlight(Point overhang);

}  // namespace orvak
