#pragma once

#include <compare>
#include <functional>
#include <map>
#include <variant>
#include <vector>

#include "core/Particle.h"
#include "ui/Menu.h"

namespace orvak {

class Node;

// The pages that lend room to other features' things: the main screen, a menu of the table or a particle's sheet.
struct TheMainScreen {
    auto operator<=>(const TheMainScreen&) const = default;
};
using HostPage = std::variant<TheMainScreen, Menu, Particle>;

// Room that a page lends to things of other features, so that neither names the other. A feature adds what it puts
// there as it installs; the host runs those whenever it builds the page's screen, however late that comes, so that a
// guest must expect its widgets to appear at any time after its manager is made.
class HostPlaces {
public:
    enum class Room {
        Over,   // a free layer over the whole page, each thing at its own place
        Doors,  // among the page's own doors to other menus
        Shelf,  // a row of the page's own flow, clear of all else on it: under a menu's title, after a sheet's rows
        // The main screen's: a column at the foot of its stage, for what is told for a moment, one note over the
        // other. It gives way to the dock's panels, as `Over` does.
        Foot,
    };
    using Fill = std::function<void(Node& room)>;

    void Add(HostPage page, Room room, Fill fill) { fills[{page, room}].push_back(std::move(fill)); }

    // For a host, as it builds the page: `Over` lays a free layer over `panel` and fills that; `Doors` and `Foot` fill
    // `panel` itself, which is where the doors are, or the column at the foot; `Shelf` puts a row into the menu's
    // column under its title, or at the end of a sheet's rows, and fills that. An empty shelf takes no room. Returns
    // the room filled, or null where nobody asked for room.
    Node* Furnish(HostPage page, Room room, Node& panel) const;

private:
    static Node& Shelf(Node& panel);

    std::map<std::pair<HostPage, Room>, std::vector<Fill>> fills;
};

}  // namespace orvak
