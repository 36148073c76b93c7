#include "events/december/AtnasLogisticConsultancy.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "engine/Platform.h"
#include "engine/Scene.h"
#include "events/EventManager.h"
#include "events/EventsGeneralFunctions.h"
#include "loop/OfflineIncome.h"
#include "progression/OpeningLevels.h"
#include "shops/CrystalShop.h"
#include "shops/DayClock.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// A day closes once this many presents are found, whatever the number drawn.
constexpr int DayCap = 24;
// Hunts kept aside besides the one last replaced: a clock that visits more Decembers than that loses the earliest.
constexpr std::size_t MostEarlierHunts = 8;

// The places that wait for a particle: the draw passes them over until it is bought, and each lies on a screen that
// opens with it.
struct Reserved {
    int Index;
    Particle WaitsFor;
};
constexpr Reserved ReservedPlaces[] = {
    {15, Particle::Juno},  {14, Particle::Ixion}, {13, Particle::Helion},
    {11, Particle::Gamma}, {2, Particle::Gamma},  {10, Particle::Epsilon},
};

template <class State>
auto& ClaimsOf(State& state, PresentKind kind) {
    switch (kind) {
        case PresentKind::Crystal: return state.crystalPresentsClaims;
        case PresentKind::Token: return state.tokenPresentsClaims;
        case PresentKind::Timeskip: return state.timeskipPresentsClaims;
    }
    return state.crystalPresentsClaims;
}

template <class State>
auto& TodayOf(State& state, PresentKind kind) {
    switch (kind) {
        case PresentKind::Crystal: return state.todaysCrystalPresents;
        case PresentKind::Token: return state.todaysTokenPresents;
        case PresentKind::Timeskip: return state.todaysTimeskipPresents;
    }
    return state.todaysCrystalPresents;
}

template <class T>
T OfSize(const BySize<T>& amounts, PresentSize size) {
    const auto place = static_cast<std::size_t>(size);
    return place < amounts.size() ? amounts[place] : T{};
}

}  // namespace

AtnasLogisticConsultancy::AtnasLogisticConsultancy(MM& mm, const StarmasWidgets& widgets,
                                                   const PresentHuntTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    for (const PresentSpot& spot : tuning.Spots) {
        const auto index = static_cast<std::size_t>(spot.Index);
        // A kind's list is as long as its highest index.
        const auto place = [index](auto& list) -> auto& {
            if (list.size() <= index) list.resize(index + 1);
            return list[index];
        };
        switch (spot.Kind) {
            case PresentKind::Crystal: place(crystalPresents).presentSize = spot.Size; break;
            case PresentKind::Token: place(tokenPresents).presentSize = spot.Size; break;
            case PresentKind::Timeskip: place(timeskipPresents).presentSize1 = spot.Size; break;
        }
    }
    // The presents whose hosts are built already; the others come with their pages.
    for (const PresentKind kind : EveryPresentKind) {
        const auto& built = widgets.Presents[static_cast<std::size_t>(kind)];
        for (std::size_t index = 0; index < built.size() && index < PlacesOf(kind); ++index)
            StorePresent(kind, index, built[index].PresentObject);
    }

    widgets.giftPopUpClose->OnClick += [this] { this->widgets.giftPopUp->Hide(); };
    widgets.timeSkipGiftPopUpClose->OnClick += [this] { this->widgets.timeSkipGiftPopUp->Hide(); };
    widgets.EventButton->OnClick += [this] { OnOpenAtnasMenu(); };
    widgets.PlayerMenuEventButton->OnClick += [this] { OnOpenAtnasMenu(); };
}

