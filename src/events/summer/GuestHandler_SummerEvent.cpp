/*
 * Runs the guests' round on the fixed steps of the visit: time gathers until a group boards and
 * pays, its stay is counted, and its leaving asks for a review. A group lives in three places at
 * once, the `guests` vector and the two saved lists, and the same index must mean the same group
 * in all of them. AddGuest and RemoveGuest keep that match along with the count aboard and the
 * circles. At the start the saved lists are played back through AddGuest and then written again
 * from what really boarded.
 */
#include "events/summer/GuestHandler_SummerEvent.h"

#include <chrono>
#include <string>

#include "core/MM.h"
#include "engine/Scene.h"
#include "events/summer/ReviewHandler_SummerEvent.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"

namespace orvak {
namespace {

void Write(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

void Fill(Image* image, float fill) {
    if (image) image->SetFill(fill);
}

// Goes through a whole number because std::to_string on a double would print 12 as "12.000000".
std::string Whole(double count) {
    return std::to_string(static_cast<long long>(count));
}

}  // namespace

// The hooks hold a bare `this` and are not taken off again here, so the component has to live for
// as long as the visit may call them.
GuestHandler_SummerEvent::GuestHandler_SummerEvent(Cruise& cruise, const GuestWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets), calc(cruise.Calc) {
    cruise.Guests = this;
    cruise.hooks.Start.Add(CruiseStart::Guests, [this] { Initialize(); });
    cruise.hooks.Tick.Add(CruiseTick::GuestsArrive, [this] { GuestAddingTick(); });
    cruise.hooks.Tick.Add(CruiseTick::GuestsStay, [this] { GuestsStayTick(); });
    cruise.hooks.OnOpen(CruisePlace::Guests) += [this] {
        SetGuestTexts();
        SetGuestUISiblingOrder();
    };
    cruise.hooks.PlinkiesChanged += [this] { SetPlinkiesText(); };
}

// A cruise without a tutorial part counts as having none under way, so its guests are never held
// up.
bool GuestHandler_SummerEvent::TutorialOnGoing() const {
    return cruise.Tutorial && cruise.Tutorial->tutorialOnGoing;
}

float GuestHandler_SummerEvent::Step() const {
    return std::chrono::duration<float>(Scene::FixedStepLength).count();
}

// Circles and groups are cleared before the saved ones board, so that a second call does not show
// them twice.
void GuestHandler_SummerEvent::Initialize() {
    SetPlinkiesText();
    UpdateMenuGuestsText();
    if (widgets.guestCircles) widgets.guestCircles->RemoveAll();
    guests.clear();
    SetGuestsToCurrentFromSave();
}

void GuestHandler_SummerEvent::SetGuestsToCurrentFromSave() {
    // AddGuest adds each group to this count again, so it has to start from nothing.
    mm.currentGuestAmount_SummerEvent = 0;
    std::vector<int> sizes = std::move(mm.currentGuestGroupSizes);
    std::vector<float> times = std::move(mm.currentGuestLeaveTimes);
    // A size without a time, or a time without a size, makes no group and is dropped.
    const std::size_t groups = std::min(sizes.size(), times.size());
    // With room for 10 and saved sizes 4, 4, 4, 4, the groups board as 4, 4 and 2, and the fourth
    // is turned away. The lists written below then hold 4, 4, 2.
    for (std::size_t k = 0; k < groups; ++k) AddGuest(true, sizes[k], times[k]);
    // The lists name the groups that boarded again, as they boarded: one that no longer fits is gone, and would
    // otherwise stay in the lists for ever without a circle or a stay.
    mm.currentGuestGroupSizes.clear();
    mm.currentGuestLeaveTimes.clear();
    for (const Guest& guest : guests) {
        mm.currentGuestGroupSizes.push_back(guest.guestAmount);
        mm.currentGuestLeaveTimes.push_back(guest.currentTime);
    }
}

bool GuestHandler_SummerEvent::guestCapacityIsReached() const {
    return mm.currentGuestAmount_SummerEvent >= calc.maxGuestCapacity();
}

void GuestHandler_SummerEvent::GuestAddingTick() {
    const bool shipBuilt = Reached(MainUpgradeMilestoneEnums::buildCruiseShip, mm.mainUpgradeLevel_SummerEvent);
    // The bar also stands full, and the arrival time also rests, before the ship is built and
    // while a tutorial is under way.
    if (!guestCapacityIsReached() && shipBuilt && !TutorialOnGoing()) {
        waitingForRoom = false;
        const float interval = calc.secBetweenGuests();
        // The step that brings the time up to the interval only fills the bar; the group boards on
        // the next one. An interval of 0 goes straight to boarding and so never reaches the
        // division.
        if (mm.currentGuestArriveTime < interval) {
            mm.currentGuestArriveTime += Step();
            Fill(widgets.nextGuestFill, mm.currentGuestArriveTime / interval);
        } else {
            // The size 0 is only a placeholder, as AddGuest works out the size of a new group
            // itself.
            AddGuest(false, 0, 0);
            mm.currentGuestArriveTime = 0;
        }
    } else if (!waitingForRoom) {
        // The time gathered so far is kept for when there is room again.
        waitingForRoom = true;
        Fill(widgets.nextGuestFill, 1);
    }
}

// Boards one group. A saved group brings its size and time aboard and skips the payment, the
// all-time count and the saved lists, which its caller rebuilds; a new one gets its size here.
void GuestHandler_SummerEvent::AddGuest(bool fromSave, int groupSize, float currentTime) {
    const int capacity = calc.maxGuestCapacity();
    if (mm.currentGuestAmount_SummerEvent >= capacity) {
        SetCapacityFull();
        return;
    }
    if (cruise.Tutorial) {
        cruise.Tutorial->CheckTutorial(TutorialName_SummerEvent::guestsTutorial, false,
                                       TutorialName_SummerEvent::introTutorial);
    }
    if (!fromSave) groupSize = calc.GuestGroupMultiplier();
    // A group boards only as many as fit.
    if (mm.currentGuestAmount_SummerEvent + groupSize > capacity) {
        // With 18 aboard, room for 20 and a group of 5, only 2 board. The check above for a full
        // ship ensures that at least one place is left.
        groupSize = capacity - static_cast<int>(mm.currentGuestAmount_SummerEvent);
    }
    mm.currentGuestAmount_SummerEvent += groupSize;
    if (!fromSave) mm.allTimeGuestAmount_SummerEvent += groupSize;

    GuestCircleWidgets circle;
    std::shared_ptr<Node> node = GuestCircle(circle);
    Write(circle.Size, std::to_string(groupSize));
    if (widgets.guestCircles) widgets.guestCircles->Add(node);

    if (!fromSave) {
        // Listeners to this payment already find the group in the count aboard, but not yet in
        // `guests` or the saved lists.
        GivePlinkies();
        mm.currentGuestGroupSizes.push_back(groupSize);
        mm.currentGuestLeaveTimes.push_back(currentTime);
    }
    UpdateMenuGuestsText();
    guests.push_back({.currentTime = currentTime, .guestAmount = groupSize, .guestCircle = node, .fill = circle.Fill});
    // A group saved 15 seconds into a stay of 60 comes back with its ring at 0.75; a new one
    // starts at 1.
    Fill(circle.Fill, 1 - currentTime / calc.secGuestStays());
}

void GuestHandler_SummerEvent::GivePlinkies() {
    // One payment for the group, whatever its size.
    const BD paid = calc.PlinkiesPerGuestCalculation();
    // Both totals rise before the hook is called, since its listeners read the plinkies from the
    // state. The amount is worked out once, so both get the same.
    mm.plinkies_SummerEvent += paid;
    mm.plinkies_SummerEvent_AllTime += paid;
    // The ship's price and the guests' label hear of it; the menus may open.
    cruise.hooks.PlinkiesChanged();
    if (cruise.Unlocks) cruise.Unlocks->CheckMenuUnlocks();
}

void GuestHandler_SummerEvent::GuestsStayTick() {
    if (TutorialOnGoing()) return;
    const float stays = calc.secGuestStays();
    // In the order they came; one that leaves lets the next take its place in the list.
    for (std::size_t k = 0; k < guests.size();) {
        // This reference is dead once RemoveGuest has erased the group, so nothing may use it
        // after that call.
        Guest& guest = guests[k];
        guest.currentTime += Step();
        // Copied to the state on each step, so that a later visit resumes the stay from here.
        if (k < mm.currentGuestLeaveTimes.size()) mm.currentGuestLeaveTimes[k] = guest.currentTime;
        Fill(guest.fill, 1 - guest.currentTime / stays);
        if (guest.currentTime >= stays) {
            // `k` stays put: if the second of three groups leaves, the third moves to index 1 and
            // still gets its step in this pass.
            RemoveGuest(k);
        } else {
            ++k;
        }
    }
}

void GuestHandler_SummerEvent::RemoveGuest(std::size_t index) {
    // A copy, because the erase below destroys the entry while its size and circle are still
    // needed.
    const Guest guest = guests[index];
    guests.erase(guests.begin() + static_cast<std::ptrdiff_t>(index));
    mm.currentGuestAmount_SummerEvent -= guest.guestAmount;
    if (widgets.guestCircles) widgets.guestCircles->Remove(*guest.guestCircle);
    UpdateMenuGuestsText();
    if (index < mm.currentGuestGroupSizes.size())
        mm.currentGuestGroupSizes.erase(mm.currentGuestGroupSizes.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < mm.currentGuestLeaveTimes.size())
        mm.currentGuestLeaveTimes.erase(mm.currentGuestLeaveTimes.begin() + static_cast<std::ptrdiff_t>(index));
    // Comes last, when the count, the circles and all the lists already agree that the group has
    // gone.
    if (cruise.Reviews) cruise.Reviews->CreateReview(guest.guestAmount);
}

void GuestHandler_SummerEvent::SetGuestUISiblingOrder() {
    if (!widgets.guestCircles) return;
    // Goes from the front, so that each circle settles behind those already placed.
    for (std::size_t k = 0; k < guests.size(); ++k) widgets.guestCircles->Move(*guests[k].guestCircle, k);
}

void GuestHandler_SummerEvent::UpdateMenuGuestsText() {
    Write(widgets.currentGuestsText,
          Whole(mm.currentGuestAmount_SummerEvent) + " / " + std::to_string(calc.maxGuestCapacity()));
    Write(widgets.guestsAllTime, mm.Numbers.NumberToString(mm.allTimeGuestAmount_SummerEvent));
}

void GuestHandler_SummerEvent::SetCapacityFull() {
    // Stands in place of the usual "20 / 20" until UpdateMenuGuestsText next writes the label.
    Write(widgets.currentGuestsText, "MAX: " + Whole(mm.currentGuestAmount_SummerEvent));
    mm.currentGuestArriveTime = 0;
    Fill(widgets.nextGuestFill, 0);
}

void GuestHandler_SummerEvent::SetPlinkiesText() {
    Write(widgets.plinkiesAmount, mm.Numbers.NumberToString(mm.plinkies_SummerEvent));
}

void GuestHandler_SummerEvent::SetGuestTexts() {
    SetPlinkiesText();
    UpdateMenuGuestsText();
}

}  // namespace orvak
