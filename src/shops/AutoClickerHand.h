#pragma once

#include "core/Family.h"
#include "core/Manager.h"

namespace orvak {

// The auto-clicker's hand on a chest's panel: each time the panel shows, the hand that the player's settings pick, or
// one at random.
class AutoClickerHand : public Component {
public:
    AutoClickerHand(MM& mm, Node& host, const Numbered<Node*, 1, 5>& hands);

private:
    void Shown() override;

    const MM& mm;
    Numbered<Node*, 1, 5> hands;
};

}  // namespace orvak
