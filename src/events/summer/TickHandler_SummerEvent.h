#pragma once

#include "events/summer/CruiseComponent.h"

namespace orvak {

// Drives the cruise's economy a fixed step at a time, once the visit has begun (`CruiseTick` gives the order), and
// counts the time aboard.
class TickHandler_SummerEvent : public CruiseComponent {
public:
    explicit TickHandler_SummerEvent(Cruise& cruise) : CruiseComponent(cruise) {}

private:
    void FixedStep() override;
};

}  // namespace orvak
