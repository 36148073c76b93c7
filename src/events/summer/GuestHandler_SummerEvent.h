#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "events/summer/CruiseComponent.h"
#include "events/summer/GuestDeck.h"

namespace orvak {

// The cruise's guests. Once the ship is built, a group arrives every so often while there is room; it pays its
// plinkies as it boards, stays a while and leaves, writing its review. Each group aboard has a circle of its own on the
// cruise's menu, which empties as its stay runs out and goes with it.
//
// The groups aboard are kept in the state as two lists, their sizes and their times aboard, so that a new visit finds
// them where they were: those are boarded again without paying or counting twice.
class GuestHandler_SummerEvent : public CruiseComponent {
public:
    GuestHandler_SummerEvent(Cruise& cruise, const GuestWidgets& widgets);

    // One group aboard.
    struct Guest {
        float currentTime = 0;  // seconds aboard
        int guestAmount = 0;
        std::shared_ptr<Node> guestCircle;
        Image* fill = nullptr;
    };

    void Initialize();
    // One fixed step of the cruise: the next arrival, then the stays.
    void GuestAddingTick();
    void GuestsStayTick();

    bool guestCapacityIsReached() const;
    void AddGuest(bool fromSave, int groupSize, float currentTime);

    void SetPlinkiesText();
    void UpdateMenuGuestsText();
    void SetGuestTexts();
    void SetGuestUISiblingOrder();

    const std::vector<Guest>& currentGuests() const { return guests; }

private:
    void SetGuestsToCurrentFromSave();
    void RemoveGuest(std::size_t index);
    void GivePlinkies();
    void SetCapacityFull();
    float Step() const;
    bool TutorialOnGoing() const;

    const GuestWidgets widgets;
    const Calculations_SummerEvent& calc;
    std::vector<Guest> guests;
    bool waitingForRoom = false;  // the arrival fill already shows full while nobody can board
};

}  // namespace orvak
