#include "events/summer/SummerScene.h"

#include "core/MM.h"
#include "engine/Platform.h"
#include "engine/Widgets.h"
#include "events/SceneManager_Events.h"
#include "kit/Basics.h"
#include "kit/Buttons.h"
#include "kit/Theme.h"

namespace orvak {

// The ship's deck: for now its name and the way back. The cruise's own screens and components join it here.
std::unique_ptr<EventScene> BuildSummerScene(MM& mm) {
    auto event = std::make_unique<EventScene>(mm.MainScene.GetPlatform());
    Button* back = nullptr;
    Node& root = event->Stage.Root();
    root.Add(Backdrop());
    root.Add(Column({Title("Summer Cruise"), Quiet("The ship is being fitted out for her first passengers."),
                     ActionButton("back", "Back to the station").Bind(back)})
                 .Padding(theme::Margin)
                 .Gap(theme::Gap)
                 .Justify(Align::Center)
                 .AlignX(Align::Center));
    Node& cover = root.Add(LoadingScreen::Cover());
    cover.Show();
    event->Cover = &cover;
    back->OnClick += [&mm] { mm.EventSwitch->LoadMainSceneButton(); };
    return event;
}

}  // namespace orvak