void AtnasLogisticConsultancy::Start() {
    mm.MN->Attach(Menu::Starmas, {.Widgets = widgets.StarmasMainMenu});
    mm.MN->Attach(Menu::StarmasMilestones,
                  {.Widgets = widgets.StarmasMilestoneMenu, .Opened = [this] { MoveScrollViewToProgressPoint(); }});
    mm.MN->Attach(Menu::StarmasInfo, {.Widgets = widgets.StarmasInfoPanel, .Opened = [this] { SetInfoPanel(); }});
    mm.MN->Leads(*widgets.EventButton, Menu::Starmas);
    mm.MN->Leads(*widgets.PlayerMenuEventButton, Menu::Starmas);
    mm.MN->Opens(*widgets.LanesDoor, Menu::StarmasMilestones);
    mm.MN->Opens(*widgets.InfoDoor, Menu::StarmasInfo);
    HideEverySpot();
    CheckDate();
    Initialize();
}

bool AtnasLogisticConsultancy::EventActive() const {
    return mm.EventMan->christmasEventActive;
}

bool AtnasLogisticConsultancy::NotifyIncomingEvent() const {
    return mm.EventMan->christmasEventAnnounced;
}

void AtnasLogisticConsultancy::OnOpenAtnasMenu() {
    Initialize();
    SetFillForRewardLane();
    MoveScrollViewToProgressPoint();
    CheckMilestonesProgress();
    mm.MN->Open(Menu::Starmas);
}

void AtnasLogisticConsultancy::Initialize() {
    if (EventActive()) {
        CheckYear();
        for (const PresentKind kind : EveryPresentKind) {
            std::vector<bool>& claims = ClaimsOf(mm, kind);
            if (claims.size() != PlacesOf(kind)) claims.assign(PlacesOf(kind), false);
        }
        ShowSpots();
        SetSpotAmounts();
        if (mm.todaysCrystalPresents.empty() || mm.todaysTokenPresents.empty() || mm.todaysTimeskipPresents.empty())
            CheckTodaysPresents();
        InitializeMilestones();
        CheckMilestonesProgress();
        ShowTotal();
    }
    CheckEventButton();
}

void AtnasLogisticConsultancy::CheckDate() {
    // The day is known only once the time is.
    if (mm.OI->CurrentTimeUnknown() || !EventActive()) return;
    CheckYear();
    if (!mm.firstTimeChristmas) {
        mm.firstTimeChristmas = true;
        CheckTodaysPresents();
        return;
    }
    // Drawn once for each of the game's days, whichever way the game came to it: a day it stood on before finds its
    // presents as they were left.
    if (!mm.EGF->NewDayActive(mm.atnasDrawnForReset)) return;
    if (TakeKeptHuntDay(mm)) return Initialize();
    mm.presentsClaimedToday = 0;
    CheckTodaysPresents();
}

// The December is the game's day's (DayClock.h): it changes as time passes, or at a launch, never by the calendar's
// leaps in play. Every hunt the game leaves is kept, and the December it comes back to finds its hunt
// as it was, its presents and lane rewards taken already not to be paid again; the hunt left is kept in its turn.
void AtnasLogisticConsultancy::CheckYear() {
    const std::optional<std::chrono::year> year = mm.EventMan->HuntYear();
    if (!year) return;
    const int number = static_cast<int>(*year);
    if (mm.atnasHuntYear == number) return;
    PresentHunt& hunt = mm;
    if (mm.KeptHunt.atnasHuntYear == number) return std::swap(hunt, mm.KeptHunt);
    const auto earlier = std::ranges::find(mm.EarlierHunts, number, &PresentHunt::atnasHuntYear);
    if (earlier != mm.EarlierHunts.end()) return std::swap(hunt, *earlier);
    // A game that played no hunt before keeps what it has.
    if (mm.atnasHuntYear == 0) {
        mm.atnasHuntYear = number;
        return;
    }
    // An earlier December never played is no hunt to go back to: this one goes on.
    if (number < mm.atnasHuntYear) return;
    // A later December starts afresh, and this one's is kept aside; so is the one kept before. Past the most, the
    // December farthest from the moment accounted for goes, never one whose days the game keeps.
    if (mm.KeptHunt.atnasHuntYear != 0) mm.EarlierHunts.push_back(std::move(mm.KeptHunt));
    mm.KeptHunt = std::exchange(hunt, {});
    mm.atnasHuntYear = number;
    const DateTime accounted = mm.OI->AccountedNow();
    const int near = static_cast<int>(mm.EventMan->HuntYearAt(accounted > DateTime{} ? accounted : OnGameDay(mm)));
    // A December whose days the game keeps is one its clock may be put right to.
    const auto hunted = [&](int year) {
        return std::ranges::any_of(mm.KeptHuntDays,
                                   [year](const PresentHunt& day) { return day.atnasHuntYear == year; });
    };
    while (mm.EarlierHunts.size() > MostEarlierHunts) {
        auto farthest = mm.EarlierHunts.end();
        for (auto kept = mm.EarlierHunts.begin(); kept != mm.EarlierHunts.end(); ++kept) {
            if (hunted(kept->atnasHuntYear)) continue;
            if (farthest == mm.EarlierHunts.end()
                || std::abs(kept->atnasHuntYear - near) > std::abs(farthest->atnasHuntYear - near))
                farthest = kept;
        }
        if (farthest == mm.EarlierHunts.end()) break;
        mm.EarlierHunts.erase(farthest);
    }
}

