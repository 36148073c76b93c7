/*
 * Moves a scene's components and routines through game time, and passes pause, focus and quit on
 * to them and to the scene shown instead. A destroyed component leaves a null in the list, so the
 * indices kept for steps and frames stay good while calls add or destroy others. A frame starts
 * new components, advances the clock, then runs fixed steps, frame hooks, routines and last the
 * other scene.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <atomic>

namespace orvak {

std::uint64_t Scene::NextTreeVersion() {
    // Shared by every scene, as the appraisers' scenes change on their own threads.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Scene::Scene(Platform& platform) : platform(platform) {
    root->SetLayout({.Arrange = Flow::Stack});
    root->Enter(this);
    root->UpdateVisible();
}

template <class Call>
void Scene::ForEachStarted(Call call) {
    for (std::size_t i = 0; i < startedCount; ++i) {
        if (components[i]) call(*components[i]);
    }
}

void Scene::SetCanvasSize(Point size) {
    if (std::exchange(canvasSize, size) != size) OnResized();
}

template <class Call>
void Scene::ForEachStillCalled(std::vector<std::size_t>& called, bool Component::*still, Call call) {
    // A call may add components, which the list takes in at its end, or destroy any of them.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < called.size(); ++i) {
        const std::size_t index = called[i];
        if (Component* component = components[index]; component && component->*still && component->IsAwake())
            call(*component);
        // Looked up again by index, since the call may have destroyed the component or cleared its
        // flag. A sleeping one is skipped but kept.
        if (components[index] && components[index]->*still) called[kept++] = index;
    }
    called.resize(kept);
}

void Scene::Start() {
    while (startedCount < components.size()) {
        // Counted before Begin, so a nested Start can't begin it twice, and components that Begin
        // adds are started by this same loop.
        const std::size_t index = startedCount++;
        Component* component = components[index];
        if (!component) continue;
        stepping.push_back(index);
        framing.push_back(index);
        component->Begin();
    }
}

void Scene::ShowInstead(Scene* other) {
    if (instead == other) return;
    input.CancelAll();
    if (instead) instead->GetInput().CancelAll();
    instead = other;
    if (other) other->SetCanvasSize(canvasSize);
}

void Scene::Frame(Seconds elapsed) {
    if (paused || quit) return;
    const Seconds given = elapsed;
    Start();
    // A frame of 90 s moves the game by a single step of 0.02 s.
    if (elapsed >= LongestFrame) {
        Resume();
        elapsed = FixedStepLength;
    }
    frameLength = std::max(elapsed, Seconds::zero());
    now += frameLength;
    scheduler.BeginFrame(now);

    // What is left over waits for the next frame: 50 ms runs two steps and keeps 10 ms.
    for (unstepped += frameLength; unstepped >= FixedStepLength; unstepped -= FixedStepLength)
        ForEachStillCalled(stepping, &Component::stepped, [](Component& component) { component.FixedStep(); });
    ForEachStillCalled(framing, &Component::framed, [this](Component& component) { component.Frame(frameLength); });
    scheduler.ResumeDue();
    if (instead) instead->Frame(given);
}

void Scene::Pause() {
    if (std::exchange(paused, true)) return;
    input.CancelAll();
    ForEachStarted([](Component& component) { component.Paused(); });
    if (instead) instead->Pause();
}

// Doesn't ask whether the scene was paused, since Frame also calls it after a sleep that no Pause
// announced.
void Scene::Resume() {
    paused = false;
    ForEachStarted([](Component& component) { component.Resumed(); });
    if (instead) instead->Resume();
}

void Scene::SetFocus(bool focused) {
    if (!focused) input.CancelAll();
    ForEachStarted([focused](Component& component) { component.FocusChanged(focused); });
    if (instead) instead->SetFocus(focused);
}

void Scene::Quit() {
    if (std::exchange(quit, true)) return;
    input.CancelAll();
    ForEachStarted([](Component& component) { component.Quitting(); });
    if (instead) instead->Quit();
}

bool Scene::MayQuit() {
    bool may = true;
    // After the first refusal no further component is asked.
    ForEachStarted([&may](Component& component) { may = may && component.MayQuit(); });
    return may && (!instead || instead->MayQuit());
}

void Scene::Forget(const Component& component) {
    *std::ranges::find(components, &component) = nullptr;
}

}  // namespace orvak
