#pragma once

#include <array>

#include "core/state/SummerEventState.h"
#include "engine/View.h"

namespace orvak {

class Effect;
class SolidButton;

// What the artificial sun writes to: its banked output and rate, wherever they are shown, and a line for each of its
// four upgrades.
struct SunMenuWidgets {
    Label* artSunBankedTopText = nullptr;  // over the cruise's menus
    Label* sunBankedText = nullptr;        // in the sun's menu
    Label* sunBankedText2 = nullptr;       // in the shop, what it spends
    Label* outputPerSecText = nullptr;
    Label* outputPerSecText2 = nullptr;
    std::array<Label*, SunStatCount> LevelText{};
    std::array<Label*, SunStatCount> CostText{};
    std::array<SolidButton*, SunStatCount> BuyButton{};
    std::array<Image*, SunStatCount> FillMask{};
    Effect* eventParticleVFX = nullptr;
};

// The sun's menu: the effect, what it has banked and makes, and its four upgrades.
View SunMenu(SunMenuWidgets& widgets);

}  // namespace orvak
