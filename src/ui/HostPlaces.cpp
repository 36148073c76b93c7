#include "ui/HostPlaces.h"

#include "engine/View.h"

namespace orvak {

void HostPlaces::Furnish(HostPage page, Room room, Node& panel) const {
    const auto found = fills.find({page, room});
    if (found == fills.end()) return;
    Node* place = &panel;
    if (room == Room::Over) {
        // It takes no room and no input of its own: only what is put in it does.
        const View layer = Free().Named("guests").Floating();
        place = &panel.Add(layer);
    }
    for (const Fill& fill : found->second) fill(*place);
}

}  // namespace orvak
