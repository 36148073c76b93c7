#include "ui/HostPlaces.h"

#include <algorithm>

#include "engine/View.h"
#include "engine/Widgets.h"
#include "kit/Theme.h"

namespace orvak {

Node* HostPlaces::Furnish(HostPage page, Room room, Node& panel) const {
    const auto found = fills.find({page, room});
    if (found == fills.end()) return nullptr;
    Node* place = &panel;
    // A menu's page is a backdrop round one column: the column is lent, so that what lies on the menu keeps to its
    // width in a wide window.
    Node& column = panel.Children().size() == 1 ? *panel.Children().front() : panel;
    if (room == Room::Over) {
        // The layer takes no room and no input of its own: only what is put in it does.
        place = &column.Add(Free().Named("guests").Floating());
    } else if (room == Room::Shelf) {
        place = &Shelf(panel);
    }
    for (const Fill& fill : found->second) fill(*place);
    return place;
}

// A sheet, a card with its heading over a list, takes the shelf after its rows, which scroll; a menu, a backdrop whose
// first child is its column, takes it right under its title row.
Node& HostPlaces::Shelf(Node& panel) {
    const View shelf = Row().Named("guests").Justify(Align::Center).Gap(theme::Gap);
    for (const auto& child : panel.Children()) {
        if (child->GetKind() == Kind::ScrollList) return child->Add(shelf);
    }
    Node& column = panel.Children().empty() ? panel : *panel.Children().front();
    Node& added = column.Add(shelf);
    column.Move(added, std::min<std::size_t>(1, column.Children().size() - 1));
    return added;
}

}  // namespace orvak
