#pragma once

#include "core/Manager.h"

namespace orvak {

// The Ouroboros screen and its shares, bought with Cash.
class OuroborosBase : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
