// The chests: a basic one every six minutes and a rare one every twenty, each paying crystals, tokens and a stretch of
// production at once, within the day's limits. A chest that comes is collected in the same second.

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/TimeText.h"
#include "gcorp/Modules.h"
#include "loop/StartGameSetter.h"
#include "particles/ParticleManager.h"
#include "progression/Payouts.h"
#include "records/TutorialHandler.h"
#include "shops/AdManager.h"
#include "shops/CrystalShop.h"
#include "shops/ShopRow.h"
#include "singularity/PerksSingularity.h"
#include "tasks/TimeSkips.h"
#include "ui/MenuNavigator.h"

namespace orvak {

AdManager::Chest AdManager::Tuned(FreeReward chest) const {
    if (chest == FreeReward::BasicChest)
        return {BasicChestDailyLimitCalc(), BasicChestCrystals_Final(), BasicChestTokens_Final(),
                BasicChestTimeJump_Final(), BasicChestCDTimer_Final()};
    return {RareChestDailyLimitCalc(), RareChestCrystals_Final(), RareChestTokens_Final(), RareChestTimeJump_Final(),
            RareChestCDTimer_Final()};
}

int& AdManager::ChestsToday(FreeReward chest) const {
    return chest == FreeReward::BasicChest ? mm.BasicChestsToday : mm.RareChestsToday;
}

int& AdManager::ChestCountdown(FreeReward chest) const {
    return chest == FreeReward::BasicChest ? mm.BasicChestCountdown : mm.RareChestCountdown;
}

bool& AdManager::ChestActive(FreeReward chest) const {
    return chest == FreeReward::BasicChest ? mm.BasicChestActive : mm.RareChestActive;
}

int& AdManager::ChestClicked(FreeReward chest) const {
    return chest == FreeReward::BasicChest ? mm.BasicChestClickedAmt : mm.RareChestClickedAmt;
}

const ChestPanelWidgets& AdManager::PanelOf(FreeReward chest) const {
    return chest == FreeReward::BasicChest ? widgets.BasicChest : widgets.RareChest;
}

// Worked out in single precision, and cut to whole seconds where it is used, as a factor of 0.65 gives 233 s and not
// 234.
float AdManager::BasicChestCDTimer_Final() const {
    return static_cast<float>(mm.PS->ChestCooldownBonus()) * static_cast<float>(tuning.BasicChestInterval);
}

float AdManager::RareChestCDTimer_Final() const {
    return static_cast<float>(mm.PS->ChestCooldownBonus()) * static_cast<float>(tuning.RareChestInterval);
}

// A time that makes no number, or none that a count can hold, gives a chest that never comes.
int AdManager::WholeSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds >= static_cast<float>(std::numeric_limits<int>::max())
        || seconds <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

// The countdown as a time, "5:59", which a bare count of seconds doesn't read as.
std::string AdManager::ChestTimerText(FreeReward chest) const {
    return fmt::format("<size=30>{}</size>\n", CountdownText(Seconds(std::max(ChestCountdown(chest), 0))));
}

double AdManager::TotalChestTokensBonus() const {
    return mm.PU->TKBonus() * mm.Mods->ChestTokensBonus();
}

double AdManager::BasicChestTokens_Final() const {
    return RoundTokens(TotalChestTokensBonus() * tuning.BasicChestTokens);
}

double AdManager::RareChestTokens_Final() const {
    return RoundTokens(TotalChestTokensBonus() * tuning.RareChestTokens);
}

void AdManager::ChestSpawnTick() {
    // The first chest comes with their tutorial.
    if (!mm.hasOpenedExCenMenu && mm.SGS->NotResetting()) mm.TUT->Step1(Tutorial::Chests);

    constexpr FreeReward Chests[] = {FreeReward::BasicChest, FreeReward::RareChest};
    for (const FreeReward chest : Chests) {
        int& countdown = ChestCountdown(chest);
        if (countdown >= 0) --countdown;
        // Chests don't stack: one that is waiting only starts the interval over.
        if (countdown <= 0 && BelowDailyLimitChest(chest)) {
            ChestActive(chest) = true;
            countdown = WholeSeconds(Tuned(chest).Interval);
        }
        if (!BelowDailyLimitChest(chest)) ChestActive(chest) = false;
    }
    for (const FreeReward chest : Chests) {
        if (ChestActive(chest))
            ClickChestPanelRewardButton(chest);
        else
            HideChestButtons(chest);
    }
    for (const FreeReward chest : Chests)
        if (PanelOf(chest).Panel->IsActive()) CheckChestWaiting(chest);
    if (mm.CooldownsHidden_Chests) return;
    for (const FreeReward chest : Chests) {
        widgets.MainScreen[chest].Timer->SetText(BelowDailyLimitChest(chest) ? ChestTimerText(chest) : "MAX");
    }
}

// Only the day's limit refuses it: whoever calls it has a chest.
void AdManager::SetBonuses_Chest(FreeReward chest) {
    if (!BelowDailyLimitChest(chest)) return;
    ++ChestClicked(chest);
    ++ChestsToday(chest);
    ChestActive(chest) = false;
    ChestCountdown(chest) = WholeSeconds(Tuned(chest).Interval);
    AddFinalTokens(mm, Tuned(chest).Tokens);
    AddCrystals(mm, Tuned(chest).Crystals);
    HideChestButtons(chest);
    mm.TimeSkips->TimeSkipBonuses(Seconds(Tuned(chest).TimeJump), false);
    CheckChestDailyLimit(chest);
}

void AdManager::ClickChestPanelRewardButton(FreeReward chest) {
    SetBonuses_Chest(chest);
    PanelOf(chest).Panel->Hide();
}

// A chest's shadow opens its panel while one waits, or to say that the day's are taken.
void AdManager::OpenChestPanel(FreeReward chest) {
    mm.PartMan->CloseParticleQuickChangePanel();
    if (ChestActive(chest) || !BelowDailyLimitChest(chest)) {
        PanelOf(chest).Panel->Show();
        CheckChestPanelTexts();
    }
    CheckChestDailyLimit(chest);
}

// The chest's tile always opens its panel, which is where the chests are told of: while the next counts down, with what
// it will pay and when it comes, and with nothing to collect until then.
void AdManager::OpenChestTile(FreeReward chest) {
    OpenChestPanel(chest);
    const ChestPanelWidgets& panel = PanelOf(chest);
    if (!panel.Panel->IsActive()) {
        panel.Panel->Show();
        CheckChestPanelTexts();
    }
    CheckChestWaiting(chest);
}

void AdManager::CheckChestWaiting(FreeReward chest) {
    const ChestPanelWidgets& panel = PanelOf(chest);
    const bool waiting = !ChestActive(chest) && BelowDailyLimitChest(chest);
    panel.Waiting->SetActive(waiting);
    if (waiting) panel.WaitingTime->SetText(CountdownText(Seconds(std::max(ChestCountdown(chest), 0))));
}

void AdManager::AutoClick_Chest(FreeReward chest) {
    if (!ChestActive(chest)) return;
    ChestActive(chest) = false;
    PanelOf(chest).Panel->Hide();
    PlayCollection(chest);
    SetBonuses_Chest(chest);
}

void AdManager::HideChestButtons(FreeReward chest) {
    widgets.MainScreen[chest].Ready->Hide();
    widgets.ScreenSaver[chest]->Hide();
}

void AdManager::CheckChestDailyLimit(FreeReward chest) {
    const ChestPanelWidgets& panel = PanelOf(chest);
    const bool atLimit = !BelowDailyLimitChest(chest);
    const std::string today = mm.Numbers.NumberToString(ChestsToday(chest));
    const std::string limit = mm.Numbers.NumberToString(Tuned(chest).DailyLimit);
    panel.LimitOverlay->SetActive(atLimit);
    panel.Collect->SetActive(!atLimit);
    panel.LimitText->SetText(fmt::format("{} / {}", today, limit));
    panel.Count->SetText(OverTop(today, limit));
    widgets.MainScreen[chest].Counter->SetText(OverTop(today, limit));
    panel.LimitTime->SetText(TimeToRollover(" : "));
    Label& timer = *widgets.MainScreen[chest].Timer;
    if (mm.CooldownsHidden_Chests)
        timer.SetText({});
    else if (atLimit)
        timer.SetText("MAX");
    else
        timer.SetText(ChestTimerText(chest));
}

void AdManager::CheckChestPanelTexts() {
    const Converter& numbers = mm.Numbers;
    for (const FreeReward chest : {FreeReward::BasicChest, FreeReward::RareChest}) {
        const ChestPanelWidgets& panel = PanelOf(chest);
        const double tokens = Tuned(chest).Tokens;
        panel.Count->SetText(
            OverTop(numbers.NumberToString(ChestsToday(chest)), numbers.NumberToString(Tuned(chest).DailyLimit)));
        panel.Tokens->SetText(chest == FreeReward::BasicChest && tokens == 1
                                  ? numbers.NumberToString(1) + " TOKEN"
                                  : numbers.NumberToString(tokens, TwoDecimalsIfNeeded) + " TOKENS");
        panel.Crystals->SetText(numbers.NumberToString(Tuned(chest).Crystals) + " CRYSTALS");
        panel.TimeJump->SetText(numbers.NumberToString(Tuned(chest).TimeJump) + " SECONDS TIME JUMP");
    }
}

}  // namespace orvak
