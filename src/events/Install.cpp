/*
 * Wires the seasonal events into the game: their button and loading cover, their managers and a
 * check every five seconds. The managers are reached through mm, and the widgets through structs
 * that the screen's builder binds.
 */
#include "events/Install.h"

#include "core/Installer.h"
#include "events/EventManager.h"
#include "events/EventsGeneralFunctions.h"
#include "events/SceneManager_Events.h"
#include "events/summer/SummerScene.h"
#include "kit/Buttons.h"
#include "ui/MenuNavigator.h"

namespace orvak {

void InstallEvents(Installer& in, const EventsTuning& tuning) {
    MM& mm = in.mm;
    EventSwitchWidgets& widgets = in.Widgets<EventSwitchWidgets>();
    NavigatorWidgets& navigator = in.Widgets<NavigatorWidgets>();
    // Over everything, the cover of a switch; and, among the main screen's buttons, the one that boards the event.
    in.Screen(Layer::Darkening, [&widgets, &navigator] {
        navigator.RightSideMenuCanvasGroup->Add(IconButton("event", "sailing").Hidden().Bind(widgets.EventButton));
        return LoadingScreen::Cover().Bind(widgets.Cover);
    });

    in.Manager(mm.EventMan, tuning);
    in.Manager(mm.EGF);
    // Its constructor copies the widget pointers and uses the button at once, so they must be
    // bound by then.
    in.Manager(mm.EventSwitch, std::cref(widgets),
               std::map<std::string, SceneManager_Events::Builder, std::less<>>{
                   {std::string(MainSceneSummerEvent), BuildSummerScene}});
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        // The date goes first, as it may change the flag that the button shows.
        mm.EventMan->CheckForNewDay();
        mm.EventSwitch->ShowEventButton();
    });
}

}  // namespace orvak
