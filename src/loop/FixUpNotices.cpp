// The notices of what an older save got back: each is a row of one table, with the flag that keeps it pending until
// the player has seen its panel, and the box that waits for it on the main screen.

#include <algorithm>

#include "core/TimedRoutines.h"
#include "engine/Widgets.h"
#include "loop/EventHandler.h"
#include "loop/TickHandler.h"
#include "shops/CrystalShop.h"
#include "ui/PanelQueue.h"

namespace orvak {
namespace {

struct Notice {
    FixUpPanel Panel;
    bool GameState::*Pending;
    FixUpBox Box;
};

// The three perk notices that older versions gave one box share it.
constexpr Notice Notices[] = {
    {FixUpPanel::Perks, &GameState::v082HasntSeenPerkPanel, FixUpBox::Perks},
    {FixUpPanel::TealPerks, &GameState::v08211HasntSeenPerkPanel, FixUpBox::TealPerks},
    {FixUpPanel::Tokens, &GameState::v082HasntSeenTokenRefundPanel, FixUpBox::Tokens},
    {FixUpPanel::WhitePerks, &GameState::v08207HasntSeenWPerkPanel, FixUpBox::Perks},
    {FixUpPanel::YellowPerks, &GameState::v08207HasntSeenYPerkPanel, FixUpBox::Perks},
    {FixUpPanel::LevelPoints, &GameState::v082HasntSeenLPPanel, FixUpBox::LevelPoints},
};
static_assert(std::size(Notices) == FixUpNoticeCount);

const Notice* NoticeOf(FixUpPanel panel) {
    for (const Notice& notice : Notices) {
        if (notice.Panel == panel) return &notice;
    }
    return nullptr;
}

std::size_t Index(FixUpPanel panel) {
    return static_cast<std::size_t>(panel);
}

std::size_t Index(FixUpBox box) {
    return static_cast<std::size_t>(box);
}

// What the crystal refund gives back a level of the four specials, and a boost owned.
constexpr int RefundPerSpecialLevel = 200;
constexpr int RefundPerBoost = 250;

}  // namespace

void EventHandler::HookUpNotices() {
    for (const Notice& notice : Notices)
        widgets.Close[Index(notice.Panel)]->OnClick += [this, panel = notice.Panel] { HasSeen(panel); };
    // A box brings up every notice of its that is pending.
    for (const FixUpBox box : {FixUpBox::Perks, FixUpBox::TealPerks, FixUpBox::Tokens, FixUpBox::LevelPoints}) {
        widgets.Box[Index(box)]->OnClick += [this, box] {
            for (const Notice& notice : Notices) {
                if (notice.Box == box && mm.*notice.Pending) Open(notice.Panel);
            }
        };
    }
    for (const FixUpPanel panel : {FixUpPanel::Booster, FixUpPanel::Rebalancing})
        widgets.Close[Index(panel)]->OnClick += [this, panel] { Close(panel); };
    widgets.Box[Index(FixUpBox::Crystals)]->OnClick += [this] { Open(FixUpPanel::Crystals); };
    widgets.CrystalSearchButton->OnClick += [this] { LookAround(); };
    widgets.CrystalFoundItButton->OnClick += [this] { FoundIt(); };
    widgets.CrystalRefundContinue->OnClick += [this] { V08207CrystalCostRefunderPt2(); };
}

bool EventHandler::Pending(FixUpPanel notice) const {
    const Notice* row = NoticeOf(notice);
    return row && mm.*row->Pending;
}

void EventHandler::HasSeen(FixUpPanel notice) {
    if (const Notice* row = NoticeOf(notice)) mm.*row->Pending = false;
    Close(notice);
}

void EventHandler::Raise(FixUpPanel notice) {
    if (const Notice* row = NoticeOf(notice)) mm.*row->Pending = true;
    Open(notice);
}

void EventHandler::Open(FixUpPanel panel) {
    asked[Index(panel)] = true;
    ShowPanels();
    ShowBoxes();
}

void EventHandler::Close(FixUpPanel panel) {
    asked[Index(panel)] = false;
    ShowPanels();
    ShowBoxes();
}

// One at a time, in the table's order; the next comes up as the last is closed.
void EventHandler::ShowPanels() {
    const auto first = std::find(asked.begin(), asked.end(), true);
    for (std::size_t panel = 0; panel < FixUpPanelCount; ++panel)
        widgets.Panel[panel]->SetActive(asked.begin() + static_cast<long>(panel) == first);
    if (first == asked.end()) {
        mm.Panels->Close(OwnPanel::FixUps);
    } else {
        mm.Panels->Open(OwnPanel::FixUps, *widgets.Panels);
    }
}

void EventHandler::ShowBoxes() {
    std::array<bool, FixUpBoxCount> shown = boxShown;
    for (const Notice& notice : Notices) shown[Index(notice.Box)] = shown[Index(notice.Box)] || mm.*notice.Pending;
    for (std::size_t box = 0; box < FixUpBoxCount; ++box) widgets.Box[box]->SetActive(shown[box]);
    if (newOptionsDot) newOptionsDot->SetActive(boxShown[Index(FixUpBox::NewOptions)]);
}

void EventHandler::OptionsMenuOpened() {
    boxShown[Index(FixUpBox::NewOptions)] = false;
    ShowBoxes();
}

// The crystal refund.

int EventHandler::CrystalCostRefund() const {
    const int specials = mm.S_Sci_Level + mm.S_ArchBot_Level + mm.S_Rebirth_Level + mm.S_BU_Level;
    // The Archive's, the Fenix Institute's, Epsilon's, Fenix's and the buyers'.
    const int boosts =
        static_cast<int>(mm.OTB_Arch) + mm.OTB_FInst + mm.OTB[Particle::Epsilon] + mm.OTB[Particle::Fenix] + mm.OTB_BU;
    return RefundPerSpecialLevel * specials + RefundPerBoost * boosts;
}

// Until the player has collected, the panel comes back at every start.
void EventHandler::V08207CrystalCostRefunderPt1() {
    if (mm.v08207CrystalCostRefundCheck) {
        PutCrystalRefundAway();
        return;
    }
    const int refund = CrystalCostRefund();
    if (refund < 1) {
        PutCrystalRefundAway();
        mm.v08207CrystalCostRefundCheck = true;
        return;
    }
    widgets.CrystalRefundAmount->SetText("You've been\nrefunded:\n" + mm.Numbers.NumberToString(refund) + " Crystals");
    ShowCrystalSearch();
    boxShown[Index(FixUpBox::Crystals)] = true;
    Open(FixUpPanel::Crystals);
}

void EventHandler::LookAround() {
    widgets.CrystalSearchButton->SetInteractable(false);
    widgets.CrystalLoadingCircle->Show();
    Begin(DelayedDisableObjectEnableObject(4s, *widgets.CrystalSearch, *widgets.CrystalFoundIt));
}

void EventHandler::FoundIt() {
    widgets.CrystalRefundBox->Show();
    widgets.CrystalRefundContinue->Show();
    widgets.CrystalSearch->Hide();
    widgets.CrystalFoundIt->Hide();
    widgets.CrystalSearchButton->SetInteractable(true);
}

void EventHandler::PutCrystalRefundAway() {
    boxShown[Index(FixUpBox::Crystals)] = false;
    Close(FixUpPanel::Crystals);
    ShowCrystalSearch();
}

// The panel's first stage, where it opens at every start.
void EventHandler::ShowCrystalSearch() {
    widgets.CrystalLoadingCircle->Hide();
    widgets.CrystalRefundBox->Hide();
    widgets.CrystalRefundContinue->Hide();
    widgets.CrystalFoundIt->Hide();
    widgets.CrystalSearch->Show();
    widgets.CrystalSearchButton->SetInteractable(true);
}

// A second press pays nothing more.
void EventHandler::V08207CrystalCostRefunderPt2() {
    if (!mm.v08207CrystalCostRefundCheck) {
        mm.v08207CrystalCostRefundCheck = true;
        PayCrystalRefund(CrystalCostRefund());
    }
    PutCrystalRefundAway();
    mm.TH->SetSessionValues1();
}

// What was overcharged comes off the spending too, which never goes below nothing.
void EventHandler::PayCrystalRefund(int crystals) {
    mm.Premium += crystals;
    mm.AllTimePremiumSpent = std::max(mm.AllTimePremiumSpent - crystals, 0);
    mm.PU->UpdatePremiumCrystalShopTextsAndButtonColors(false);
}

}  // namespace orvak
