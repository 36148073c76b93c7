#pragma once

#include "core/MM.h"
#include "engine/Component.h"

namespace orvak {

// The component that runs one feature. It keeps its widgets, its tuning and what it has worked out; all that must be
// remembered is in `mm`.
class Manager : public Component {
public:
    explicit Manager(MM& mm) : Component(mm.MainScene), mm(mm) {}

protected:
    MM& mm;
};

}  // namespace orvak