void AtnasLogisticConsultancy::CheckEventButton() {
    Node& button = *widgets.EventButtonObject;
    Node& entry = *widgets.EventAchievementButtonObject;
    Node& overlay = *widgets.PlayerMenuEventOverlay;
    if (!EventActive()) {
        button.Hide();
        HideEverySpot();
        entry.SetActive(NotifyIncomingEvent());
        if (NotifyIncomingEvent()) {
            // The cover says when it comes, in the door's place.
            overlay.Show();
            widgets.StarmasAchievementOverlayText1->SetText("STARMAS EVENT");
            widgets.StarmasAchievementOverlayText2->SetText(fmt::format("(COMING {}th Dec)", tuning.NotificationDate));
        }
        return;
    }

    const bool seen = mm.PlayerLevel >= OpensAt.PresentHuntShown;
    const bool open = mm.PlayerLevel >= OpensAt.PresentHunt;
    button.SetActive(seen);
    widgets.EventButton->SetActive(seen);
    widgets.EventButton->SetInteractable(open);
    widgets.requirementBox->SetActive(seen && !open);
    entry.Show();
    widgets.PlayerMenuEventButton->Show();
    widgets.PlayerMenuEventLock->SetActive(!open);
    overlay.SetActive(!seen);
    // The level that opens the hunt, as its lock on the main screen says, not the one that takes this cover away.
    widgets.StarmasAchievementOverlayText1->SetText(fmt::format("REACH LEVEL {}", OpensAt.PresentHunt));
    widgets.StarmasAchievementOverlayText2->SetText("(TO ACCESS STARMAS EVENT)");
}

void AtnasLogisticConsultancy::CheckTodaysPresents() {
    // Drawn for a day, which is known only once the time is.
    if (!EventActive() || mm.PlayerLevel < OpensAt.PresentHunt || mm.OI->CurrentTimeUnknown()) {
        HideEverySpot();
        return;
    }
    RebuildClaims();
    if (mm.totalPresentsClaimed < tuning.MaxPresentClaims) {
        mm.presentsClaimedToday = 0;
        for (const PresentKind kind : EveryPresentKind)
            TodayOf(mm, kind) = GenerateRandomIndexes(tuning.PresentsPerDay, static_cast<int>(PlacesOf(kind)));
        mm.atnasDrawnForReset = mm.EGF->LatestDailyReset();
        SetSpotAmounts();
        ShowDayCount(*widgets.PresentsFoundTodayText);
        widgets.PresentsFoundTodayFill->SetFill(static_cast<float>(mm.presentsClaimedToday) / DayCap);
    }
    ShowSpots();
}

