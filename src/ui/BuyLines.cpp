/*
 * Wires each buy line to its button, its tint group and its automation row, and keeps captions and
 * tints current while the button is in view. Taps, holds and automations work from the same stored
 * BuyLine, and so agree on price and ownership. A change of the bulk amount rewrites the visible
 * lines; a button that was hidden catches up through its OnShown hook.
 */
#include "ui/BuyLines.h"

#include <algorithm>

#include "automation/HoldToBuy.h"
#include "core/BuyMax.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "engine/Scene.h"
#include "kit/Buttons.h"
#include "particles/BulkBuy.h"

namespace orvak {
namespace {

// The level rises inside Pay's callback, so Batcher, which callers run only after a true result,
// already finds the new level.
bool PayFor(const LevelLine& line, int count, bool allowed = true) {
    return Pay({.Currency = line.Currency, .Price = line.Price(count), .Allowed = allowed},
               [&line, count] { *line.Level += count; });
}

// Pays one level at a time, so Price(1) is asked again at each new level, and runs Batcher once
// for the total. If the next levels cost 10, 20, 30 and 40 and the player has 65, three are bought
// and Batcher(3) follows. MaxLevelsAtOnce bounds the loop however cheap the levels are.
void BuyLevelByLevel(const LevelLine& line) {
    int count = 0;
    while (count < MaxLevelsAtOnce && PayFor(line, 1)) ++count;
    if (count > 0) line.Batcher(count);
}

}  // namespace

void BuyLines::Start() {
    mm.BB->OnChanged += [this] {
        // In a game out of sight no button is visible, and Show leaves every line alone: the walk is left out.
        const Scene* scene = lines.empty() ? nullptr : lines.front().Button->GetScene();
        if (scene && !scene->Root().IsVisible()) return;
        for (const BuyLine& line : lines) Show(line);
    };
}

const BuyLine& BuyLines::Add(BuyLine added) {
    // The hooks, tint rows and both indexes below keep this address. A deque leaves its elements
    // in place when it grows at the end; a vector would move them.
    const BuyLine& line = lines.emplace_back(std::move(added));
    byGroup[line.Group].push_back(&line);
    if (line.Pair.Worn) line.Button->SetColor(White);
    line.Button->OnClick += [this, &line] {
        if (!mm.holdToBuy->TakeEndingClick(line)) line.Buy(mm.BB->BBval);
    };
    line.Button->OnPress += [this, &line] { StartHold(line); };
    // Both are stopped, as a line with a buy-max starts both timers when item 15 is missing.
    line.Button->OnRelease += [this, &line] {
        mm.holdToBuy->StopHoldToBuy(line);
        mm.MBC->StopMaxBuy();
    };
    line.Button->OnShown() += [this, &line] { Show(line); };
    // An offered line is shown or hidden only when its tint group runs. Show couldn't bring it
    // back, since it skips a button that is out of sight.
    if (line.OfferedWhileAffordable)
        mm.BR->Add(line.Group, [this, &line] { ShowOffer(line); });
    else
        mm.BR->Add(line.Group, TintOf(line));
    if (line.Automated) {
        std::vector<const BuyLine*>& row = pressedBy[line.Automated->Row];
        const int place = line.Automated->Place;
        // upper_bound puts a line behind those of equal place: in a row with places 0, 1, 1, 3, a
        // new 1 lands just before the 3.
        row.insert(std::upper_bound(row.begin(), row.end(), place,
                                    [](int at, const BuyLine* other) { return at < other->Automated->Place; }),
                   &line);
    }
    Show(line);
    return line;
}

const BuyLine& BuyLines::AddLevels(const LevelLine& levels) {
    // The click that ends a long press buys nothing.
    const auto buy = [this, levels](int count) {
        if (PayFor(levels, count, !mm.MBC->MBCDelay())) levels.Batcher(count);
    };
    // The lambdas hold copies of `levels`, so the caller's struct may be a temporary, but what its
    // pointers name must outlive the line.
    return Add({.Group = levels.Group,
                .Button = levels.Button,
                .Currency = levels.Currency,
                .Price = levels.Price,
                .Buy = buy,
                .BuyMax = [levels] { BuyLevelByLevel(levels); },
                .Automated = levels.Automated});
}

void BuyLines::Refresh(Tints group) const {
    const auto inGroup = byGroup.find(group);
    if (inGroup == byGroup.end()) return;
    for (const BuyLine* line : inGroup->second) Show(*line);
}

void BuyLines::Show(const BuyLine& line) const {
    if (!line.Button->IsVisible() || line.Owned()) return;
    line.Button->SetCaption(mm.Numbers.NumberToString(line.Price(mm.BB->BBval), line.PriceStyle));
    if (!line.OfferedWhileAffordable) TintOf(line).Apply();
}

void BuyLines::ShowOffer(const BuyLine& line) const {
    const Offer& offer = *line.OfferedWhileAffordable;
    if (offer.While()) offer.Shows->SetActive(line.CanAfford(mm.BB->BBval));
}

TintRow BuyLines::TintOf(const BuyLine& line) const {
    return {.Target = line.Button,
            .Affordable = [this, &line] { return line.CanAfford(mm.BB->BBval); },
            .Gate = [&line] { return line.Button->IsVisible() && (!line.TintedWhile || line.TintedWhile()); },
            .Skip = line.Owned,
            .Pair = line.Pair};
}

// Every press of a line that has a buy-max starts its timer, which only counts with singularity item 15, so that
// nothing is sold while the button is down. One hold drives one mechanism: with the item, buy-max.
void BuyLines::StartHold(const BuyLine& line) const {
    if (!line.Holds) return;
    if (line.BuyMax) mm.MBC->StartMaxBuy(line.BuyMax);
    if (!line.BuyMax || !mm.PItem[15]) mm.holdToBuy->StartHoldToBuy(line);
}

}  // namespace orvak
