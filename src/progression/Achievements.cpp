/*
 * Runs the achievements menu: it takes claims, pays for them and keeps the rows and notification
 * dots up to date. A press on a row's button goes to Claim, which checks the goal, records the
 * claim, pays and then calls Refresh. Refresh is the one way to redraw; it always renews the dots,
 * but touches the panel only while that is open. What is claimed lives in MM, and the widgets only
 * mirror it.
 */
#include "progression/Achievements.h"

#include <fmt/format.h>

#include "core/ProgressFill.h"
#include "engine/Saturate.h"
#include "progression/Payouts.h"
#include "shops/CrystalShop.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"

namespace orvak {

Achievements::Achievements(MM& mm, const AchievementWidgets& widgets) : Manager(mm), widgets(widgets) {
    // The lambda keeps a pointer to the achievement, not a copy, so what Shows points to must
    // outlive the button.
    for (const AchievementRow& row : widgets.Rows) row.Card.Buy->OnClick += [this, goal = row.Shows] { Claim(*goal); };
    widgets.Tiers->OnChosen += [this](std::size_t) { Refresh(); };
}

void Achievements::Start() {
    // It captures only this, so it can safely run long after Start has returned.
    const auto opened = [this] {
        widgets.Tiers->Select(0);
        Refresh();
    };
    mm.MN->Attach(Menu::Achievements, {.Widgets = widgets.Panel, .Opened = opened});
    CheckEverything();
}

void Achievements::Claim(const Achievement& achievement) {
    // Tested again at the press, so a button that was drawn earlier can't pay for a goal that no
    // longer holds. One press pays one claim, even when the quantity already meets several goals.
    if (!achievement.IsMet(mm)) return;
    if (achievement.IsOneTime()) {
        mm.*achievement.Claimed = true;
    } else {
        // This also moves the row on to its next goal, which the Refresh at the end then shows.
        ++achievement.Counter(mm);
    }

    const TierReward& reward = TierRewards[achievement.Tier];
    AddCrystals(mm, reward.Crystals);
    AddTaskTickets(mm, reward.TaskTickets);
    AddTokens(mm, reward.Tokens);
    // The sum is made in 64 bits, so that near the top of an int it is clamped instead of
    // overflowing.
    mm.AchievementTrophies = Saturate<int>(std::int64_t{mm.AchievementTrophies} + reward.Trophies);
    Refresh();
}

int Achievements::TotalLevelsClaimed(int tier) const {
    // The flag counts as one claim, and only towards tier 3.
    std::int64_t claims = tier == 3 && mm.ACHUnlockColossus;  // it has no row, but an old save may hold it
    for (const Achievement& achievement : AchievementTable()) {
        if (achievement.Tier == tier) claims += achievement.Claims(mm);
    }
    return Saturate<int>(claims);
}

void Achievements::FAQCrystalClick() {
    constexpr int MostClicks = 250;
    // Taking the minimum before adding one avoids overflow and brings a higher saved count back to
    // 250.
    mm.FAQCrystalClicks = std::min(mm.FAQCrystalClicks, MostClicks - 1) + 1;
}

void Achievements::CheckAchievementNotificationDots() {
    // One pass serves all the dots: a tier's flag, once raised, stays up whatever its later rows
    // say.
    PerTier<bool> waiting;
    for (const Achievement& achievement : AchievementTable())
        waiting[achievement.Tier] |= achievement.Available(mm) && achievement.IsMet(mm);

    for (const int tier : {1, 2, 3}) widgets.NotificationDot[tier]->SetActive(waiting[tier]);
    widgets.MainNotificationDot->SetActive(waiting != PerTier<bool>{});
}

void Achievements::Refresh() {
    // This comes before the return because the main dot has to be right while the menu is closed.
    CheckAchievementNotificationDots();
    if (!mm.MN->IsOpen(Menu::Achievements)) return;

    // Segments count from 0 and tiers from 1.
    const int tier = static_cast<int>(widgets.Tiers->Selected()) + 1;
    SetCurrencyAndRewardTexts(tier);
    for (const AchievementRow& row : widgets.Rows) {
        if (row.Shows->Tier == tier) ShowRow(row);
    }
}

void Achievements::SetCurrencyAndRewardTexts(int tier) {
    widgets.CrystalsText->SetText(mm.Numbers.NumberToString(mm.Premium));
    widgets.TaskTicketsText->SetText(mm.Numbers.NumberToString(mm.TaskTickets));
    widgets.TokensText->SetText(mm.Numbers.NumberToString(mm.Tokens, TwoDecimals));
    widgets.AchievementPointsText->SetText(mm.Numbers.NumberToString(mm.AchievementTrophies));

    const TierReward& reward = TierRewards[tier];
    // Amounts are doubles because the token bonus can make them fractional: 5 tokens at a bonus of
    // 1.5 show as +7.5.
    const auto gain = [this](const Motif& currency, double amount) {
        return InlineIcon(currency) + " +" + mm.Numbers.NumberToString(amount, TwoDecimalsIfNeeded);
    };
    widgets.RewardText->SetText(fmt::format(
        "{}   {}   {}   {}", gain(theme::Crystals, reward.Crystals), gain(theme::TaskTickets, reward.TaskTickets),
        gain(theme::Tokens, mm.PU->TKBonus() * reward.Tokens), gain(theme::Trophies, reward.Trophies)));
}

void Achievements::ShowRow(const AchievementRow& row) {
    const Achievement& achievement = *row.Shows;
    const bool maxed = achievement.IsMaxed(mm);
    const bool met = achievement.Available(mm) && achievement.IsMet(mm);
    row.Box->SetActive(achievement.Listed(mm));
    TintReached(*row.Card.Buy, met);

    // A facility's row, once claimed, keeps its button in the claimed colour under its checkmark; a press does nothing.
    if (achievement.IsOneTime()) {
        row.Card.SetOwned(false);
        row.Checkmark->SetActive(met || maxed);
        row.Card.Buy->SetColor(maxed ? White : theme::Trophies.Accent);
        // This has to follow TintReached above, which would otherwise leave a claimed row with the
        // tint of an unmet goal.
        if (maxed) row.Card.Buy->SetTint(theme::AchievementClaimed);
        row.Card.Buy->SetInteractable(!maxed);
        row.Card.Title->SetText(achievement.Goal);
        row.Card.Description->SetText(maxed ? "MAXED" : met ? "COLLECT ACHIEVEMENT" : "Not unlocked yet");
        row.Card.Buy->SetCaption(maxed ? "Claimed" : met ? "Claim" : "Not yet");
        return;
    }
    row.Card.SetOwned(maxed);
    row.Checkmark->SetActive(met);

    // A maxed row goes on showing its last goal.
    const BD goal = achievement.Requirement(std::min(achievement.Claims(mm), achievement.MaxClaims - 1));
    const BD quantity = achievement.Quantity(mm);
    const auto text = [this](BD value, int decimals) {
        return mm.Numbers.NumberToString(value, {.DecimalPlaces = decimals});
    };
    // The format string is the row's own data, so fmt can't check it while compiling; a malformed
    // brace in a goal would throw here.
    row.Card.Title->SetText(fmt::format(fmt::runtime(achievement.Goal), text(goal, 0)));
    row.Card.Description->SetText(maxed ? "MAXED"
                                        : text(quantity, achievement.QuantityDecimals) + " / "
                                              + text(goal, achievement.RequirementDecimals));
    // A maxed row is filled outright, since its quantity may since have dropped below the last
    // goal, as cash in a Simulation can.
    row.Progress->SetFill(maxed ? 1 : FillProgressBar(quantity, goal));
    // How far the goal is, the row says in its figures; the button only whether it can be claimed, by its tint.
    row.Card.Buy->SetCaption("Claim");
}

}  // namespace orvak
