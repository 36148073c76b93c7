#include "automation/HoldToBuy.h"

#include "core/MM.h"
#include "core/MaxBuyCircle.h"
#include "engine/Scene.h"
#include "facilities/Egetuarium.h"
#include "kit/Basics.h"
#include "particles/BulkBuy.h"
#include "ui/BuyLine.h"

namespace orvak {
namespace {

constexpr int BuyAmounts[] = {1000, 500, 250, 100, 75, 50, 25, 20, 15, 10, 8, 6, 4, 3, 2, 1};

// In hundredths of a second, like the option.
constexpr int ShortestDelay = 20;
constexpr int DefaultDelay = 50;

// Before a line that repeats its bulk amount starts to.
constexpr Seconds RepeatDelay = 1s;

// Frame lengths are summed in floating point: a delay of whole frames must still end on its last one.
constexpr Seconds Slack = 10ns;

}  // namespace

View HoldIndicator(HoldToBuyWidgets& widgets) {
    const View pill = Box(OutlinedSurface(theme::Raised, theme::Round),
                          {Icon("fast_forward", theme::Accent).Playing(theme::Pulse), Strong("Hold to keep buying")})
                          .Named("hold")
                          .Arranged(Flow::Row)
                          .Padding(theme::Inset, theme::Gap)
                          .Gap(theme::Gap)
                          .At({0.5f, 0.3f});
    pill.As().SetInteractable(false);
    // High on the screen: the held button is lower down, and so is the sell button on a tall phone.
    return Free({pill.Playing(theme::FadeInLate).Hidden().Bind(widgets.HoldToBuyAnimation)});
}

Seconds HoldToBuy::holdToBuyDelay() const {
    return 10ms * (mm.holdToBuyDelay < ShortestDelay ? DefaultDelay : mm.holdToBuyDelay);
}

void HoldToBuy::StartHoldToBuy(const BuyLine& line) {
    endingClicks.erase(&line);
    holds[&line].Stop();
    holds[&line] = Run(DynamicHoldToBuy(line));
}

void HoldToBuy::StopHoldToBuy(const BuyLine& line) {
    if (const auto hold = holds.find(&line); hold != holds.end()) {
        hold->second.Stop();
        holds.erase(hold);
    }
    widgets.HoldToBuyAnimation->Hide();
}

bool HoldToBuy::TakeEndingClick(const BuyLine& line) {
    return endingClicks.erase(&line) > 0;
}

void HoldToBuy::StopAllHolds() {
    for (auto& [line, hold] : holds) hold.Stop();
    holds.clear();
    widgets.HoldToBuyAnimation->Hide();
    mm.MBC->StopMaxBuy();
}

void HoldToBuy::StartAPDCHoldBuy(bool apButton) {
    if (std::exchange(isHoldingTrade, true)) return;
    tradeHoldBought = false;
    Run(HoldBuyAPDC(apButton, ++tradeHolds));
}

void HoldToBuy::StopAPDCHoldBuy() {
    isHoldingTrade = false;
    widgets.HoldToBuyAnimation->Hide();
}

Routine HoldToBuy::HoldBuyAPDC(bool apButton, int hold) {
    widgets.HoldToBuyAnimation->Show();
    co_await Wait(holdToBuyDelay() + 1s);
    // Released in the meantime, and perhaps pressed again, which is a hold of its own.
    if (hold != tradeHolds) co_return;
    Egetuarium& market = *mm.Ege;
    if (isHoldingTrade && !market.FastBuyOn) {
        tradeHoldBought = true;
        if (mm.FBTradesBool && mm.EgeFBRatioBuyMaxOn && mm.EgeDCTradesPAT)
            market.BuyMaxBothTrades();
        else if (apButton || !mm.EgeDCTradesPAT)
            market.BuyMaxTrades(Trade::AP);
        else
            market.BuyMaxTrades(Trade::DC);
    }
    // Held on, it buys nothing more; the release lets a new press begin.
    widgets.HoldToBuyAnimation->Hide();
}

Routine HoldToBuy::DynamicHoldToBuy(const BuyLine& line) {
    if (!line.ShowsHoldAtRepeat) widgets.HoldToBuyAnimation->Show();
    if (line.BuysOnPress) {
        endingClicks.insert(&line);
        line.Buy(mm.BB->BBval);
    }
    if (line.RepeatsBulk) {
        co_await Wait(RepeatDelay);
        endingClicks.insert(&line);
        widgets.HoldToBuyAnimation->Show();
        while (line.CanAfford(mm.BB->BBval)) {
            line.Buy(mm.BB->BBval);
            co_await NextFrame();
        }
    } else {
        // Read again at every frame: an option changed meanwhile holds at once.
        const Seconds pressed = scene.Now();
        while (scene.Now() - pressed + Slack < holdToBuyDelay()) co_await NextFrame();
        for (const int amount : BuyAmounts) {
            while (line.CanAffordHeld(amount)) {
                line.BuyHeld(amount);
                co_await NextFrame();
            }
        }
    }
    // The currency ran short or the line was maxed.
    holds.erase(&line);
    if (holds.empty()) widgets.HoldToBuyAnimation->Hide();
}

}  // namespace orvak
