// What the level-up panel says at each level, and where its button leads.

#include "loop/CameraMode.h"
#include "loop/StartGameSetter.h"
#include "progression/OpeningLevels.h"
#include "progression/PlayerManager.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/BottomMenuHandler.h"
#include "ui/MenuNavigator.h"
#include "ui/PanelQueue.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

struct LevelNews {
    int Level = 0;
    std::string_view Opens;  // empty if the level opens no menu
    std::string_view Icon;
    std::string_view ButtonText;
    void (*Continue)(MM&);        // where the button leads
    void (*Pays)(MM&) = nullptr;  // what the card gives, however it is put away
};

constexpr LevelNews Milestones[] = {
    {OpensAt.PlayerMenuAndMarket, "MARKET MENU", "storefront", "OPEN MARKET MENU",
     [](MM& mm) { mm.BMH->OpenMarketButton(); }},
    {OpensAt.Upgrades, "UPGRADES MENU", "science", "OPEN UPGRADES MENU",
     [](MM& mm) { mm.BMH->OpenUpgradeMenuSelectionButton(); }},
    {OpensAt.Automations, "AUTOMATIONS MENU", "smart_toy", "OPEN AUTOMATIONS MENU",
     [](MM& mm) { mm.MN->OpenOverPlayerMenu(Menu::Automation); }},
    {OpensAt.TaskCenter, "TASK CENTER", "task_alt", "TASKS, YOU SAY?!", [](MM& mm) { mm.TSR->OpenTaskCenterButton(); }},
    {OpensAt.ResetSim, "RESET MENU", "restart_alt", "OPEN RESET MENU", [](MM& mm) { mm.MN->Open(Menu::ResetSim); }},
    {OpensAt.Egetuarium, "EGETUARIUM MENU", theme::Egetuarium.Icon, "OPEN EGETUARIUM MENU",
     [](MM& mm) { mm.MN->Open(Menu::Ege); }, [](MM& mm) { mm.UMU->Buy(Unlock::Egetuarium); }},
    {OpensAt.Singularity, "SINGULARITY MENU", "trip_origin", "OPEN SINGULARITY MENU",
     [](MM& mm) {
         mm.MN->Open(Menu::ResetSim);
         mm.MN->Open(Menu::Singularity);
     },
     [](MM& mm) { mm.UMU->Buy(Unlock::Singularity); }},
    {OpensAt.Talents, "TALENTS MENU", "account_tree", "OPEN TALENTS MENU",
     [](MM& mm) { mm.MN->OpenOverPlayerMenu(Menu::Talents); },
     [](MM& mm) {
         if (!mm.LVLRewardClaimed[{OpensAt.Talents}]) mm.PM->Claim({OpensAt.Talents});
     }},
};

constexpr LevelNews Ordinary{.ButtonText = "OPEN PLAYER MENU", .Continue = [](MM& mm) { mm.MN->Open(Menu::Player); }};

constexpr LevelNews WithPoints{.ButtonText = "OPEN TALENTS MENU", .Continue = [](MM& mm) {
                                   if (mm.SGS->FullyInitialized) mm.MN->OpenOverPlayerMenu(Menu::Talents);
                               }};

const LevelNews& NewsOf(int level) {
    const auto* news = std::ranges::find(Milestones, level, &LevelNews::Level);
    if (news != std::end(Milestones)) return *news;
    return level > OpensAt.Talents ? WithPoints : Ordinary;
}

std::string Message(const LevelNews& news, int points) {
    constexpr std::string_view Greeting = "CONGRATULATIONS ON LEVELING UP!";
    const std::string access = news.Opens.empty() ? "" : fmt::format("\nYOU CAN NOW ACCESS THE {}!", news.Opens);
    if (points > 0) return fmt::format("{}\nHERE'S +{} LP TO SPEND ON TALENTS!{}", Greeting, points, access);
    return fmt::format("\n{}\n{}", Greeting,
                       access.empty() ? "\nCHECK FOR CLAIMABLE REWARDS IN THE PLAYER MENU!" : access);
}

}  // namespace

// Only the level reached speaks, not those that the same sale passed over.
void PlayerManager::ShowLevelUpPanel(int levelBefore) {
    const LevelUpPanelWidgets& panel = widgets.LevelUp;
    const LevelNews& news = NewsOf(mm.PlayerLevel);
    const int points = mm.PlayerLevel - std::max(levelBefore, OpensAt.Talents - 1);

    panel.Level->SetText("LEVEL " + mm.Numbers.NumberToString(mm.PlayerLevel));
    panel.LUPMessage->SetText(Message(news, points));
    panel.Continue->SetCaption(news.ButtonText);
    panel.ExtraLUIcon->SetPicture(std::string(news.Icon));
    panel.ExtraLUIcon->SetActive(!news.Opens.empty());
    panel.Points->SetText(fmt::format("+{} LP", points));
    panel.LUPRewardBox->SetActive(points > 0);
    mm.Panels->Open(OwnPanel::LevelUp, *panel.LevelUpPanel);
}

// Also one that still waits for its turn.
void PlayerManager::DismissLevelUpPanel() {
    mm.Panels->Close(OwnPanel::LevelUp);
}

// A card that gives something gives it however the player puts it away, by its button, its corner or a tab of the bar,
// so that a tap elsewhere never takes away what the card announced. Only a reset and a load drop it unpaid: what it
// gives is free from its level, at its lock or in the player menu, and a load's level is another game's.
void PlayerManager::PutAwayLevelUpPanel() {
    const bool stands = mm.Panels->IsDue(OwnPanel::LevelUp) && !mm.Panels->Waits(OwnPanel::LevelUp);
    DismissLevelUpPanel();
    const LevelNews& news = NewsOf(mm.PlayerLevel);
    if (stands && news.Pays) news.Pays(mm);
}

// Closing every menu takes a level-up panel off the screen. One that waits keeps its turn while the player goes from
// menu to menu, and comes once they are closed; a reset drops it with the rest.
void PlayerManager::EveryMenuClosed() {
    if (mm.SGS->Resetting())
        DismissLevelUpPanel();
    else if (!mm.Panels->Waits(OwnPanel::LevelUp))
        PutAwayLevelUpPanel();
}

void PlayerManager::LevelUpPanelContinueButton() {
    if (mm.SGS->Resetting()) return DismissLevelUpPanel();
    PutAwayLevelUpPanel();
    mm.Cam->ExitDarkness(0);
    mm.MN->CloseAllUpgradesMenus(false, false);
    NewsOf(mm.PlayerLevel).Continue(mm);
}

}  // namespace orvak
