#include "shops/DailyRewards.h"

#include <cmath>

#include <fmt/format.h>

#include "loop/OfflineIncome.h"
#include "progression/Payouts.h"
#include "save/SaveSystem.h"
#include "shops/CrystalShop.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum DailyRewards::Gift;

Color ColourOf(DailyRewards::Gift kind) {
    switch (kind) {
        case Tokens: return theme::GiftTokenDay;
        case Crystals: return theme::GiftCrystalDay;
        case TaskTickets: return theme::GiftTicketDay;
    }
    return theme::GiftUnclaimable;
}

}  // namespace

const Numbered<DailyRewards::Day, 1, 16> DailyRewards::Days{{
    {Tokens, 1},
    {Crystals, 1},
    {Tokens, 2},
    {TaskTickets, 1},
    {Tokens, 2},
    {Crystals, 2},
    {Tokens, 3},
    {TaskTickets, 2},
    {Tokens, 3},
    {Crystals, 3},
    {Tokens, 4},
    {TaskTickets, 3},
    {Tokens, 4},
    {Crystals, 4},
    {Tokens, 5},
    {Crystals, 5},
}};

DailyRewards::DailyRewards(MM& mm, const DailyRewardWidgets& widgets, const DailyRewardTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning), dayClock(mm.State(), DayHooks()) {
    for (int day = 1; day <= 16; ++day) widgets.Days[day].Tile->OnClick += [this, day] { ClaimDailyReward(day); };
    widgets.PermanentBonusesButton->OnClick += [this] { ClaimPermanentDailyRewards(); };
}

void DailyRewards::Start() {
    mm.MN->Attach(Menu::DailyRewards, {.Widgets = widgets.Menu, .Opened = [this] { OpenDailyRewardsMenuBatcher(); }});
    CheckEverything();
}

bool DailyRewards::IsOpen() const {
    return mm.MN->IsOpen(Menu::DailyRewards);
}

double DailyRewards::GiftTokens(int tier) const {
    return RoundTokens(mm.PU->TKBonus() * tuning.Tokens[tier]);
}

namespace {

// A double, as it always was, while one holds it: past some 71,000 days claimed it would be infinite, and so would all
// it multiplies.
BD Compounded(double base, int days) {
    const double bonus = std::pow(base, days);
    return std::isfinite(bonus) ? BD(bonus) : Pow(BD(base), days);
}

}  // namespace

BD DailyRewards::DailyCashBonus() const {
    return Compounded(1 + tuning.DailyCashBonusBase, mm.DaysClaimed);
}

BD DailyRewards::DailyDCBonus() const {
    return Compounded(1 + tuning.DailyDCBonusBase, mm.DaysClaimed);
}

// Gifts need not be claimed in order: any unclaimed one up to the cycle's day waits until the cycle starts again.
void DailyRewards::ClaimDailyReward(int day) {
    if (!dayClock.ClaimGift(day)) return;
    const auto [kind, tier] = Days[day];
    if (kind == Tokens) AddFinalTokens(mm, GiftTokens(tier));
    if (kind == Crystals) AddCrystals(mm, tuning.Crystals[tier]);
    if (kind == TaskTickets) AddTaskTickets(mm, tuning.TaskTickets[tier]);
    ClaimRewardsBatcher();
    if (day == 16) mm.ACHDailies = true;
}

void DailyRewards::ClaimRewardsBatcher() {
    widgets.MainNotificationDot->Hide();
    ++mm.DailyRewardsClaimed;
    AllRewardChecks(true, false);
}

// Claiming is what keeps the cycle going: the rollover moves it on only if this was claimed since the last one.
void DailyRewards::ClaimPermanentDailyRewards() {
    if (!dayClock.ClaimBonus()) return;
    widgets.MainNotificationDot->Hide();
    ++mm.DaysClaimed;
    ++mm.DaysClaimedAllTime;
    if (!mm.ACH100Dailies && mm.DaysClaimed >= 100) mm.ACH100Dailies = true;
    AllRewardChecks(true, false);
}

