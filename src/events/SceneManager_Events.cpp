/*
 * Runs the switch between the station and an event's scene as two routines, one each way. Each
 * saves, waits, covers the scene being left, swaps scenes and uncovers the one entered. The flag
 * `switching` spans the whole routine, and `aboard` owns the event's scene and tells which side
 * the player is on.
 */
#include "events/SceneManager_Events.h"

#include "engine/Widgets.h"
#include "events/EventManager.h"
#include "events/summer/SummerScene.h"
#include "save/SaveSystem.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// A moment for the save's banner before the cover comes.
constexpr Seconds BeforeCovering = 0.2s;

}  // namespace

SceneManager_Events::SceneManager_Events(MM& mm, const EventSwitchWidgets& widgets,
                                         std::map<std::string, Builder, std::less<>> scenes)
    : Manager(mm), widgets(widgets), scenes(std::move(scenes)) {
    widgets.EventButton->OnClick += [this] { LoadEventSceneButton(std::string(MainSceneSummerEvent)); };
}

void SceneManager_Events::Start() {
    mm.MN->Leads(*widgets.EventButton, *widgets.Cover);
    ShowEventButton();
}

void SceneManager_Events::ShowEventButton() {
    widgets.EventButton->SetActive(mm.EventMan->summerEventActive);
}

void SceneManager_Events::LoadEventSceneButton(std::string sceneToLoad) {
    // Unknown names stop here, so the lookup in ToEvent finds its builder.
    if (switching || aboard || !scenes.contains(sceneToLoad)) return;
    // Set before the routine runs, so that a second press during its waits is refused.
    switching = true;
    Run(ToEvent(std::move(sceneToLoad)));
}

void SceneManager_Events::LoadMainSceneButton() {
    if (switching || !aboard) return;
    switching = true;
    Run(ToMainScene());
}

Routine SceneManager_Events::ToEvent(std::string sceneToLoad) {
    (void)mm.SS->SaveGame(true);
    co_await Wait(BeforeCovering);
    co_await loading.Covering(widgets.Cover, &mm.MainScene);

    aboard = scenes.find(sceneToLoad)->second(mm);
    aboard->Stage.Start();
    mm.SS->Aboard(aboard->Stage, *aboard->NoticeRoom);
    mm.MainScene.ShowInstead(&aboard->Stage);
    // Hidden only now that the event's scene, with its own cover up, is the one shown.
    LoadingScreen::UnloadLoadingScreenScene(*widgets.Cover);

    co_await LoadingScreen::Uncovering(aboard->Cover, &mm.MainScene);
    switching = false;
}

Routine SceneManager_Events::ToMainScene() {
    (void)mm.SS->SaveGame(true);
    co_await Wait(BeforeCovering);
    co_await loading.Covering(aboard->Cover, &mm.MainScene);

    // The station's cover stands opaque before the station returns, so the swap stays hidden.
    widgets.Cover->SetAlpha(1);
    widgets.Cover->Show();
    mm.MainScene.ShowInstead(nullptr);
    // The front end lets go of the event's scene as it next draws: only then can it go.
    while (aboard->Stage.Observer) co_await NextFrame();
    aboard.reset();

    // The event's cover went with its scene, so the station's fades out.
    co_await LoadingScreen::Uncovering(widgets.Cover, &mm.MainScene);
    switching = false;
}

}  // namespace orvak
