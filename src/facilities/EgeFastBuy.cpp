#include <algorithm>
#include <tuple>

#include "core/MM.h"
#include "core/MaxBuyCircle.h"
#include "facilities/Egetuarium.h"
#include "kit/Buttons.h"
#include "particles/BulkBuy.h"
#include "singularity/PerksSingularity.h"

// The Egetuarium's fast buy: every frame, passes that buy each open line's bulk amount as often as it pays and trade in
// batches. A pass repeats its purchases FBBeastVal times; where a run of them is all paid for alike it is worked out
// at once, and a frame that would still take too long leaves the rest of its repetitions and passes to the next, so
// that what is bought, and in which order, is the same as one at a time.

namespace orvak {
namespace {

constexpr int PassesABatch = 100;

// What a frame may do before it waits: a purchase made one at a time counts 1, a run worked out at once a few.
constexpr int FrameWork = 6'000;
constexpr int RunWork = 24;

constexpr Seconds FinishDelay = 0.02s;

}  // namespace

double ChosenRatio(const MM& mm) {
    if (mm.FBRatio2_1Bool) return 2;
    if (mm.FBRatio3_2Bool) return 1.5;
    if (mm.FBRatio4_3Bool) return 4.0 / 3;
    if (mm.FBRatio1_2Bool) return 0.5;
    if (mm.FBRatio2_3Bool) return 2.0 / 3;
    if (mm.FBRatio3_4Bool) return 0.75;
    return 1;
}

int Egetuarium::FastBuyMultiplier(int singularityEvents) {
    return std::max(singularityEvents % 20 - 9, 1) * std::max(singularityEvents % 60 - 29, 1);
}

void Egetuarium::StartAutoEgeRoutine() {
    // The click that ends a long press, which opened the options, starts nothing; nor does one while a run goes on.
    if (mm.MBC->FB.IsPastDelay() || running) return;
    FastBuyOn = true;
    running = true;
    Run(FastBuyRoutine());
}

void Egetuarium::StopAutoEgeRoutine() {
    FastBuyOn = false;
}

bool Egetuarium::FrameIsFull() const {
    return frameWork >= FrameWork;
}

Routine Egetuarium::FastBuyRoutine() {
    FBBeastVal = 1000;
    FBTradeMulti = FastBuyMultiplier(mm.PS->SENumber()) * FBBeastVal;
    artOn = {};
    artOn[Particle::Alpha] = true;
    artOn[Particle::Beta] = mm.Unlocked[Particle::Beta];
    artOn[Particle::Ceti] = mm.Unlocked[Particle::Ceti];
    artOn[Particle::Delta] = mm.Unlocked[Particle::Delta] && mm.Perk_L[1];
    apOn = dcOn = true;
    tradesLeft = 0;
    widgets.FastBuy->Hide();
    widgets.FastBuyStop->Show();
    widgets.FastBuyRunning->Show();

    bool lastBatch = false;
    while (!lastBatch) {
        if (!FastBuyOn) {
            co_await Wait(FinishDelay);
            break;
        }
        if (!FastBuyCanStillBuy()) {
            // One more batch, whose trades are still made.
            FastBuyOn = false;
            co_await NextFrame();
            lastBatch = true;
        }
        frameWork = 0;
        // A pass that the frame's work cut short goes on in the next frame, where it stopped.
        for (int pass = 0; pass < PassesABatch;) {
            if (FrameIsFull()) {
                running = false;
                EgeGeneralUpgBatcher(false, true);
                running = true;
                co_await NextFrame();
                frameWork = 0;
            }
            if (tradesLeft > 0)
                MakePassTrades();
            else
                EgeFastBuyFunction();
            if (tradesLeft == 0) ++pass;
        }
        const bool nothingLeft = std::ranges::all_of(
            ArtifactLineParticles, [this](Particle particle) { return mm.Amt[particle] < EGE_ART(particle, 1); });
        if (nothingLeft && mm.Art_Amt < BD(EGE_TRADE(Trade::AP, 1)) && mm.Art_Amt < BD(EGE_TRADE(Trade::DC, 1))) {
            FastBuyOn = false;
            widgets.FastBuyStop->Hide();
        }
        running = false;
        EgeGeneralUpgBatcher(false, true);
        running = true;
        co_await NextFrame();
    }
    running = false;
    textsDue = false;
    widgets.FastBuy->Show();
    widgets.FastBuyStop->Hide();
    widgets.FastBuyRunning->Hide();
    EgeGeneralUpgBatcher(false, true);
    if (mm.DeviceIsPixel6orMotoG) co_await Wait(FinishDelay);
    EgeGeneralUpgBatcher(false, false);
}

bool Egetuarium::FastBuyCanStillBuy() const {
    return std::ranges::any_of(artOn, [](bool on) { return on; }) || apOn || dcOn;
}

void Egetuarium::EgeFastBuyFunction() {
    FBTrade_BBval = FBTradeMulti * mm.BB->BBval;
    if (FBTradeMulti == 1 && mm.FBBeastBool) FastBuyOn = false;
    for (const Particle particle : ArtifactLineParticles)
        if (artOn[particle]) FB_Art(particle, FBBeastVal);
    tradesLeft = FBBeastVal;
    MakePassTrades();
}

// The pass's repetitions of its trades, until they are all made or the frame is full.
void Egetuarium::MakePassTrades() {
    const int count = FBTrade_BBval;
    // A repetition that changed nothing leaves the rest of them nothing to change.
    const auto oneByOne = [&](const auto& repetition) {
        while (tradesLeft > 0 && !FrameIsFull()) {
            const auto before = std::tuple(mm.EgeAPTradesLevel, mm.EgeDCTradesLevel, FBTradeMulti, apOn, dcOn);
            repetition();
            --tradesLeft;
            ++frameWork;
            if (before == std::tuple(mm.EgeAPTradesLevel, mm.EgeDCTradesLevel, FBTradeMulti, apOn, dcOn))
                tradesLeft = 0;
        }
    };
    if (mm.EgeFBRatioBuyMaxOn) {
        oneByOne([&] {
            ArtRatio = mm.EgeDCTradesLevel > 0 ? (mm.EgeAPTradesLevel / mm.EgeDCTradesLevel).ToDouble() : 999.9;
            FBRatio = mm.FBRatio2_1Bool ? 2 : mm.FBRatio3_2Bool ? 1.5 : mm.FBRatio4_3Bool ? 4.0 / 3 : 1;
            if (ArtRatio <= FBRatio) FB_Trade(Trade::AP);
            if (ArtRatio >= FBRatio) FB_Trade(Trade::DC);
            if (BD(EGE_TRADE(Trade::AP, count)) + BD(EGE_TRADE(Trade::DC, count)) > mm.Art_Amt / 10)
                FBTradeMulti = std::max(FBTradeMulti / 2, 1);
        });
    } else {
        // While both trades are paid for and leave ten times their price, repetitions differ only in their prices,
        // which rise by a step: a run of them is a sum in closed form.
        const BD step = BD(SiEgeTradesCostMulti()) * count * count;
        const BD apFirst(EGE_TRADE(Trade::AP, count)), dcFirst(EGE_TRADE(Trade::DC, count));
        const auto clear = [&](int reps) {
            // Whether the last of `reps` repetitions still leaves ten times the price of each trade.
            if (reps == 0) return true;
            const BD last = BD(reps - 1);
            const BD spentBefore = (apFirst + dcFirst) * last + step * last * (last - 1);
            const BD ap = apFirst + step * last, dc = dcFirst + step * last;
            const BD left = mm.Art_Amt - spentBefore;
            return left - ap >= ap * 10 && left - ap - dc >= dc * 10;
        };
        int lo = 0, hi = tradesLeft;
        if (clear(hi)) {
            lo = hi;
        } else {
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                (clear(mid) ? lo : hi) = mid;
            }
        }
        if (lo > 0) {
            const BD reps(lo);
            mm.Art_Amt -= (apFirst + dcFirst) * reps + step * reps * (reps - 1);
            mm.EgeAPTradesLevel += reps * count;
            mm.EgeDCTradesLevel += reps * count;
            tradesLeft -= lo;
            frameWork += RunWork;
        }
        oneByOne([&] {
            FB_Trade(Trade::AP);
            FB_Trade(Trade::DC);
        });
    }
    if (tradesLeft == 0) EgeGeneralUpgBatcher(false, false);
}

