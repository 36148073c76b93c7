// The sequence that starts a new game. It begins on a bare screen, and brings each piece in as it is named.

#include "engine/Platform.h"
#include "engine/Scene.h"
#include "loop/MainScreen.h"
#include "records/TutorialHandler.h"
#include "save/SaveSystem.h"
#include "ui/BottomMenuHandler.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

enum Page : std::size_t { Welcome, Job, Workstation, SellSome, FirstCash, AlphaButton, AlphaSheet, Facilities };

}  // namespace

void TutorialHandler::FirstTimeOpened() {
    if (mm.hasOpenedTheGame) return;
    mm.SS->pastLoadingScreen = true;
    mm.Cash_Amt = mm.A_Amt() = 0;
    mm.Main->InitiateTutorialUI();
    Open(Tutorial::FirstTime);
}

void TutorialHandler::StageFirstTimePage(Ending& afterTyping) {
    switch (page) {
        case Welcome: widgets.Shortcut->Show(); break;
        case Workstation:
            // The Energy made so far is what the player sells; from here the clock waits for the tutorial.
            mm.SS->pastLoadingScreen = false;
            mm.Main->ShowSelling();
            mm.Main->UpdateAllMainScreenText(true, false);  // the rates say that the clock waits
            break;
        case SellSome:
            mm.Main->ShowExperience();
            widgets.SellEnergy->SetAnchor(scene.Root().Find("main/sell"));
            afterTyping.Open = {widgets.SellEnergy};
            break;
        case AlphaButton: mm.MN->BottomMenuCanvasGroupEnable(); break;
        case AlphaSheet: mm.BMH->OpenActiveParticleUpgrade(); break;
        case Facilities: mm.BMH->CloseAllMarketAndParticleUpgradePanels(); break;
    }
}

void TutorialHandler::FinishFirstTime() {
    mm.Main->ShowSelling();
    mm.Main->ShowExperience();
    mm.Main->SetMainScreenButtonStates();
    mm.MN->BottomMenuCanvasGroupEnable();
    mm.MN->RightSideMenuCanvasGroupEnable();
    mm.MN->CloseAnUpgradeMenuCanvasSetter();
    mm.CUST->TickBarChecker();

    platform.Log("Finished initial tutorial");
    mm.SS->pastLoadingScreen = true;
    mm.SS->SaveGame(false);
}

}  // namespace orvak
