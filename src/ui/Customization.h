#pragma once

#include "core/Manager.h"
#include "engine/Node.h"
#include "ui/options/OptionTable.h"

namespace orvak {

// What the options show, hide and move on the main screen.
struct CustomizationWidgets {
    Node* FPSText = nullptr;
    Node* TickBar = nullptr;
    Node* SellEnergyLock = nullptr;
    Node* MainScreenAutomationButton = nullptr;
    Node* MainScreenTalentsButton = nullptr;

    // The rows of buttons on either side of the sell button.
    Node* ToolbeltSide = nullptr;
    Node* ParticleSide = nullptr;

    Node* ParticleUpgMenusRect = nullptr;  // holds the market's and the particles' sheets
    Node* UpgSelectionMenuRect = nullptr;
};

// The player's options: keeps them valid, and puts them into effect. A checker applies one family of them, and may be
// run at any time.
class Customization : public Manager {
public:
    Customization(MM& mm, const CustomizationWidgets& widgets) : Manager(mm), widgets(widgets) {}

    // The player's choice, from the options menu or from a control in another menu.
    void Choose(Option option, std::size_t member);
    void ChooseNext(Option option);
    void Set(OptionFlag flag, bool value);
    void SetSellEnergyLock(bool locked);

    // After that, and whenever what is on offer may have changed.
    Hook<> OnChanged;

    // What the features that buy go by.
    double ValueOf(Option option) const { return GroupOf(option).ChosenMember(mm).Value; }
    double FBRatio() const { return mm.PItem[6] ? ValueOf(Option::TradeRatio) : 1; }
    int FBBeastVal() const { return static_cast<int>(ValueOf(Option::BeastAmount)); }
    double InfQB_MaxPercent() const { return ValueOf(Option::InfQBMax); }
    int TokenOutBBval() const { return static_cast<int>(ValueOf(Option::TokenOut)); }
    int CrystalOutBBval() const { return static_cast<int>(ValueOf(Option::CrystalOut)); }
    int CustomBB() const { return static_cast<int>(ValueOf(Option::AutoBB)); }

    // The window is squat enough for landscape mode; in that mode the menus leave room beside them.
    bool LandScapeEnabled() const;
    bool MenusAreAColumn() const { return LandScapeEnabled() && mm.Landscape_On && !mm.Landscape_Menu_Full; }

    // At the start, after a load, and on every opening of the options: the access, the landscape mode (which the
    // access hangs on), then every checker in its fixed order.
    void CheckEverything();
    // Whoever shows an option by what is unlocked, or goes by one, looks again.
    void CheckAccess() { OnChanged(); }

    // It runs no checker: the next start, load or visit to the options does.
    void ResetOptionsToDefault();

    // The checkers that other features have a reason to run.
    void ResourceListSetter();
    void ParticleUpgradePanelAndUpgradeMenuTypeSetter();
    void FPSChecker() { widgets.FPSText->SetActive(mm.MainScreenFPSBool); }
    // While the option is on the screen doesn't sleep as the game plays in front; off, it sleeps as the device says.
    void CheckStayAwakeState();
    void TickBarChecker() { widgets.TickBar->SetActive(!mm.HideTickBarBool && mm.CalcRateMin); }
    void CheckMainScreenButtons();
    void CheckMSCooldownStates();
    void CheckAutomationBBSettings();

private:
    void Start() override;
    void AccessAndStartCheckers();
    // The common refresh, which recomputes every bonus, runs within the whole batch only: a single choice runs the
    // checkers without it.
    void RunCheckers(bool withCommonRefresh = false);
    void Check_ITT_Options();
    std::size_t Repaired(Option option);

    void LandscapeModeBatcher();
    void CheckNarrowMenuStates();
    void CheckPSMandTBPosition();
    void NotationChecker();

    const CustomizationWidgets widgets;
};

}  // namespace orvak
