#pragma once

#include <string_view>

#include "core/Manager.h"

namespace orvak {

// The player's profile on the boards: the account's id and name, and the Cash record.
class PlayerProfilePanel : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void SetNameTexts(std::string_view /*accountId*/, std::string_view /*name*/) {}
};

}  // namespace orvak
