#pragma once

#include <map>

#include "effects/BatterySettings.h"
#include "kit/Choices.h"
#include "kit/Panels.h"

namespace orvak {

struct VisualsWidgets {
    PanelWidgets Menu;

    Numbered<Segments*, DisplaySetting::FrameRate, DisplaySetting::RenderSpeed> Settings;
    Toggle* PostProcessing = nullptr;
    Node* BloomCard = nullptr;
    Toggle* Rotation = nullptr;
    Toggle* AlternateMode = nullptr;

    Toggle* AllOff = nullptr;
    Node* AllOffFlash = nullptr;
    Button* AllOffCover = nullptr;  // over what needs the effects
    Segments* AllQualities = nullptr;
    Button* OpenAll = nullptr;
    Button* CloseAll = nullptr;

    struct Block {
        Fold* Group = nullptr;
        Toggle* Off = nullptr;
        Toggle* Lock = nullptr;
        Node* Qualities = nullptr;  // holds the preset and the rows
        Segments* Preset = nullptr;
        Toggle* Ultra = nullptr;  // where there is an ultra mode
        Node* UltraBox = nullptr;
    };
    std::map<EffectBlock, Block> Blocks;

    struct Row {
        QualityRow Of;
        Node* Line = nullptr;
        Segments* Tiers = nullptr;
    };
    std::vector<Row> Rows;
};

View VisualsScreen(VisualsWidgets& widgets);

// The visuals and performance menu: it hands the player's choices to BatterySettings, and shows what is stored.
class VisualsPanel : public Manager {
public:
    VisualsPanel(MM& mm, const VisualsWidgets& widgets);

private:
    void Start() override;
    void BindSettings();
    void BindBlock(EffectBlock block);

    // Has the change made whenever the hook is called, and then shows the outcome.
    template <class... Args, class Change>
    void On(Hook<Args...>& hook, Change change);

    void SetTexts();
    void SetButtonStates();
    void SetBlockStates(EffectBlock block);
    void FlashAllOffButton();

    bool IsUnlocked(EffectBlock block) const;
    bool IsUnlocked(QualityRow row) const;
    bool& ClosedOf(EffectBlock block) const { return block ? mm.BlockClosed[*block] : mm.X_BlockClosed; }

    const VisualsWidgets widgets;
    RoutineHandle flash;
};

}  // namespace orvak