void DailyRewards::AllRewardChecks(bool rewardClaimed, bool force) {
    if (force || IsOpen()) {
        widgets.PermanentBonusesOverlay->SetActive(!mm.DailyPermanentRewardsReady);
        // It breathes rather than pulses: it fills its column, and what grows past it is cut at the list's edge.
        widgets.PermanentBonusesButton->Play(mm.DailyPermanentRewardsReady ? &theme::Breathe : nullptr);
        widgets.PermanentBonusDaysText->SetText(mm.Numbers.NumberToString(mm.DaysClaimed));
        CheckDailyGiftsOverlays();
        DailyRewardText();
    }
    widgets.MainNotificationDot->SetActive(mm.DailyPermanentRewardsReady);
    CheckDailyGiftsNotificationDot();
    if (rewardClaimed) (void)mm.SS->SaveGame(false);
}

void DailyRewards::CheckDailyGiftsOverlays() {
    for (int day = 1; day <= 16; ++day) {
        const GiftTileWidgets& tile = widgets.Days[day];
        const bool claimed = mm.DailyGiftClaimed[day];
        tile.Overlay->SetActive(claimed);
        const bool claimable = !claimed && mm.DailyGiftCycleCount >= day;
        tile.Tile->SetTint(claimable ? ColourOf(Days[day].Kind) : theme::GiftUnclaimable);
        tile.Icon->SetTint(claimable ? White : theme::GiftUnclaimable);
    }
}

// It only ever shows the dot: a claim hides it first, and this brings it back while a gift still waits.
void DailyRewards::CheckDailyGiftsNotificationDot() {
    if (widgets.MainNotificationDot->IsActive()) return;
    for (int day = 1; day <= 16; ++day) {
        if (!mm.DailyGiftClaimed[day] && mm.DailyGiftCycleCount >= day) return widgets.MainNotificationDot->Show();
    }
}

// Each gift says what it pays.
void DailyRewards::DailyRewardText() {
    const Converter& numbers = mm.Numbers;
    for (int day = 1; day <= 16; ++day) {
        const auto [kind, tier] = Days[day];
        std::string amount;
        if (kind == Tokens) amount = numbers.NumberToString(GiftTokens(tier), TwoDecimalsIfNeeded);
        if (kind == Crystals) amount = numbers.NumberToString(tuning.Crystals[tier]);
        if (kind == TaskTickets) amount = numbers.NumberToString(tuning.TaskTickets[tier]);
        widgets.Days[day].Amount->SetText("+" + amount);
    }
    widgets.CashTotalBonusText->SetText("x" + numbers.NumberToString(DailyCashBonus(), {.DecimalPlaces = 3}));
    widgets.DCTotalBonusText->SetText("x" + numbers.NumberToString(DailyDCBonus(), {.DecimalPlaces = 3}));
}

// The span's whole days aren't shown: 25 h 3 min reads 1h : 3m, its colon spaced in small type. The spaces don't
// break, so that a narrow window never parts the hours from the minutes.
void DailyRewards::SetDailyResetTimeText(bool force) {
    if (!force && !IsOpen()) return;
    auto span = std::chrono::duration_cast<std::chrono::minutes>(mm.DailyResetTime - mm.OI->DaysNow());
    for (int added = 0; span < 0min && added < 100; ++added) span += std::chrono::days(1);
    const std::string time = span >= 1min ? fmt::format("{}h<size=35>\u00A0</size>:<size=35>\u00A0</size>{}m",
                                                        span.count() / 60 % 24, span.count() % 60)
                                          : "<1m";
    widgets.CurrentDayAndCooldownText->SetText(
        fmt::format("<size=50>CURRENT DAY:</size> <color=#FF6F00FF>{}</color><size=45> of </size>"
                    "<color=#FF6F00FF>16</color>. <size=50>NEXT DAILY:</size> <color=#FF6F00FF><b><size=65>{}"
                    "</size></b></color>",
                    mm.DailyGiftCycleCount, time));
    DailyRewardText();
}

}  // namespace orvak
