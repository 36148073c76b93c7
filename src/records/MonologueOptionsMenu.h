#pragma once

#include "core/Manager.h"

namespace orvak {

// The assistant's remarks in the options menu.
class MonologueOptionsMenu : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
