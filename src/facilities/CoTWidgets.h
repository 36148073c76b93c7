#pragma once

#include "automation/ToggleBar.h"
#include "core/Family.h"
#include "core/state/FacilityState.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "particles/BulkBuy.h"
#include "ui/QuickNavBar.h"

namespace orvak {

// The particles that the City raises, each by a percent for every Solution held.
inline constexpr Particle RaisedByCity[] = {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta};
// Its investments, in the order they come: Epsilon and Fenix, then Alpha to Delta with their perks.
inline constexpr Particle CityInvestments[] = {Particle::Epsilon, Particle::Fenix, Particle::Alpha,
                                               Particle::Beta,    Particle::Ceti,  Particle::Delta};

struct InvestmentWidgets {
    Node* Box = nullptr;    // Alpha to Delta with their perks, Fenix once it is unlocked
    UpgradeWidgets Row;     // the investments made and the price of the bulk amount
    Label* Gain = nullptr;  // the Solutions of the bulk amount: the row's figure
    Node* Chip = nullptr;   // the particle held
    Label* Amount = nullptr;
};

struct CityBonusWidgets {
    Label* Bonus = nullptr;        // "+270%"
    Label* PerSolution = nullptr;  // "3%" a Solution
};

struct CoTWidgets {
    PanelWidgets Panel;
    Label* Solutions = nullptr;
    PerSolution<InvestmentWidgets> Lines;
    Numbered<CityBonusWidgets, 0, 3> Bonuses;  // Alpha to Delta
    Node* GPointBox = nullptr;                 // what a talent draws from the Solutions
    Label* GPointBonus = nullptr;
    Node* DataCubeBox = nullptr;  // with perk P7
    Label* DataCubeBonus = nullptr;
    Node* Boost = nullptr;  // the crystal shop's one-time boost
    Numbered<Node*, 1, 3> Help{};
    ToggleBarWidgets Automation;
    QuickNavBarWidgets Ring;
};

// "city", with its lines "city/epsilon-solutions/buy" .. "city/delta-solutions/buy", and the boxes "city/g-points" and
// "city/data-cubes".
View CoTScreen(CoTWidgets& widgets, BulkBuyWidgets& bulk);

}  // namespace orvak
