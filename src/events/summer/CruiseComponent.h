#pragma once

#include "engine/Component.h"
#include "events/summer/Cruise.h"

namespace orvak {

// A part of the cruise: a component of its scene, with the game it plays on and the visit it belongs to.
class CruiseComponent : public Component {
public:
    explicit CruiseComponent(Cruise& cruise) : Component(cruise.Stage), mm(cruise.mm), cruise(cruise) {}

protected:
    MM& mm;
    Cruise& cruise;
};

}  // namespace orvak
