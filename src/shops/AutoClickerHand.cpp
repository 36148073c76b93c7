/*
 * Each time the panel shows, turns on one randomly drawn hand or those the settings flag, and
 * hides the rest.
 */
#include "shops/AutoClickerHand.h"

#include "engine/Node.h"
#include "engine/Platform.h"

namespace orvak {

AutoClickerHand::AutoClickerHand(MM& mm, Node& host, const Numbered<Node*, 1, 5>& hands)
    : Component(mm.MainScene, host), mm(mm), hands(hands) {}

// Hand 0 is no hand at all.
void AutoClickerHand::Shown() {
    const Numbered<bool, 1, 5> chosen{{mm.IAP_AutoClickerHand01, mm.IAP_AutoClickerHand02, mm.IAP_AutoClickerHand03,
                                       mm.IAP_AutoClickerHand04, mm.IAP_AutoClickerHand05}};
    // Zero means no draw: the flags in chosen then decide, and with none set no hand shows.
    const int drawn = mm.IAP_AutoClickerHandRnd ? platform.RandomInt(1, 6) : 0;
    for (int hand = 1; hand <= 5; ++hand) hands[hand]->SetActive(drawn ? hand == drawn : chosen[hand]);
}

}  // namespace orvak
