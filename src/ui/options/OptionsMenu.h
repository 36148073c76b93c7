#pragma once

#include "core/Manager.h"
#include "kit/Choices.h"
#include "kit/Panels.h"
#include "ui/options/OptionPages.h"
#include "ui/options/PresetEditor.h"

namespace orvak {

struct OptionsWidgets {
    struct Card {
        const OptionEntry* Entry = nullptr;
        Node* Box = nullptr;
        Toggle* Switch = nullptr;
        Segments* Values = nullptr;
    };
    struct Section {
        const OptionSection* Content = nullptr;
        Node* Whole = nullptr;
        Node* Header = nullptr;
        std::vector<Card> Cards = {};
    };

    PanelWidgets Menu;
    Segments* Pages = nullptr;
    std::vector<Section> Sections;

    PresetWidgets Presets;
    Slider* HoldBuyDelaySlider = nullptr;
    Label* HoldBuyDelayValueText = nullptr;
    Node* FastBuyTradesRatioPanelRedFlash = nullptr;
};

View OptionsScreen(OptionsWidgets& widgets);

// The pages of the options. They open over whatever the player was looking at, and close back to it.
class OptionsMenu : public Manager {
public:
    OptionsMenu(MM& mm, const OptionsWidgets& widgets);

    // `MN->Open(Menu::Options)` opens them where they were left.
    void OpenOptionsMenuBatcher(OptionPage page);

    // The shortcuts from a bulk-buy button, from the Egetuarium and from the automation menu.
    void OpenSettingsMenuFromBB();
    void OpenFBQuickOptionsPanel();
    void FastBuyTradesRatioPanelFlash();

private:
    void Start() override;
    void Opened();
    void Closed();
    void ShowOptions();
    void Show(const OptionsWidgets::Card& card);
    void ShowHoldBuyDelay();

    const OptionsWidgets widgets;
    PresetEditor presets;
    bool FBShortcutFlash = false;  // it has flashed since the game started
};

}  // namespace orvak
