// The rewards' icons. A ready icon stands for a reward that waits to be taken, which with the auto-clicker lasts no
// longer than a tick; what stays in view is each one's shadow with its timer.

#include "core/TimedRoutines.h"
#include "loop/CameraMode.h"
#include "shops/AdManager.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// One length serves both fades of a taken reward, the main screen's and the screen saver's.
constexpr Seconds CollectionLength = 0.3s;

}  // namespace

// Sets the icons, slots and overlays outright, on or off, so it holds whatever was shown before.
// The widgets must be bound by then, as none of the pointers is tested here.
void AdManager::SetStartingConditions() {
    const PerReward<RewardIconWidgets>& icons = widgets.MainScreen;
    // The flag alone is not enough: a cooldown at 0 or below has run out even while its flag is
    // still set. With 0 left and the flag true this is false, and the ready icon may show.
    const bool supplyCooling = mm.SupplyBotCooldownLeftAmt >= 1 && mm.SupplyBotCooldownActive;
    const bool boostRunning = mm.BBBotTimeLeftAmt >= 1 && mm.BBBot_Active;
    icons[FreeReward::SupplyBot].Ready->SetActive(MS_IconsOn() && !supplyCooling && BelowDailyLimitSupplyBot());
    icons[FreeReward::BoostBot].Ready->SetActive(MS_IconsOn() && (mm.BBBotTimeLeftAmt < 1 || !mm.BBBot_Active));
    icons[FreeReward::BasicChest].Ready->SetActive(MS_IconsOn() && mm.BasicChestActive);
    icons[FreeReward::RareChest].Ready->SetActive(MS_IconsOn() && mm.RareChestActive);
    // The screen saver's four icons are provisional here, as CheckScreenSaverIcons at the end sets
    // them again with the level conditions added.
    widgets.ScreenSaver[FreeReward::SupplyBot]->SetActive(!supplyCooling && mm.SSM_SupplyBot_On
                                                          && BelowDailyLimitSupplyBot());
    widgets.ScreenSaver[FreeReward::BoostBot]->SetActive(!boostRunning && mm.SSM_BBBot_On);
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest})
        widgets.ScreenSaver[chest]->SetActive(ChestActive(chest) && mm.SSM_Chests_On && BelowDailyLimitChest(chest));
    widgets.Supply.SupplyBotCoolDownOverlay->SetActive(mm.SupplyBotCooldownLeftAmt > 0);
    widgets.Boost.BBBotTimerOverlay->SetActive(mm.BBBotTimeLeftAmt > 0);
    widgets.Supply.SupplyBotDailyLimitOverlay->SetActive(!BelowDailyLimitSupplyBot());

    // Comes before CheckScreenSaverIcons, which reads the flag: cleared later, a bot whose
    // cooldown is over would stay missing from the screen saver. At the day's limit the flag is
    // left for SupplyBotTimerTick to clear once the bot may summon again.
    if (mm.SupplyBotCooldownLeftAmt < 0 && BelowDailyLimitSupplyBot()) mm.SupplyBotCooldownActive = false;
    SetBoosts();

    // Nothing of a reward shows before its level opens it.
    for (const FreeReward reward : {FreeReward::SupplyBot, FreeReward::BoostBot})
        icons[reward].Slot->SetActive(mm.L2UpgAdsPremP);
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest})
        icons[chest].Slot->SetActive(mm.L3AutoExCenChestsP);
    CheckScreenSaverIcons();
}

// This hides and never shows, so it can follow a change of state without bringing a reward back.
// SetStartingConditions and SupplyBotTimerTick are among those that show a ready icon.
void AdManager::CheckCollectibles_MainScreen() {
    const PerReward<RewardIconWidgets>& icons = widgets.MainScreen;
    const bool on = MS_IconsOn();
    if (!on || mm.SupplyBotCooldownActive || !BelowDailyLimitSupplyBot()) icons[FreeReward::SupplyBot].Ready->Hide();
    if (!on || mm.BBBot_Active) icons[FreeReward::BoostBot].Ready->Hide();
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest})
        if (!on || !ChestActive(chest) || !BelowDailyLimitChest(chest)) icons[chest].Ready->Hide();
}

