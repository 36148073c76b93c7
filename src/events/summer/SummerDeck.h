#pragma once

#include "engine/View.h"
#include "kit/Panels.h"

namespace orvak {

struct Motif;
class CruiseInstaller;

// The frame of one of the cruise's menus: over the deck, under the cruise's amounts, closed from its top right corner.
// Its body is `place`, which the menu's screens fill.
View CruiseMenu(std::string name, std::string_view title, const Motif& motif, PanelWidgets& widgets, Node*& place);

// A card on deck.
View DeckCard(const Views& children = {});

// The cruise's scene as it stands before any part has put a screen in it: the sea, the deck with its places, the menus
// over it and the bar along the bottom. It fills the shell's widgets.
View SummerDeck(CruiseInstaller& in);

}  // namespace orvak
