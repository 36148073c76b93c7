#pragma once

#include <memory>
#include <vector>

#include "effects/kappa/KappaWidgets.h"
#include "effects/kappa/OrganismController.h"
#include "engine/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace orvak {

class OrganismUpgrades;

// The organisms that drift in the Kappa scene's box: clones of the first, and merges of them all into one of the next
// kind. The first organism of the list is where a merge gathers.
class OrganismSpawner : public Component {
public:
    OrganismSpawner(Scene& scene, const KappaWidgets& widgets);

    // A copy of the first organism, just above it.
    void CloneOrganisms();
    // Every organism moves to the first and is merged away; then one of the next kind stands at the start point. Not
    // from the last kind, nor while a merge runs.
    void Merge();
    bool IsMerging() const { return merging; }

    // Puts `amount` new organisms of the current kind at random in the box, in place of those there were.
    // `organismType` isn't read: the kind is always the current one.
    void SpawnOrganisms(int amount, int organismType = 0);
    // One organism of the current kind at the start point.
    void AddNewOrganism();

    // Moves it to the first organism until it is near enough to be merged away.
    void StartMergeMove(std::shared_ptr<OrganismController> organism);

    Point PositionOf(const OrganismController& organism) const { return world.PositionOf(organism.rb); }

    // How near a moving organism must come to the first to merge, and how fast it goes.
    static constexpr float MergeReach = 50;
    static constexpr float MergeSpeed = 300;  // units a second
    static constexpr float CloneRise = 25;    // a clone appears this far above the first

    std::vector<std::shared_ptr<OrganismController>> organisms;
    OrganismUpgrades* organismUpgrades = nullptr;

private:
    void Hidden() override;
    void FixedStep() override;
    void Frame(Seconds elapsed) override;

    std::shared_ptr<OrganismController> Make(int kind, Point at);
    void Destroy(const OrganismController& organism);
    void Drop(const OrganismController& organism);
    Routine MergeMove(std::shared_ptr<OrganismController> organism);
    Routine WaitForMerge();
    void EndMerge();

    const KappaWidgets widgets;
    PhysicsWorld world;
    std::vector<std::shared_ptr<OrganismController>> drawn;  // every organism in the box, listed or moving to merge
    bool merging = false;
};

}  // namespace orvak
