#include <chrono>
#include <cmath>
#include <cstdint>

#include "core/Payment.h"
#include "engine/Saturate.h"
#include "infinity/DCUInfinite.h"
#include "particles/BulkBuy.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"

// The quick buy: once a simulation, a share of the Data Cubes spread over the rows in up to ten passes.

namespace orvak {
namespace {

using namespace std::chrono_literals;

// Its factors and thresholds are single-precision numbers, as they have always been: 0.95 is 0.949999988...
BD Single(float value) {
    return static_cast<double>(value);
}

constexpr int MostBuysARow = 9999;  // in one pass
constexpr int MostPasses = 10;

// On the slowest phones a run waits a moment after each section of a pass, and the screen goes on meanwhile.
constexpr Seconds SlowDeviceBreather = 0.02s;
constexpr Seconds ResultShownAfter = 2s;

// The groups in the order a pass visits them, and whether a group's rows are taken from its last: the Ultima tiers
// from the highest, each starting with the amplifier of the tier below; then the buildings and the particles, last
// first, each row in order.
struct QuickBuyVisit {
    int Group;
    bool Backwards;
};
constexpr std::array<QuickBuyVisit, InfinityGroupCount> VisitingOrder = {{
    {26, true},  {25, true},  {24, true},  {23, true},  {22, true},  {21, true},  {20, true},  {19, true},  // US 8 to 1
    {18, false}, {17, false}, {16, false}, {15, false}, {14, false}, {13, false}, {12, false}, {11, false}, {10, false},
    {9, false},  {8, false},  {7, false},  {6, false},  {5, false},  {4, false},  {3, false},  {2, false},  {1, false},
}};

constexpr std::array SectionOrder = {InfinityMenu::US, InfinityMenu::ES, InfinityMenu::PS};

bool Included(const GameState& state, InfinityMenu menu) {
    switch (menu) {
        case InfinityMenu::PS: return state.InfQB_Menu_PS;
        case InfinityMenu::ES: return state.InfQB_Menu_ES;
        case InfinityMenu::US: return state.InfQB_Menu_US;
    }
    return false;
}

// The run counts the Alpha rows whatever is unlocked.
bool VisitedNow(const GameState& state, const InfinityGroup& group) {
    if (group.Menu == InfinityMenu::PS && group.Of == Particle::Alpha) return true;
    return GroupIsOpen(state, group);
}

constexpr std::array<bool GameState::*, QuickBuyUnlockCount> UnlockFlags = {
    &GameState::InfQBPerc01Unlocked, &GameState::InfQBPerc10Unlocked, &GameState::InfQBPerc25Unlocked,
    &GameState::InfQBPerc50Unlocked, &GameState::InfQBMenuESUnlocked, &GameState::InfQBMenuUSUnlocked};

}  // namespace

// The rows a run may visit: the particles' up to the highest unlocked, the buildings' that are open, and the Ultima
// tiers that the player's level has reached.
int DCUInfinite::QuickBuyRowCount(InfinityMenu menu) const {
    int rows = 0;
    int highest = 0;
    for (int group = 1; group <= InfinityGroupCount; ++group) {
        const InfinityGroup& each = InfinityGroups[group];
        if (each.Menu != menu) continue;
        if (menu == InfinityMenu::PS) {
            if (VisitedNow(mm, each)) highest = group;
        } else if (VisitedNow(mm, each)) {
            rows += families.EndOf(group) - families.FirstOf(group);
        }
    }
    if (menu == InfinityMenu::PS && highest > 0) rows = families.EndOf(highest) - 1;
    return rows;
}

void DCUInfinite::InfinityQuickBuy() {
    if (quickBuyRunning) return;
    widgets.QB.InfQBFinishedAnimOverlay->Show();
    Run(InfinityQuickBuyRoutine());
}

Routine DCUInfinite::InfinityQuickBuyRoutine() {
    quickBuyRunning = true;
    if (mm.InfQBPerformed) {
        FinishQuickBuy();
        co_return;
    }
    QuickBuyInProgress = true;
    const int count = mm.BB->BBval;
    MaxToSpend = mm.DC_Amt * BD(mm.CUST->InfQB_MaxPercent()) / 100;
    Menus = 0;
    for (const InfinityMenu menu : {InfinityMenu::PS, InfinityMenu::ES, InfinityMenu::US})
        if (Included(mm, menu)) Menus += QuickBuyRowCount(menu);
    TotalQBSpent = 0;
    // With nothing to spend or nowhere to spend it, the run is used up at once.
    if (Menus > 0 && MaxToSpend > 0) {
        MaxToSpendEach = BD(0.5) * MaxToSpend / Menus;
        bool again = true;
        for (int loops = 1; again && loops <= MostPasses; ++loops) {
            for (const InfinityMenu section : SectionOrder) {
                if (Included(mm, section)) {
                    for (const QuickBuyVisit& visit : VisitingOrder) {
                        const InfinityGroup& group = InfinityGroups[visit.Group];
                        if (group.Menu != section || !VisitedNow(mm, group) || !(MaxToSpend > TotalQBSpent)) continue;
                        const int first = families.FirstOf(visit.Group), end = families.EndOf(visit.Group);
                        if (visit.Backwards) {
                            for (int row = end - 1; row >= first; --row) VisitRow(row, count);
                        } else {
                            for (int row = first; row < end; ++row) VisitRow(row, count);
                        }
                    }
                }
                if (mm.DeviceIsPixel6orMotoG) co_await Wait(SlowDeviceBreather);
            }

            // The allowance grows the less of the budget has been counted so far.
            const BD share = TotalQBSpent / MaxToSpend;
            if (!(share < Single(0.95f))) {
                again = false;
            } else {
                if (share <= Single(0.25f))
                    MaxToSpendEach *= Single(1.2f);
                else if (share <= Single(0.5f))
                    MaxToSpendEach *= Single(1.1f);
                MaxToSpendEach *= Single(1.02f);
                if (loops >= 5) MaxToSpendEach *= Single(1.05f);
                if (loops >= 9) MaxToSpendEach *= Single(1.05f);
                if (MaxToSpendEach >= MaxToSpend) again = false;
            }
            if (mm.DeviceIsPixel6orMotoG) co_await Wait(SlowDeviceBreather);
        }
    }
    FinishQuickBuy();
}

// One row in one pass. Its purchases go on while the row's counted spending and the next price stay below the
// allowance. A price that can't be paid is counted all the same and leaves the level, and so the price, as it was;
// one that can is the next of a geometric series. So each stretch is worked out at once, and then bought or counted
// in one go, and 9,999 purchases cost a few powers.
void DCUInfinite::VisitRow(int row, int count) {
    SpentHere = 0;
    int buys = 0;
    while (buys < MostBuysARow && MaxToSpendEach > SpentHere) {
        const BD price = Price(row, count);
        if (!(MaxToSpendEach > price)) break;
        const int left = MostBuysARow - buys;

        if (!(mm.DC_Amt >= price)) {
            // Unpaid from here on: only the count grows, until it reaches the allowance.
            const BD needed = (MaxToSpendEach - SpentHere) / price;
            int times = left;
            if (needed < left) {
                times = std::max(1, Saturate<int>(std::ceil(needed.ToDouble())));
                while (times > 1 && !(MaxToSpendEach > SpentHere + price * (times - 1))) --times;
                while (times < left && MaxToSpendEach > SpentHere + price * times) ++times;
            }
            SpentHere += price * times;
            break;
        }
        if (price == BD::Zero) {
            // Free levels, one purchase at a time, until the price is no longer nothing.
            LevelUp(row, count);
            ++buys;
            continue;
        }

        // Paid: purchase j of the stretch costs price × ratio^j, and the first j of them cost sum(j).
        const BD ratio = Pow(BD(CurveFor(InfinityRows[row]).Multiplier), count);
        const auto sum = [&](int j) { return price * (Pow(ratio, j) - 1) / (ratio - 1); };
        const BD cubes = mm.DC_Amt;
        const auto goesOn = [&](int j) {
            const BD before = sum(j);
            return MaxToSpendEach > SpentHere + before && MaxToSpendEach > price * Pow(ratio, j) && cubes >= sum(j + 1);
        };
        // A first guess from the logarithms, then set right by the rule itself.
        const double step = Log10(ratio);
        const auto firstPast = [&](BD limit) {
            const double at = std::ceil(Log10(limit) / step);
            return std::isfinite(at) ? std::clamp(at, 0.0, static_cast<double>(left)) : static_cast<double>(left);
        };
        double guess = left;
        guess = std::min(guess, firstPast(MaxToSpendEach / price));
        guess = std::min(guess, firstPast(1 + (MaxToSpendEach - SpentHere) * (ratio - 1) / price));
        guess = std::min(guess, firstPast(1 + cubes * (ratio - 1) / price) - 1);
        int stretch = std::max(0, static_cast<int>(guess));
        while (stretch > 0 && !goesOn(stretch - 1)) --stretch;
        while (stretch < left && goesOn(stretch)) ++stretch;
        if (stretch == 0) break;  // rounding aside, the first purchase is always paid

        const BD paid = sum(stretch);
        const auto levels = static_cast<std::int64_t>(stretch) * count;
        int& level = LevelOf(mm, InfinityRows[row]);
        (void)Pay({.Currency = &mm.DC_Amt, .Price = paid},
                  [&level, levels] { level = Saturate<int>(std::max<std::int64_t>(level, 0) + levels); });
        SpentHere += paid;
        buys += stretch;
    }
    TotalQBSpent += SpentHere;
}

void DCUInfinite::FinishQuickBuy() {
    QuickBuyInProgress = false;
    UpdateAllDCUI_Batcher(false);
    mm.InfQBPerformed = true;
    quickBuyRunning = false;
    quickBuyResultDue = true;
    quickBuyFinish.Stop();
    quickBuyFinish = Run(DelayQuickBuyFinish());
    UpdateInfQB();
}

// The running animation plays on for a moment after the last pass, and then the result shows.
Routine DCUInfinite::DelayQuickBuyFinish() {
    co_await Wait(ResultShownAfter);
    quickBuyResultDue = false;
    CheckInfQuickBuyStatus();
}

// The panel.

void DCUInfinite::OpenInfQBButton() {
    widgets.QB.QuickBuyMenu->Show();
    UpdateInfQB();
}

void DCUInfinite::UpdateInfQB() {
    if (!widgets.QB.QuickBuyMenu->IsVisible()) return;
    for (int unlock = 0; unlock < QuickBuyUnlockCount; ++unlock) {
        widgets.QB.Covers[unlock]->SetActive(!QuickBuyUnlocked(unlock));
        widgets.QB.Locks[unlock]->SetActive(!QuickBuyUnlocked(unlock));
    }
    mm.Lines->Refresh(Tints::Infinity);
    CheckInfQuickBuyStatus();
    widgets.QB.InfQBMultiText->SetText("x" + mm.Numbers.NumberToString(mm.BB->BBval));
    ShowQuickBuyOptions();
}

void DCUInfinite::ShowQuickBuyOptions() {
    widgets.QB.Budget->Select(GroupOf(Option::InfQBMax).Chosen(mm));
    widgets.QB.Menus[0]->SetOn(mm.InfQB_Menu_PS);
    widgets.QB.Menus[1]->SetOn(mm.InfQB_Menu_ES);
    widgets.QB.Menus[2]->SetOn(mm.InfQB_Menu_US);
}

void DCUInfinite::CheckInfQuickBuyStatus() {
    if (quickBuyResultDue) return;
    widgets.QB.InfQBFinishedOverlay->SetActive(mm.InfQBPerformed);
    TintReached(*widgets.InfQBButtonImage, !mm.InfQBPerformed, theme::QuickBuyTints);
    if (!quickBuyRunning) widgets.QB.InfQBFinishedAnimOverlay->Hide();
}

BD DCUInfinite::QuickBuyUnlockCost(int unlock) const {
    if (unlock < 0 || unlock >= QuickBuyUnlockCount) return BD::PositiveInfinity;
    return tuning.QuickBuyUnlockCosts[unlock];
}

bool DCUInfinite::QuickBuyUnlocked(int unlock) const {
    if (unlock < 0 || unlock >= QuickBuyUnlockCount) return false;
    return mm.*UnlockFlags[unlock];
}

void DCUInfinite::UnlockQuickBuy(int unlock) {
    if (unlock < 0 || unlock >= QuickBuyUnlockCount) return;
    const bool bought =
        Pay({.Currency = &mm.DC_Amt, .Price = QuickBuyUnlockCost(unlock), .Allowed = !QuickBuyUnlocked(unlock)},
            [this, unlock] { mm.*UnlockFlags[unlock] = true; });
    if (!bought) return;
    UpdateAllDCUI_Batcher(false);
    UpdateInfQB();
}

}  // namespace orvak
