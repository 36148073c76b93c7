#include "records/TutorialHandler.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/MaxBuyCircle.h"
#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "engine/Scene.h"
#include "kit/Rows.h"
#include "loop/MainScreen.h"
#include "loop/OfflineIncome.h"
#include "particles/Market.h"
#include "progression/Payouts.h"
#include "records/Logbook.h"
#include "save/SaveSystem.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/PanelQueue.h"

namespace orvak {
namespace {

constexpr Seconds TutDelay = 0.01s;
constexpr int ShopGift = 100;

}  // namespace

TutorialHandler::TutorialHandler(MM& mm, const TutorialWidgets& widgets) : Manager(mm), widgets(widgets) {
    widgets.Continue->OnClick += [this] { NextPage(); };
    // A tap on the box does what the button in view does: once the page is typed it goes on, and meanwhile it types
    // faster, or shows the page whole where the panels offer that, on a slow device and to an old hand. A page that
    // waits for something else, as the sale, offers no Continue, and the box goes on no more than it would.
    widgets.Box->OnClick += [this] {
        if (this->widgets.Continue->IsActive())
            NextPage();
        else if (this->widgets.Stop->IsActive())
            typewriter.stopText = true;
        else if (this->widgets.Skip->IsActive())
            typewriter.skipText = true;
    };
    widgets.Skip->OnClick += [this] { typewriter.skipText = true; };
    widgets.Stop->OnClick += [this] { typewriter.stopText = true; };
    widgets.SellEnergy->OnClick += [this, &mm] {
        mm.MarketMan->SellBankedEnergy();
        mm.Main->UpdateAllMainScreenText(true, false);
        NextPage();
    };
}

void TutorialHandler::Start() {
    mm.MBC->TUT.Bind(*widgets.Shortcut, [this] { Finish(); });
    CheckEverything();
}

// A tutorial that waited comes once the panel before it has closed, unless a load or a reset has shut it meanwhile.
void TutorialHandler::Frame(Seconds) {
    if (waiting && !mm.Panels->AnyStands()) Step1(*std::exchange(waiting, std::nullopt));
}

void TutorialHandler::CheckEverything() {
    waiting.reset();
    if (mm.HardResetsDone > 0) ActivateStopButtons();
    if (TutorialIsOpen()) Restore();
    Close();
}

void TutorialHandler::Step1(Tutorial sequence) {
    const TutorialRow& row = Tutorials()[sequence];
    if (TutorialIsOpen()) return;
    if (mm.Panels->AnyStands()) {
        waiting = sequence;
        return;
    }
    // A game imported into one that never saw the shop is shown it once more.
    const bool again = sequence == Tutorial::Shop && mm.SS->FreshImport;
    if ((mm.*row.Flag && !again) || (row.Ready && !row.Ready(mm))) {
        if (sequence == Tutorial::Expansion) Step1(Tutorial::Ultima);
        return;
    }
    mm.Log->OnCooldown = true;
    Open(sequence);

    // The camera's sequence is about the particles, so they play on. Over a menu, the menu has seen to them.
    pausedRendering = sequence != Tutorial::Camera && !mm.MN->fullScreenMenuIsOpen();
    if (pausedRendering) mm.RM->PauseRendering();
}

void TutorialHandler::MenuOpened(Menu menu) {
    const TutorialRows& rows = Tutorials();
    const auto row = std::ranges::find(rows, std::optional(menu), &TutorialRow::InMenu);
    if (row != rows.end()) Step1(static_cast<Tutorial>(row - rows.begin()));
}

void TutorialHandler::Open(Tutorial sequence) {
    current = sequence;
    mm.BS->TempSetFPStoAtLeast60();
    widgets.Speaker->SetText(Tutorials()[sequence].Speaker.Name);
    widgets.Portrait->SetPicture(std::string(Tutorials()[sequence].Speaker.Picture));
    std::vector<std::string> texts;
    for (const TutorialPage& each : Tutorials()[sequence].Pages) texts.emplace_back(each.Text);
    KeepRoomFor(*widgets.Text, texts);
    widgets.Scrim->SetActive(mm.MN->fullScreenMenuIsOpen());
    widgets.TutorialCanvas->Show();
    ShowPage(0);
}

void TutorialHandler::NextPage() {
    if (page + 1 == Tutorials()[*current].Pages.size()) return Finish();

    // The shop's second page is a gift for newcomers. The flag goes with it, or quitting here would earn it again.
    if (current == Tutorial::Shop) {
        if (mm.hasOpenedPremiumShop || mm.HardResetsDone > 0 || mm.PS->SENumber() >= 2) return Finish();
        AddCrystals(mm, ShopGift);
        mm.hasOpenedPremiumShop = true;
        mm.ShopIsOpenedTimeStamp = mm.OI->UnixNow();
        mm.PU->UpdatePremiumCrystalShopTextsAndButtonColors(false);
    }
    ShowPage(page + 1);
}

void TutorialHandler::ShowPage(std::size_t index) {
    const std::vector<TutorialPage>& pages = Tutorials()[*current].Pages;
    const TutorialPage& shown = pages[page = index];
    widgets.PageNumber->SetText(pages.size() > 1 ? fmt::format("{} / {}", page + 1, pages.size()) : "");

    Layout place = widgets.Panel->GetLayout();
    place.AlignY = PlaceOf(shown);
    widgets.Panel->SetLayout(place);

    const Node* target = shown.PointsAt.empty() ? nullptr : scene.Root().Find(shown.PointsAt);
    widgets.Ring->SetAnchor(target);
    widgets.Ring->SetActive(target);

    for (Node* control : {widgets.Continue, widgets.SellEnergy, widgets.Shortcut}) control->Hide();
    widgets.Skip->Show();
    widgets.Stop->SetActive(hurried);

    Ending afterTyping{.Open = {widgets.Continue}, .Close = {widgets.Skip, widgets.Stop}};
    if (current == Tutorial::FirstTime) StageFirstTimePage(afterTyping);
    typewriter.stopText = false;
    typewriter.TypeSentence(*widgets.Text, std::string(shown.Text), hurried ? 0s : TutDelay, afterTyping);
}

// A sequence that rings things both high and low stands in the middle for all its pages, between the rings, so that
// its Continue stays under the finger from page to page. The first day's follows each page: its sheet opens under it.
Align TutorialHandler::PlaceOf(const TutorialPage& shown) const {
    const std::vector<TutorialPage>& pages = Tutorials()[*current].Pages;
    const bool someHigh = std::ranges::any_of(pages, &TutorialPage::High);
    const bool someLow = !std::ranges::all_of(pages, &TutorialPage::High);
    if (someHigh && someLow && current != Tutorial::FirstTime) return Align::Center;
    return shown.High ? Align::Start : Align::End;
}

void TutorialHandler::Finish() {
    const Tutorial sequence = *current;
    Restore();
    Close();
    mm.*Tutorials()[sequence].Stamp = mm.OI->UnixNow();
    mm.*Tutorials()[sequence].Flag = true;
    mm.Log->NewLogEntryCreated(true);

    if (sequence == Tutorial::FirstTime) FinishFirstTime();
    if (sequence == Tutorial::Shop) mm.SS->FreshImport = false;
    if (sequence == Tutorial::Expansion) Step1(Tutorial::Ultima);
    if (sequence == Tutorial::Camera) {
        mm.Main->SetMainScreenButtonStates();
        mm.CUST->CheckAccess();
    }
}

void TutorialHandler::Restore() {
    mm.BS->SetFrameRate();
    if (std::exchange(pausedRendering, false)) mm.RM->UnPauseRendering();
}

void TutorialHandler::Close() {
    current.reset();
    typewriter.StopAllRoutines();
    widgets.TutorialCanvas->Hide();
}

}  // namespace orvak
