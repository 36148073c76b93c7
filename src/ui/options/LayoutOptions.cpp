// The options that lay out the main screen and the menus.

#include <algorithm>

#include "core/GeneralFunctionManager.h"
#include "effects/VFXManager.h"
#include "engine/Scene.h"
#include "loop/MainScreen.h"
#include "particles/ParticleManager.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// Normal, Compact and Mini.
constexpr MainScreen::ListStyle ListStyles[] = {
    {.CashSize = {455, 75}, .ParticleSize = {390, 60}, .ButtonSize = {390, 50}, .Padding = 7},
    {.CashSize = {455, 70}, .ParticleSize = {390, 55}, .ButtonSize = {390, 45}},
    {.CashSize = {455, 60}, .ParticleSize = {390, 45}, .ButtonSize = {390, 45}, .Icons = false},
};
// Each entry of ListStyles has a button 390 wide, so 230 is left once this is taken off.
constexpr float GainsWidth = 160;

// Long side over short side. A 1920 by 1080 canvas gives about 1.78 and passes; 2400 by 1080 gives
// about 2.22 and doesn't.
constexpr float LongestLandscapeScreen = 1.9f;

}  // namespace

void Customization::ResourceListSetter() {
    // The chosen member's position is the index here, so ListStyles must keep the order and the
    // number of the members in the ResourceList group.
    MainScreen::ListStyle style = ListStyles[Repaired(Option::ResourceList)];
    // Called for the repair alone: the "Off" flag of this group is read directly below, and must
    // be settled by then.
    Repaired(Option::Gains);
    // Without the gains the list's button narrows; the rows keep their room.
    if (mm.MainScreenGainsDisabled) style.ButtonSize.X -= GainsWidth;
    mm.Main->ResourceListSizeDelta(style);
    mm.Main->MainScreenGainsSetter(!mm.MainScreenGainsDisabled);
    mm.Main->CheckCollapsibleResourceList();
}

void Customization::ParticleUpgradePanelAndUpgradeMenuTypeSetter() {
    RepairOptions(mm);
    // The member's index is cast straight to TileLayout, so the enumerators must stand in the
    // order of the UpgradeMenu group.
    mm.UMU->LayOutSelection(static_cast<TileLayout>(GroupOf(Option::UpgradeMenu).Chosen(mm)));
    mm.UMU->CheckAllUpgradeMenuUnlocks();
    for (const auto& sheet : widgets.ParticleUpgMenusRect->Children())
        SetSheetHeight(*sheet, static_cast<float>(ValueOf(Option::ParticlePanel)));

    // RepairOptions has already cleared PQCPLocked for a player without PItem[3], so the flag
    // alone can decide here.
    mm.PQCPLocked ? mm.PartMan->OpenParticleQuickChangePanel() : mm.PartMan->CloseParticleQuickChangePanel();
    mm.PartMan->UpdateParticleQuickChangeAndRibbon();
    mm.PartMan->ShowRibbonIfWanted();

    mm.GFM->DisableLUBoxes();
    mm.GFM->SetLUB_Condition();
}

void Customization::CheckNarrowMenuStates() {
    SetSheetNarrow(*widgets.UpgSelectionMenuRect, !mm.NarrowMenu_Upg_Disabled);
    for (const auto& sheet : widgets.ParticleUpgMenusRect->Children()) {
        SetSheetNarrow(*sheet, !mm.NarrowMenu_Particle_Disabled);
        PlaceInSheetHeader(*sheet->Find("bulk"), mm.ParticleBulkBuyButtonRight ? Align::End : Align::Start);
    }
}

void Customization::CheckMainScreenButtons() {
    widgets.SellEnergyLock->SetActive(mm.LockSellEnergy);
    widgets.MainScreenAutomationButton->SetActive(mm.MainScreenAutomations && mm.L3AutoExCenChestsP);
    widgets.MainScreenTalentsButton->SetActive(mm.MainScreenTalents && mm.TalentsP);
    mm.Main->ShowPremiumAmounts();
}

void Customization::CheckPSMandTBPosition() {
    const auto place = [](Node& side, bool left) {
        Node& row = *side.Parent();
        // The side is already one of the row's children, so the size is at least 1 and the last
        // index can't wrap below zero.
        row.Move(side, left ? 0 : row.Children().size() - 1);
        Layout layout = side.GetLayout();
        layout.Justify = left ? Align::Start : Align::End;
        side.SetLayout(layout);
    };
    // The two calls get opposite values, so the sides never ask for the same end.
    place(*widgets.ParticleSide, mm.SwapPSMandTB);
    place(*widgets.ToolbeltSide, !mm.SwapPSMandTB);
}

bool Customization::LandScapeEnabled() const {
    const Point size = scene.CanvasSize();
    return std::max(size.X / size.Y, size.Y / size.X) <= LongestLandscapeScreen;
}

// It runs ahead of the other checkers' repair, and repairs its own width first.
void Customization::LandscapeModeBatcher() {
    Repaired(Option::LandscapeWidth);
    const bool on = LandScapeEnabled() && mm.Landscape_On;
    // "Full" has no width in the table and goes in as 0, which still means on; only nullopt means
    // off.
    mm.MN->LandscapeModeToggle(on ? std::optional(static_cast<float>(ValueOf(Option::LandscapeWidth))) : std::nullopt);

    // The effect may have come into view beside an open menu, or gone out of it.
    if (mm.MN->fullScreenMenuIsOpen() && !mm.MN->aMiscRendMenuIsOpen()) {
        // Rendering is let go and paused again so that the pause is worked out for the new layout.
        // The pause comes last, because a full-screen menu is still open.
        mm.RM->UnPauseRendering();
        mm.RM->PauseRendering();
    }
}

}  // namespace orvak
