#pragma once

#include <array>

#include "core/Manager.h"
#include "kit/Panels.h"

namespace orvak {

struct PopUpWidgets {
    Node* Notices = nullptr;  // the three together
    PanelWidgets firstPopUp, secondPopUp, singularityPopUp;
    std::array<Toggle*, 2> firstPopUpToggles{};
};

View PopUpsScreen(PopUpWidgets& widgets);

// Three notices for a player whose save is older than what they describe. Each shows at start until it has been closed
// once; a new game has them all marked as seen.
class FirstRunPopUps : public Manager {
public:
    FirstRunPopUps(MM& mm, const PopUpWidgets& widgets);

    void CheckIfPopUpsSeen();

private:
    const PopUpWidgets widgets;
    std::array<bool, 2> checkedToggle{};  // at some time since the game started
};

}  // namespace orvak
