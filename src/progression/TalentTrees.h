#pragma once

#include "core/Manager.h"

namespace orvak {

// The talent trees, where the points that come with player levels are spent.
class TalentTrees : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
