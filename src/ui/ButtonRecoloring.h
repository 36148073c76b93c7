#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/Manager.h"
#include "engine/Widgets.h"
#include "kit/Theme.h"

namespace orvak {

// The buttons that are tinted together.
enum class Tints {
    ParticleUnlocks,
    MenuUnlocks,
    MarketAndParticles,
    Research,
    LoopTechCostIndicators,
    InfinityMultipliers,
    ResetMenu,
    DCMilestones,
    Automations,
    Facilities,       // the lines of the laboratory, the archive, the institute, the Egetuarium and the City
    TaskRewards,      // the claim buttons of the reward center, bright once their goal is reached
    CrystalUpgrades,  // the shown tab of the crystal shop, priced at its own bulk amount
    TokenUpgrades,    // the same for the token shop
    Expeditions,      // Corvus's lines and projects, the colony's emblems, upgrades and milestones
    Infinity,         // the infinity tab's rows, buy-alls and quick-buy unlocks, priced at the bulk amount
    GCorp,            // the Gamma Corporation's lines and booster, and its founding
    Modules,          // the modules, a level at a time
    Companions,       // the companion cards of the selected tier, their levels and unlocks
    SCMilestones,     // the vortex vault's milestones, in Singularity Cubes
    Zagreus,          // the Zagreus tree's nodes, in Penrose points
    Ouroboros,        // the shares and the loop techs, priced at the bulk amount
};

// The one look of a button that would go through now: bright if so, dim if not, in its group's pair. The rows below
// give it to buy buttons by their prices; a claim button, whose goal its owner has just checked, is given it directly,
// reached or not.
void TintReached(Image& button, bool reached, const TintPair& pair = theme::BuyTints);

struct TintRow {
    Image* Target = nullptr;
    std::function<bool()> Affordable;

    // A row keeps the tint it has while its button is hidden, while its gate is shut (its menu is closed), and while it
    // is skipped (it is owned).
    std::function<bool()> Gate = [] { return true; };
    std::function<bool()> Skip = [] { return false; };
    TintPair Pair = theme::BuyTints;

    void Apply() const;
};

// Shows on every buy button whether the player can pay: bright if so, dim if not. Owners add their rows when they
// start, and run a group whenever its prices or its currency may have changed.
class ButtonRecoloring : public Manager {
public:
    using Manager::Manager;

    void Add(Tints group, TintRow row);
    // What else follows whether a group's buttons can be paid for: a buy line's button that is there only while it can.
    void Add(Tints group, std::function<void()> follow) { groups[group].push_back(std::move(follow)); }
    void SetColoredButtons(Tints group) const;
    void SetColoredButtonsTaskRewards() const { SetColoredButtons(Tints::TaskRewards); }

private:
    std::map<Tints, std::vector<std::function<void()>>> groups;
};

}  // namespace orvak