std::vector<int> AtnasLogisticConsultancy::GenerateRandomIndexes(int n, int m) const {
    std::vector<bool> allowed(static_cast<std::size_t>(std::max(m, 0)), true);
    for (const auto& [index, particle] : ReservedPlaces) {
        if (index < m && !mm.Unlocked[particle]) allowed[static_cast<std::size_t>(index)] = false;
    }
    // With fewer places allowed than asked for, every one of them.
    const int draws = std::min(n, static_cast<int>(std::ranges::count(allowed, true)));
    Platform& platform = mm.MainScene.GetPlatform();
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < draws) {
        const int roll = platform.RandomInt(0, m);
        if (allowed[static_cast<std::size_t>(roll)] && std::ranges::find(drawn, roll) == drawn.end())
            drawn.push_back(roll);
    }
    return drawn;
}

void AtnasLogisticConsultancy::Retune(const PresentHuntTuning& changed) {
    tuning = changed;
    SetSpotAmounts();
}

void AtnasLogisticConsultancy::ClaimDiamondPresent(int number) {
    const int index = number - 1;
    if (!Claimable(PresentKind::Crystal, index)) return ClaimRefused("Claimed crystal present");
    const int value = crystalPresents[static_cast<std::size_t>(index)].Value;
    mm.Premium += value;
    mm.AllTimePremiumGained += value;
    Claimed(PresentKind::Crystal, index);
    widgets.giftTypeImage->SetPicture(std::string(theme::Crystals.Icon));
    widgets.giftTypeImage->SetColor(theme::Crystals.Accent);
    widgets.giftPopUpAmountText->SetText(mm.Numbers.NumberToString(value));
    widgets.giftKindText->SetText(value == 1 ? "Crystal" : "Crystals");
    ShowDayCount(*widgets.PresentsFoundTodayTextPopup);
    widgets.giftPopUp->Show();
    mm.MainScene.GetPlatform().Log("Claimed crystal present");
}

void AtnasLogisticConsultancy::ClaimTokenPresent(int number) {
    const int index = number - 1;
    if (!Claimable(PresentKind::Token, index)) return ClaimRefused("Claimed Token present");
    const double value = tokenPresents[static_cast<std::size_t>(index)].Value;
    mm.Tokens += value;
    mm.AllTimeTokensGained += value;
    Claimed(PresentKind::Token, index);
    widgets.giftTypeImage->SetPicture(std::string(theme::Tokens.Icon));
    widgets.giftTypeImage->SetColor(theme::Tokens.Accent);
    widgets.giftPopUpAmountText->SetText(mm.Numbers.NumberToString(value));
    widgets.giftKindText->SetText(value == 1 ? "Token" : "Tokens");
    ShowDayCount(*widgets.PresentsFoundTodayTextPopup);
    widgets.giftPopUp->Show();
    mm.MainScene.GetPlatform().Log("Claimed Token present");
}

void AtnasLogisticConsultancy::ClaimTimeskipPresent(int number) {
    const int index = number - 1;
    if (!Claimable(PresentKind::Timeskip, index)) return;
    const TimeskipPresent& present = timeskipPresents[static_cast<std::size_t>(index)];
    mm.TimeSkip03 += present.Value1;
    mm.Total03TimeSkipsGained += present.Value1;
    mm.TimeSkip05 += present.Value2;
    mm.Total05TimeSkipsGained += present.Value2;
    mm.TimeSkip12 += present.Value3;
    mm.Total12TimeSkipsGained += present.Value3;
    Claimed(PresentKind::Timeskip, index);
    widgets.giftTimeskip03AmountText->SetText(mm.Numbers.NumberToString(present.Value1));
    widgets.giftTimeskip05AmountText->SetText(mm.Numbers.NumberToString(present.Value2));
    widgets.giftTimeskip12AmountText->SetText(mm.Numbers.NumberToString(present.Value3));
    // A length the present holds none of isn't listed: the dialog says what was found.
    widgets.giftTimeskip03Row->SetActive(present.Value1 > 0);
    widgets.giftTimeskip05Row->SetActive(present.Value2 > 0);
    widgets.giftTimeskip12Row->SetActive(present.Value3 > 0);
    ShowDayCount(*widgets.PresentsFoundTodayTextPopup2);
    widgets.timeSkipGiftPopUp->Show();
    mm.MainScene.GetPlatform().Log("Claimed timeskip present");
}

