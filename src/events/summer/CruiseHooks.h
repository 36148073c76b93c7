#pragma once

#include <array>

#include "core/Broadcast.h"
#include "engine/Hook.h"

namespace orvak {

// Where the cruise's screens go. The deck's places lie under the menus, the menus in the order they cover one another;
// each is empty until a screen of the cruise installs into it.
enum class CruisePlace {
    Wallet,      // the amounts along the top of the deck
    Guests,      // the deck itself, where the guests come and go
    Ship,        // the cruise ship's box, under the guests
    SunEffect,   // the artificial sun, behind its menu
    SunMenu,     // the particle menu
    Shop,        // the upgrade menu
    RewardLane,  // the reward lane
    Reviews,     // the large reviews panel
    Missions,    // the daily missions
    Statistics,  // the statistics
    Welcome,     // the welcome back, over all the rest
    Tutorial,    // the tutorial, over the welcome back too
    Notices,     // the station's notices, such as that saves fail, in a room of their own under the top bar
    Count,
};

// The start of a visit, step by step: each part of the cruise readies itself in its turn, so that the unlocks read a
// tutorial that has filled its steps, and the time away is reckoned only when everything it pays into stands.
enum class CruiseStart {
    Ship,
    Tutorial,
    Shop,
    Guests,
    Sun,
    Reviews,
    Missions,
    Locks,
    AwayTime,
};

// A fixed step aboard, once the visit has begun: the sun shines, then guests arrive, then those aboard stay on or
// leave, then the missions count the time aboard.
enum class CruiseTick {
    Sun,
    GuestsArrive,
    GuestsStay,
    Missions,
};

// What the cruise's parts tell one another. Each part adds its hooks as it installs; nobody calls a part that may not
// be there.
struct CruiseHooks {
    Broadcast<CruiseStart, void> Start;
    Broadcast<CruiseTick, void> Tick;

    // As a place's menu opens, and as it closes.
    std::array<Hook<>, static_cast<int>(CruisePlace::Count)> Opened, Closed;
    Hook<>& OnOpen(CruisePlace place) { return Opened[static_cast<int>(place)]; }
    Hook<>& OnClose(CruisePlace place) { return Closed[static_cast<int>(place)]; }

    // Once the plinkies, the stars or the sun output on hand have changed by a payment or a purchase.
    Hook<> PlinkiesChanged, StarsChanged, SunOutputChanged;

    // As the cruise begins a day, once for each daily reset: the day's missions and replies start afresh.
    Hook<> DayStarted;
};

}  // namespace orvak
