#pragma once

#include <array>

#include "core/state/LoadoutState.h"
#include "kit/Buttons.h"

namespace orvak {

// One slot of one kind: its name, whether it is the one chosen for the next respec, and its save button.
struct LoadoutSlotWidgets {
    Button* Select = nullptr;
    Label* Name = nullptr;  // plain: the player typed it
    Node* Selected = nullptr;
    Node* NotSet = nullptr;
    Button* Save = nullptr;
};

struct LoadoutWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    // Perks, talents and the Zagreus tree, three slots each.
    std::array<std::array<LoadoutSlotWidgets, LoadoutSlots>, 3> Slots{};
    Node* TalentLocked = nullptr;
    Node* ZATLocked = nullptr;

    // The question before a slot is written.
    Node* Confirm = nullptr;
    Label* Question = nullptr;
    TextField* Name = nullptr;
    Button* Apply = nullptr;
    Button* Back = nullptr;

    // Where the panel opens from: the talents menu and the perk tree.
    Button* FromTalents = nullptr;
    Button* FromPerks = nullptr;
};

// "loadouts", with the slots "loadouts/perks/1" … "loadouts/zagreus/3" and their "save", and the question
// "loadout-name" with its "name" and "apply".
View LoadoutScreens(LoadoutWidgets& widgets);

}  // namespace orvak
