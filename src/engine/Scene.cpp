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

void Scene::Start() {
    while (startedCount < components.size()) {
        if (Component* component = components[startedCount++]) component->Begin();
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
    if (elapsed >= LongestFrame) {
        Resume();
        elapsed = FixedStepLength;
    }
    frameLength = std::max(elapsed, Seconds::zero());
    now += frameLength;
    scheduler.BeginFrame(now);

    for (unstepped += frameLength; unstepped >= FixedStepLength; unstepped -= FixedStepLength) {
        ForEachStarted([](Component& component) {
            if (component.stepped && component.IsAwake()) component.FixedStep();
        });
    }
    ForEachStarted([this](Component& component) {
        if (component.framed && component.IsAwake()) component.Frame(frameLength);
    });
    scheduler.ResumeDue();
    if (instead) instead->Frame(given);
}

void Scene::Pause() {
    if (std::exchange(paused, true)) return;
    input.CancelAll();
    ForEachStarted([](Component& component) { component.Paused(); });
    if (instead) instead->Pause();
}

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

void Scene::Forget(const Component& component) {
    *std::ranges::find(components, &component) = nullptr;
}

}  // namespace orvak