void Egetuarium::FB_Trade(Trade trade) {
    const double cost = EGE_TRADE(trade, FBTrade_BBval);
    if (FBTradeMulti == 1 && BD(cost) > mm.Art_Amt) apOn = dcOn = false;
    (void)BuyTrades(trade, cost, FBTrade_BBval);
    if (BD(cost) > mm.Art_Amt / 10) FBTradeMulti = std::max(FBTradeMulti / 2, 1);
}

// `times` purchases of the bulk amount, each while the particle pays for it; the line stops being bought once a
// purchase leaves less than its own price. Prices grow by the same factor r = M^bulk a purchase, so the j-th goes on
// to the next while the particle covers the j before it and twice its own: c (r^j − 1) / (r − 1) + 2 c r^j.
void Egetuarium::FB_Art(Particle particle, int times) {
    const int bulk = mm.BB->BBval;
    const BD first = EGE_ART(particle, bulk);
    const BD ratio = Pow(BD(Multiplier(mm, Line(particle))), bulk);
    const BD held = mm.Amt[particle];
    const auto goesOn = [&](int j) {
        const BD grown = Pow(ratio, j);
        return held >= first * ((grown - 1) / (ratio - 1)) + first * grown * 2;
    };
    // The first purchase that doesn't go on, or `times` if all do.
    int stop = times;
    if (!goesOn(times - 1)) {
        int lo = -1, hi = times - 1;
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            (goesOn(mid) ? lo : hi) = mid;
        }
        stop = hi;
    }
    int bought = stop;
    if (stop < times) {
        const BD spent = first * ((Pow(ratio, stop) - 1) / (ratio - 1));
        if (held - spent >= first * Pow(ratio, stop)) ++bought;
        artOn[particle] = false;
    }
    frameWork += RunWork;
    if (bought == 0) return;
    const int levels = bought * bulk;
    const BD cost = Min(EGE_ART(particle, levels), held);
    if (!BuyAA(particle, cost, levels, false)) artOn[particle] = false;
}

}  // namespace orvak
