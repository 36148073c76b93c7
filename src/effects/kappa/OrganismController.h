#pragma once

#include <memory>
#include <utility>

#include "engine/Node.h"
#include "engine/physics/PhysicsWorld.h"

namespace orvak {

class OrganismSpawner;

// One organism in the box: its body, its collider and the node that shows it.
class OrganismController {
public:
    OrganismController(OrganismSpawner& spawner, BodyId rb, std::shared_ptr<Node> node, int kind)
        : rb(rb), Shape(std::move(node)), Kind(kind), spawner(spawner) {}

    // Starts its move to the first organism, where it is merged away.
    void MergeThisOrganism();

    const BodyId rb;
    const std::shared_ptr<Node> Shape;
    const int Kind;
    bool collider = true;  // off while it moves to a merge

private:
    OrganismSpawner& spawner;
};

}  // namespace orvak
