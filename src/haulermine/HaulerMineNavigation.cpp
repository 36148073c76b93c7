#include "haulermine/HaulerMineNavigation.h"

#include "haulermine/HaulerMineBase.h"
#include "haulermine/HaulerMineMilestones.h"
#include "ui/MenuNavigator.h"

namespace orvak {

HaulerMineNavigation::HaulerMineNavigation(MM& mm, const HaulerMineWidgets& widgets) : Manager(mm), widgets(widgets) {
    widgets.Entry->OnClick += [this] { OpenHaulerMine(); };
    widgets.OpenMilestones->OnClick += [this] { OpenMilestoneMenu(); };
    widgets.offlineClose->OnClick += [this] { OfflinePanelExit(); };
    widgets.Milestones.Close->OnClick += [this] { ReturnButton(); };
}

void HaulerMineNavigation::Start() {
    // The milestones lie over the mine's page and close with it.
    mm.MN->Attach(Menu::HaulerMine, {.Widgets = widgets.Mine,
                                     .Opened = [this] { MineOpened(); },
                                     .Closed = [this] { this->widgets.Milestones.Panel->Hide(); }});
    // Leaving the mine's page closes the whole bot hub, which opens on its own page next time.
    widgets.Mine.Close->OnClick += [this] { mm.MN->Close(Menu::AdHub); };
    mm.MN->Leads(*widgets.Entry, Menu::HaulerMine);
    mm.MN->Leads(*widgets.OpenMilestones, *widgets.Milestones.Panel);
    for (Node* panel : {widgets.Milestones.Panel, widgets.unlockPopUp, widgets.offlinePanel, widgets.startingDirtPopUp})
        mm.MN->HideOnLoad(*panel);
}

// A mine not yet bought is only offered: the page stays shut.
void HaulerMineNavigation::OpenHaulerMine() {
    if (!mm.haulerMineUnlocked) {
        mm.HaulerMine->SetUnlockHaulerPopUp();
        return;
    }
    mm.MN->Open(Menu::HaulerMine);
}

void HaulerMineNavigation::MineOpened() {
    mm.HaulerMine->Initialize();
    mm.HaulerMine->SetStartingDirtPopUp();
    if (hasOfflineGain) OpenOfflinePanel();
}

// The milestones always open on the rare dirt's tab.
void HaulerMineNavigation::OpenMilestoneMenu() {
    widgets.Tabs->Select(0);
    widgets.rareMilestonesScrollView->Show();
    widgets.exoticMilestonesScrollView->Hide();
    widgets.Milestones.Panel->Show();
    mm.HaulerMilestones->Initialize();
}

// Back from the milestones is back on the mine's page, looked over afresh.
void HaulerMineNavigation::ReturnButton() {
    widgets.Milestones.Panel->Hide();
    MineOpened();
}

void HaulerMineNavigation::OpenOfflinePanel() {
    widgets.offlinePanel->Show();
}

void HaulerMineNavigation::OfflinePanelExit() {
    widgets.offlinePanel->Hide();
    hasOfflineGain = false;
}

void HaulerMineNavigation::ClosePopUps() {
    for (Node* panel : {widgets.unlockPopUp, widgets.offlinePanel, widgets.startingDirtPopUp}) panel->Hide();
}

}  // namespace orvak
