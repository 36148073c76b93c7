#include "effects/kappa/OrganismSpawner.h"

#include <cmath>
#include <numbers>

#include "effects/kappa/OrganismUpgrades.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace orvak {
namespace {

// Each organism is pushed off in a random direction as it appears, and drifts on, bouncing, until it merges.
constexpr float StartImpulse = 50;

float Distance(Point a, Point b) {
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

}  // namespace

void OrganismController::MergeThisOrganism() {
    if (const auto self = std::ranges::find(spawner.organisms, this, &std::shared_ptr<OrganismController>::get);
        self != spawner.organisms.end())
        spawner.StartMergeMove(*self);
}

OrganismSpawner::OrganismSpawner(Scene& scene, const KappaWidgets& widgets)
    : Component(scene, *widgets.poolParent), widgets(widgets), world(widgets.BoxSize) {}

std::shared_ptr<OrganismController> OrganismSpawner::Make(int kind, Point at) {
    const BodyId body = world.Add({.Position = at, .Radius = widgets.OrganismRadius[kind]});
    const double angle = platform.RandomBetween(0, 2 * std::numbers::pi);
    world.ApplyImpulse(
        body, {static_cast<float>(StartImpulse * std::cos(angle)), static_cast<float>(StartImpulse * std::sin(angle))});
    auto organism = std::make_shared<OrganismController>(*this, body, widgets.organismPrefabs[kind](), kind);
    widgets.poolParent->Add(organism->Shape);
    drawn.push_back(organism);
    Frame(0s);
    return organism;
}

void OrganismSpawner::Destroy(const OrganismController& organism) {
    widgets.poolParent->Remove(*organism.Shape);
    world.Remove(organism.rb);
    std::erase_if(drawn, [&organism](const auto& each) { return each.get() == &organism; });
}

void OrganismSpawner::Drop(const OrganismController& organism) {
    std::erase_if(organisms, [&organism](const auto& each) { return each.get() == &organism; });
}

// Those there were go too: organisms that no list holds would drift on, uncounted, at every showing.
void OrganismSpawner::SpawnOrganisms(int amount, int /*organismType*/) {
    while (!drawn.empty()) Destroy(*drawn.back());
    organisms.clear();
    const int kind = organismUpgrades->currentOrganism;
    const Point box = widgets.BoxSize;
    for (int i = 0; i < amount; ++i) {
        const Point at{static_cast<float>(platform.RandomBetween(0, box.X)),
                       static_cast<float>(platform.RandomBetween(0, box.Y))};
        organisms.push_back(Make(kind, at));
    }
}

void OrganismSpawner::AddNewOrganism() {
    organisms.push_back(Make(organismUpgrades->currentOrganism, widgets.startSpawnPos));
}

void OrganismSpawner::CloneOrganisms() {
    if (organisms.empty() || merging) return;
    const OrganismController& first = *organisms.front();
    const Point at = PositionOf(first);
    organisms.push_back(Make(first.Kind, {at.X, at.Y - CloneRise}));
    organismUpgrades->OnClone();
}

void OrganismSpawner::Merge() {
    if (merging || !organismUpgrades->CanMerge()) return;
    merging = true;
    widgets.mergeButton->SetInteractable(false);
    // A move that starts within reach takes its organism off the list at once, so the moves are started from a copy.
    const std::vector<std::shared_ptr<OrganismController>> present(organisms.begin() + 1, organisms.end());
    for (const auto& organism : present) organism->MergeThisOrganism();
    // Counted before the wait starts, which ends at once if every organism was already within reach.
    ++organismUpgrades->currentOrganism;
    Run(WaitForMerge());
}

void OrganismSpawner::StartMergeMove(std::shared_ptr<OrganismController> organism) {
    organism->collider = false;
    world.SetCollides(organism->rb, false);
    Run(MergeMove(std::move(organism)));
}

Routine OrganismSpawner::MergeMove(std::shared_ptr<OrganismController> organism) {
    for (;;) {
        if (organisms.empty() || organisms.front() == organism) co_return;
        const Point target = PositionOf(*organisms.front());
        const Point at = PositionOf(*organism);
        const float distance = Distance(at, target);
        if (distance <= MergeReach) {
            Drop(*organism);
            Destroy(*organism);
            co_return;
        }
        world.SetVelocity(organism->rb, {});
        const float step = std::min(MergeSpeed * static_cast<float>(scene.FrameLength().count()), distance);
        world.SetPosition(organism->rb,
                          {at.X + (target.X - at.X) * step / distance, at.Y + (target.Y - at.Y) * step / distance});
        co_await NextFrame();
    }
}

Routine OrganismSpawner::WaitForMerge() {
    while (organisms.size() > 1) co_await NextFrame();
    EndMerge();
}

// Closing the scene ends the moves; the merge they were for is finished at once.
void OrganismSpawner::Hidden() {
    if (merging) EndMerge();
}

// The count and the prices are those of the one organism left, at once: kept until the next clone, as the scene once
// had them, they would name organisms that are no longer there.
void OrganismSpawner::EndMerge() {
    merging = false;
    while (!drawn.empty()) Destroy(*drawn.back());
    organisms.clear();
    AddNewOrganism();
    widgets.mergeButton->Hide();
    widgets.mergeButton->SetInteractable(true);
    organismUpgrades->OnClone();
}

void OrganismSpawner::FixedStep() {
    world.Step(Scene::FixedStepLength);
}

void OrganismSpawner::Frame(Seconds) {
    const Point half{widgets.BoxSize.X / 2, widgets.BoxSize.Y / 2};
    for (const auto& organism : drawn) {
        const Point at = world.PositionOf(organism->rb);
        organism->Shape->SetOffset({at.X - half.X, at.Y - half.Y});
    }
}

}  // namespace orvak
