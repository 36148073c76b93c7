#pragma once

#include <string>

#include "engine/View.h"

// A saved copy of the game as a card: its date and figures, with a load and a save button. The slots on this device
// and those in the cloud share it, and their confirmations look alike.

namespace orvak {

struct SlotCardWidgets {
    Label* Date = nullptr;
    Label *SE = nullptr, *Lvl = nullptr, *Tasks = nullptr, *Dailys = nullptr, *BossR = nullptr, *DC = nullptr;
    Button* Save = nullptr;
    Button* Load = nullptr;
};

View SlotCard(std::string name, std::string_view title, SlotCardWidgets& slot);

// The question before a slot is overwritten or loaded.
struct SlotConfirmationWidgets {
    Node* Dialog = nullptr;
    Label* Title = nullptr;
    Label* Question = nullptr;
    Button* Yes = nullptr;
    Button* Cancel = nullptr;
};

View SlotConfirmation(std::string name, std::string_view title, std::string_view action,
                      SlotConfirmationWidgets& widgets);

}  // namespace orvak