// An index outside the kind's places, as a stored or forged one may be, claims nothing.
bool AtnasLogisticConsultancy::Claimable(PresentKind kind, int index) const {
    const std::vector<bool>& claims = ClaimsOf(mm, kind);
    return index >= 0 && static_cast<std::size_t>(index) < PlacesOf(kind)
           && static_cast<std::size_t>(index) < claims.size() && !claims[static_cast<std::size_t>(index)]
           && mm.totalPresentsClaimed < tuning.MaxPresentClaims;
}

void AtnasLogisticConsultancy::ClaimRefused(std::string_view line) {
    mm.MainScene.GetPlatform().Log(line);
}

void AtnasLogisticConsultancy::Claimed(PresentKind kind, int index) {
    ClaimsOf(mm, kind)[static_cast<std::size_t>(index)] = true;
    ++mm.totalPresentsClaimed;
    ++mm.atnasRewardLaneProgress;
    ++mm.presentsClaimedToday;
    ShowTotal();
    CheckMilestonesProgress();
    if (Button* present = PresentOf(kind, index)) present->Hide();
    if (!Open()) {
        for (const PresentKind each : EveryPresentKind) ClaimsOf(mm, each).clear();
        HideEverySpot();
    }
}

void AtnasLogisticConsultancy::GetPresent() {
    ++mm.totalPresentsClaimed;
    ++mm.atnasRewardLaneProgress;
    ++mm.presentsClaimedToday;
    SetFillForRewardLane();
    CheckMilestonesProgress();
}

void AtnasLogisticConsultancy::OnMilestoneReturnButton() {
    if (mm.MN->IsOpen(Menu::StarmasMilestones)) {
        mm.MN->Close(Menu::StarmasMilestones);
    } else if (mm.MN->IsOpen(Menu::StarmasInfo)) {
        mm.MN->Close(Menu::StarmasInfo);
    } else {
        mm.MN->Close(Menu::Starmas);
    }
}

void AtnasLogisticConsultancy::DelayedPopupsStarter(int diamond, double token) {
    Run(Delay(diamond, token));
}

Routine AtnasLogisticConsultancy::Delay(int, double) {
    co_await Wait(0.5s);
}

void AtnasLogisticConsultancy::PlaceSpot(PresentKind kind, int index, Button& present) {
    if (index < 0 || static_cast<std::size_t>(index) >= PlacesOf(kind)) return;
    StorePresent(kind, static_cast<std::size_t>(index), &present);
    present.SetActive(SpotShown(kind, index));
}

void AtnasLogisticConsultancy::StorePresent(PresentKind kind, std::size_t index, Button* present) {
    switch (kind) {
        case PresentKind::Crystal: crystalPresents[index].PresentObject.PresentObject = present; break;
        case PresentKind::Token: tokenPresents[index].PresentObject.PresentObject = present; break;
        case PresentKind::Timeskip: timeskipPresents[index].PresentObject.PresentObject = present; break;
    }
}

std::size_t AtnasLogisticConsultancy::PlacesOf(PresentKind kind) const {
    switch (kind) {
        case PresentKind::Crystal: return crystalPresents.size();
        case PresentKind::Token: return tokenPresents.size();
        case PresentKind::Timeskip: return timeskipPresents.size();
    }
    return 0;
}

