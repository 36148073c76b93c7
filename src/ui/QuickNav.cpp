/*
 * Keeps each quick navigation bar in step with the facility that is open. Attach ties a bar's two
 * buttons to Step and refreshes the bar through Show, both when it is shown and when CUST reports
 * a change. Nothing remembers the current place: Step and Show each ask OpenFacility, which asks
 * the navigator.
 */
#include "ui/QuickNav.h"

#include <iterator>

#include <fmt/format.h>

#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

constexpr int RingSize = std::size(Facilities);

// RingSize is added before the remainder because by may be -1: from place 0 a step back gives (0 -
// 1 + 10) % 10 = 9, the last of the ten facilities, and from 9 a step on gives 0.
const Facility& Beside(int place, int by) {
    return Facilities[(place + by + RingSize) % RingSize];
}

}  // namespace

void QuickNav::Start() {
    for (const QuickNavBarWidgets& bar : widgets.Bars) Attach(bar);
}

// The handlers keep a reference to the bar, so it must stay at its address for as long as they can
// fire. Start's bars do, being in this manager's own const copy of the widgets.
void QuickNav::Attach(const QuickNavBarWidgets& bar) {
    bar.Left.Step->OnClick += [this] { Step(-1); };
    bar.Right.Step->OnClick += [this] { Step(1); };
    bar.Place->OnShown() += [this, &bar] { Show(bar); };
    mm.CUST->OnChanged += [this, &bar] { Show(bar); };
}

std::optional<int> QuickNav::OpenFacility() const {
    for (int place = 0; place < RingSize; ++place) {
        if (mm.MN->IsOpen(Facilities[place].Leads)) return place;
    }
    return std::nullopt;
}

void QuickNav::Step(int by) {
    if (const std::optional<int> place = OpenFacility()) mm.MN->Open(Beside(*place, by).Leads);
}

void QuickNav::Show(const QuickNavBarWidgets& bar) const {
    const std::optional<int> place = OpenFacility();
    bar.Buttons->SetActive(place && mm.PItem[4] && !mm.QuickNav_Disabled);
    // With no facility open there are no neighbours to name, and place must not be read below.
    if (!place) return;

    for (const auto& [side, by] : {std::pair{&bar.Left, -1}, {&bar.Right, 1}}) {
        const Facility& next = Beside(*place, by);
        const MenuRow& row = RowOf(next.Leads);
        side->Title->SetText(row.Title);
        side->Icon->SetPicture(std::string(row.Look.Icon));
        side->Icon->SetColor(theme::Legible(row.Look.Accent));
        // A facility without a Lock, as Research is, never counts as locked.
        const bool locked = next.Lock && !mm.UMU->IsUnlocked(*next.Lock);
        side->Lock->SetActive(locked);
        // A locked step says what opens the facility, as its tile in the upgrades does.
        side->LockedTitle->SetText(locked ? fmt::format("{}  <icon={}> {}", row.Title, CurrencyOf(*next.Lock).Icon,
                                                        mm.UMU->WhatOpens(*next.Lock))
                                          : std::string(row.Title));
    }
}

}  // namespace orvak
