#pragma once

#include <functional>

#include "core/MM.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

namespace orvak {

// Cycles the colour of an infinity perk's overlay or of the prism in the perk tree: the more levels or prisms the
// player has, the faster and the richer.
class Rainbow : public Component {
public:
    struct Options {
        int IPnumber = 0;  // which infinity perk, from 1 to 4; 0 for none
        bool Prism = false;
        float SpeedStart = 0, satStart = 0;
    };

    Rainbow(MM& mm, Image& overlay, Options options, std::function<bool()> perkTreeIsOpen);

private:
    void Shown() override;
    Routine ColorChange();
    void Turn(int level);
    void Flicker(int level);
    void TurnBack(int prisms);

    const MM& mm;
    Image& overlay;
    const Options options;
    const std::function<bool()> perkTreeIsOpen;
    float hue = 0, sat = 0, bri = 0;
    float sinceFlicker = 0;
};

}  // namespace orvak