Button* AtnasLogisticConsultancy::PresentOf(PresentKind kind, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= PlacesOf(kind)) return nullptr;
    const auto place = static_cast<std::size_t>(index);
    switch (kind) {
        case PresentKind::Crystal: return crystalPresents[place].PresentObject.PresentObject;
        case PresentKind::Token: return tokenPresents[place].PresentObject.PresentObject;
        case PresentKind::Timeskip: return timeskipPresents[place].PresentObject.PresentObject;
    }
    return nullptr;
}

bool AtnasLogisticConsultancy::Open() const {
    return mm.presentsClaimedToday < DayCap && mm.totalPresentsClaimed < tuning.MaxPresentClaims;
}

bool AtnasLogisticConsultancy::SpotShown(PresentKind kind, int index) const {
    const std::vector<int>& today = TodayOf(mm, kind);
    const std::vector<bool>& claims = ClaimsOf(mm, kind);
    const auto place = static_cast<std::size_t>(index);
    return EventActive() && Open() && std::ranges::find(today, index) != today.end() && place < claims.size()
           && !claims[place];
}

void AtnasLogisticConsultancy::HideEverySpot() {
    for (const PresentKind kind : EveryPresentKind) {
        for (std::size_t index = 0; index < PlacesOf(kind); ++index) {
            if (Button* present = PresentOf(kind, static_cast<int>(index))) present->Hide();
        }
    }
}

void AtnasLogisticConsultancy::ShowSpots() {
    // The day's crystal places go to the log, which tells a player's report of a present they can't find.
    for (const int index : TodayOf(mm, PresentKind::Crystal)) {
        const Button* present = PresentOf(PresentKind::Crystal, index);
        mm.MainScene.GetPlatform().Log(
            fmt::format("Trying:{} {}", index, present ? present->Name() : std::string_view()));
    }
    for (const PresentKind kind : EveryPresentKind) {
        for (std::size_t index = 0; index < PlacesOf(kind); ++index) {
            if (Button* present = PresentOf(kind, static_cast<int>(index)))
                present->SetActive(SpotShown(kind, static_cast<int>(index)));
        }
    }
}

void AtnasLogisticConsultancy::RebuildClaims() {
    for (const PresentKind kind : EveryPresentKind) ClaimsOf(mm, kind).assign(PlacesOf(kind), false);
}

void AtnasLogisticConsultancy::SetSpotAmounts() {
    for (CrystalPresent& present : crystalPresents) present.Value = OfSize(tuning.crystal, present.presentSize);
    // A token's present holds the token bonus of now, whatever it is when the present is found.
    const double bonus = mm.PU->TKBonus();
    for (TokenPresent& present : tokenPresents) present.Value = OfSize(tuning.tokens, present.presentSize) * bonus;
    for (TimeskipPresent& present : timeskipPresents) {
        present.Value1 = static_cast<int>(OfSize(tuning.timeskip03, present.presentSize1));
        present.Value2 = static_cast<int>(OfSize(tuning.timeskip05, present.presentSize1));
        present.Value3 = static_cast<int>(OfSize(tuning.timeskip12, present.presentSize1));
    }
}

void AtnasLogisticConsultancy::ShowTotal() {
    widgets.totalPresentsFoundText->SetText("Total Presents Claimed: "
                                            + mm.Numbers.NumberToString(mm.totalPresentsClaimed));
    // With no present out, the day's counter alone would read as a day not yet begun.
    Label& state = *widgets.huntStateText;
    if (mm.totalPresentsClaimed >= tuning.MaxPresentClaims) {
        state.SetText(fmt::format("All {} presents of this Starmas are found. The hunt is over.",
                                  mm.Numbers.NumberToString(tuning.MaxPresentClaims)));
    } else if (mm.presentsClaimedToday >= DayCap) {
        state.SetText("Today's presents are all found. More come with the daily reset.");
    }
    state.SetActive(!Open());
}

void AtnasLogisticConsultancy::ShowDayCount(Label& label) const {
    label.SetText(fmt::format("{} / {}", mm.presentsClaimedToday, DayCap));
}

}  // namespace orvak
