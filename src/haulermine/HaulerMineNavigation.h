#pragma once

#include "core/Manager.h"
#include "haulermine/HaulerMineWidgets.h"

namespace orvak {

// The way about the hauler mine inside the token shop: its entry in the growth tab, which offers the mine for sale
// until it is bought, the mine's page with the pop-ups that wait for it, and its milestones.
class HaulerMineNavigation : public Manager {
public:
    HaulerMineNavigation(MM& mm, const HaulerMineWidgets& widgets);

    void OpenHaulerMine();
    void OpenMilestoneMenu();
    void OpenOfflinePanel();
    void OfflinePanelExit();
    void ReturnButton();
    // As every menu closes: the pop-ups over the token shop go with it.
    void ClosePopUps();

    // Time dug while away waits to be shown at the next opening of the mine. It is not saved.
    bool hasOfflineGain = false;

private:
    void Start() override;
    void MineOpened();

    const HaulerMineWidgets widgets;
};

}  // namespace orvak
