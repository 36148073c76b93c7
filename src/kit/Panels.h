#pragma once

#include <string>

#include "kit/Buttons.h"

// What a screen is put in. All but the sheet fill the canvas, and all start hidden.

namespace orvak {

struct PanelWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
};

// Rises over the bottom bar, leaving the main screen in view. Its rows scroll if it is given too little room.
View Sheet(std::string name, std::string_view title, Color accent, const Views& rows, const Views& besideTitle = {});

// What the player's options do to a sheet. A thing in its header goes beside the title (Start) or into the corner
// (End).
void SetSheetHeight(Node& sheet, float height);
void SetSheetNarrow(Node& sheet, bool narrow);
void PlaceInSheetHeader(Node& item, Align side);

// Covers the screen, and closes from its top right corner.
struct MenuParts {
    std::string_view Title;
    Views Header;   // beside the title: an amount chip, say
    Views Actions;  // beside the close button, always: the bulk amount, say
    Views Body;     // a column; let a List in it grow
};
View FullMenu(std::string name, const MenuParts& parts, PanelWidgets& widgets);

// Covers the screen, and is left only by a button in its content.
View FullPage(std::string name, const Views& content);

// In a wide window a menu or page takes a column of this width, and at 0 all of it. With none it is as it was made.
void SetPageWidth(Node& page, std::optional<float> width);

// A card over the dimmed screen. Its body scrolls if it must.
struct DialogParts {
    std::string_view Title;
    Color Accent = theme::Accent;
    Views Body;
    Views Buttons;  // side by side, the main action last
};
View Dialog(std::string name, const DialogParts& parts);

// The way out of a dialog: named "cancel", it answers Escape and Back.
View CancelButton(std::string_view text = "Cancel");

// A line that is shown at the top of the screen for a moment and takes no input.
View TimedMessage(std::string name, const Motif& motif, Label*& text);
// The card of such a line, for a screen that gives it a place of its own.
View MessageCard(const Motif& motif, Label*& text);

}  // namespace orvak
