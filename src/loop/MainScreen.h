#pragma once

#include "core/Manager.h"
#include "kit/Rows.h"

namespace orvak {

class Installer;

// The main screen, from every feature's part of it.
View MainScreenView(Installer& in);

struct MainScreenWidgets {
    // The resource list.
    Node* LeftSideResourceList = nullptr;
    ChipWidgets Cash, GPnts, Crystals, Tokens;
    PerParticle<ChipWidgets> Resources;
    Button* CollapsibleHide = nullptr;
    Button* CollapsibleExpand = nullptr;

    // The buttons down the right side, and those beside the sell button.
    struct MenuButton {
        Button* Open = nullptr;
        Node* Dot = nullptr;
    };
    MenuButton Settings, PlayerMenu, Achievements, Daily, AdHub, Shop, CameraMode, Automations, Talents;
    Node* PaticleMenuButton = nullptr;
    Node* SellEnergyButton = nullptr;

    Node* XPProgressBar = nullptr;
    Node* TickBar = nullptr;
};

// The main screen's fixed furniture: the resource list, the buttons that come with the player's levels, and the one
// call that refreshes all its texts.
class MainScreen : public Manager {
public:
    MainScreen(MM& mm, const MainScreenWidgets& widgets);
    void Start() override;

    void UpdateAllMainScreenText(bool force, bool vfxUpdate);
    void SetMainScreenButtonStates();

    // The resource list. Collapsed, it shows only Cash.
    void ShowResourceBars();
    void HideParticleResourceDisplays();
    void CheckCollapsibleResourceList();
    void ShowPremiumAmounts();  // crystals and tokens, if the player wants them there

    struct ListStyle {
        Point CashSize, ParticleSize, ButtonSize;
        float Padding = 0;
        bool Icons = true;  // or else initials
    };
    void ResourceListSizeDelta(const ListStyle& style);
    void MainScreenGainsSetter(bool perSec);

    // Strips the screen down to Energy and its particles, for the first tutorial to build up again.
    void InitiateTutorialUI();
    void ShowSelling();
    void ShowExperience() { widgets.XPProgressBar->SetGroupShown(true); }

private:
    bool IsCollapsed() const { return mm.ResourceListCollapsible && mm.ResourceListCollapsed; }
    std::vector<const ChipWidgets*> Chips() const;

    const MainScreenWidgets widgets;
};

}  // namespace orvak
