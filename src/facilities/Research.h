#pragma once

#include "core/Manager.h"

namespace orvak {

// The one-time researches, bought with Cash.
class Research : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