// Swaps a bot's ready icon for its timer by the bot's flag. The day's last summon may start no
// cooldown, and then the supply bot is passed over here; CheckCollectibles_MainScreen, called next
// in SetBonuses_SupplyBotAd, hides its icon by the limit instead.
void AdManager::CheckMSBotIcons() {
    if (!MS_IconsOn()) return;
    const PerReward<RewardIconWidgets>& icons = widgets.MainScreen;
    if (mm.SupplyBotCooldownActive) {
        icons[FreeReward::SupplyBot].Ready->Hide();
        // With the cooldowns hidden nothing is left in the slot: the ready icon is gone and the
        // shadow stays off.
        icons[FreeReward::SupplyBot].Shadow->SetActive(!mm.CooldownsHidden_SupBB);
    }
    if (mm.BBBot_Active) {
        icons[FreeReward::BoostBot].Ready->Hide();
        icons[FreeReward::BoostBot].Shadow->SetActive(!mm.CooldownsHidden_SupBB);
    }
}

void AdManager::CheckCollectibles_SSM() {
    const PerReward<Button*>& icons = widgets.ScreenSaver;
    if (mm.SupplyBotCooldownActive || !mm.SSM_SupplyBot_On || !BelowDailyLimitSupplyBot())
        icons[FreeReward::SupplyBot]->Hide();
    if (mm.BBBot_Active || !mm.SSM_BBBot_On) icons[FreeReward::BoostBot]->Hide();
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest})
        if (!ChestActive(chest) || !mm.SSM_Chests_On || !BelowDailyLimitChest(chest)) icons[chest]->Hide();
}

// The options have changed what the screen saver may show.
void AdManager::CheckScreenSaverIcons() {
    // Unlike CheckCollectibles_SSM this can bring an icon back, so it needs the level conditions:
    // the screen saver's icons have no slot around them that could hide a reward not yet open.
    const PerReward<Button*>& icons = widgets.ScreenSaver;
    const bool bots = mm.L2UpgAdsPremP;
    icons[FreeReward::SupplyBot]->SetActive(bots && mm.SSM_SupplyBot_On && !mm.SupplyBotCooldownActive
                                            && BelowDailyLimitSupplyBot());
    icons[FreeReward::BoostBot]->SetActive(bots && mm.SSM_BBBot_On && !mm.BBBot_Active);
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest})
        icons[chest]->SetActive(mm.L3AutoExCenChestsP && mm.SSM_Chests_On && ChestActive(chest)
                                && BelowDailyLimitChest(chest));
}

// The slot follows the level flag and the shadow follows the argument. As the shadow lies inside
// the slot, asking for the timers before the level opens them still shows nothing.
void AdManager::ShowBotCooldowns(bool shown) {
    for (const FreeReward bot : {FreeReward::SupplyBot, FreeReward::BoostBot}) {
        widgets.MainScreen[bot].Slot->SetActive(mm.L2UpgAdsPremP);
        widgets.MainScreen[bot].Shadow->SetActive(shown);
    }
}

void AdManager::ShowChestCooldowns(bool shown) {
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest}) {
        widgets.MainScreen[chest].Slot->SetActive(mm.L3AutoExCenChestsP);
        widgets.MainScreen[chest].Shadow->SetActive(shown);
    }
}

// The icon fades as it is taken; one that is out of sight is put away at once.
void AdManager::PlayCollection(FreeReward reward) {
    Button& ready = *widgets.MainScreen[reward].Ready;
    if (mm.MN->isOnMainScreenCalc() && ready.IsActive())
        Run(EnableAnimWaitDisableObject(ready, theme::FadeOut, CollectionLength, ready));
    else
        ready.Hide();
    // The screen saver's icon is judged apart from the main screen's, so one may fade while the
    // other is just hidden.
    Button& saver = *widgets.ScreenSaver[reward];
    if (mm.Cam->ScreenSaverOn && saver.IsActive())
        Run(EnableAnimWaitDisableObject(saver, theme::FadeOut, CollectionLength, saver));
    else
        saver.Hide();
}

}  // namespace orvak
