#pragma once

#include <optional>

#include "automation/ToggleBar.h"
#include "core/Family.h"
#include "core/state/FacilityState.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "particles/BulkBuy.h"
#include "ui/QuickNavBar.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

// The artifact lines that the market offers, Alpha to Delta.
inline constexpr Particle ArtifactLineParticles[] = {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta};

struct ArtifactLineWidgets {
    Node* Box = nullptr;    // Ceti's once Ceti is unlocked, Delta's with perk L1 too
    UpgradeWidgets Row;     // the levels bought, and the price of the bulk amount
    Label* Gain = nullptr;  // what the bulk amount adds: the row's figure
    Node* Chip = nullptr;   // the particle held, in the header
    Label* Amount = nullptr;
};

struct TradeWidgets {
    UpgradeWidgets Row;     // the bonus, the trades made and the price of the bulk amount
    Label* Gain = nullptr;  // what the bulk amount adds
};

struct EgetuariumWidgets {
    PanelWidgets Panel;
    Label* Artifacts = nullptr;
    PerArtifact<ArtifactLineWidgets> Lines;  // Gamma's stays empty: the market never offers it
    Numbered<TradeWidgets, 0, 1> Trades;     // AP, DC
    std::optional<UnlockCover> DCCover;
    Button* FastBuy = nullptr;       // starts the fast buy; held with singularity item 6, opens its options
    Button* FastBuyStop = nullptr;   // shown while it runs
    Node* FastBuyRunning = nullptr;  // the note that it does
    Button* TradeRatio = nullptr;    // the options' fast-buy page
    Button* Character = nullptr;     // the Egetuarian at the stall
    Node* Boost = nullptr;           // the crystal shop's one-time boost
    Numbered<Node*, 1, 4> Help{};
    ToggleBarWidgets Automation;
    QuickNavBarWidgets Ring;
};

// "egetuarium", with its lines "egetuarium/alpha-artifacts/buy" .. "egetuarium/delta-artifacts/buy", its trades
// "egetuarium/ap-trades/buy" and "egetuarium/dc-trades/buy" (covered by "egetuarium/dc-trades/lock/buy" until they are
// bought), "egetuarium/fast-buy", "egetuarium/fast-buy-stop", "egetuarium/trade-ratio" and "egetuarium/character".
View EgetuariumScreen(EgetuariumWidgets& widgets, BulkBuyWidgets& bulk);

}  // namespace orvak
