#pragma once

#include <string_view>

#include "kit/Theme.h"
#include "shops/CrystalLines.h"

namespace orvak {

// How the crystal shop's rows look and what they say: a title, an icon, what opens a locked row and what a boost
// gives. The screens, the summary and the recommendation marks all go by these.
struct CrystalLook {
    std::string_view Title;
    Motif Look;
    std::string_view WhatOpensIt;  // empty for a row that is always open
    std::string_view Gives;        // a boost's line under its title; those that the tuning sets are written at start
};

const PerCrystalLine<CrystalLook>& CrystalLineLooks();
const PerOneTimer<CrystalLook>& OneTimerLooks();

// The titles of the four tabs and of the four tiers of boosts.
inline constexpr Numbered<std::string_view, CrystalTab::Output, CrystalTab::OneTimer> CrystalTabTitle = {
    {"Output", "Cost", "Special", "One-timers"}};
inline constexpr Numbered<std::string_view, 1, 4> OneTimerTierTitle = {{"Station", "Particles", "Duos", "Trios"}};

// Every levelled line and every boost, in the order of their tabs.
template <class Each>
void ForEachLine(Each each) {
    for (int index = 0; index < PerCrystalLine<int>::Count; ++index) each(static_cast<CrystalLineName>(index));
}
template <class Each>
void ForEachBoost(Each each) {
    for (int index = 0; index < PerOneTimer<int>::Count; ++index) each(static_cast<OneTimer>(index));
}

// The tab a line is shown on, by its place in the order of the lines.
constexpr CrystalTab TabOfLine(CrystalLineName line) {
    if (line < CrystalLineName::Cost_AP) return CrystalTab::Output;
    return line < CrystalLineName::S_DC ? CrystalTab::Cost : CrystalTab::Special;
}

// The tier a boost is shown in, and the boosts of a tier.
int TierOf(OneTimer boost);
inline constexpr Numbered<int, 1, 4> OneTimersInTier = {{20, 10, 9, 3}};  // the tiers' sizes

}  // namespace orvak
