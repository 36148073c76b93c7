#include "ui/HostPlaces.h"

#include "engine/View.h"

namespace orvak {

void HostPlaces::Furnish(HostPage page, Room room, Node& panel) const {
    const auto found = fills.find({page, room});
    if (found == fills.end()) return;
    Node* place = &panel;
    if (room == Room::Over) {
        // A menu's page is a backdrop round one column: the column is lent, so that what lies on the menu keeps to its
        // width in a wide window. The layer takes no room and no input of its own: only what is put in it does.
        Node& under = panel.Children().size() == 1 ? *panel.Children().front() : panel;
        place = &under.Add(Free().Named("guests").Floating());
    }
    for (const Fill& fill : found->second) fill(*place);
}

}  // namespace orvak
