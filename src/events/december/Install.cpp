#include "events/december/Install.h"

#include "core/Installer.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "events/december/StarmasScreens.h"
#include "ui/HostPlaces.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

void Claim(MM& mm, PresentKind kind, int number) {
    switch (kind) {
        case PresentKind::Crystal: return mm.ALC->ClaimDiamondPresent(number);
        case PresentKind::Token: return mm.ALC->ClaimTokenPresent(number);
        case PresentKind::Timeskip: return mm.ALC->ClaimTimeskipPresent(number);
    }
}

}  // namespace

// Each present hides on a page that a host lends it, and comes whenever the host builds that page: before the hunt's
// manager is made, it waits in the widgets for it; after, it is handed straight to the manager. The day is checked
// at start, after a load and every five seconds, so that a new day's presents come within five seconds of the reset.
void InstallPresentHunt(Installer& in, const PresentHuntTuning& tuning) {
    MM& mm = in.mm;
    StarmasWidgets& widgets = in.Widgets<StarmasWidgets>();
    HostPlaces& places = in.Widgets<HostPlaces>();
    NavigatorWidgets& navigator = in.Widgets<NavigatorWidgets>();

    for (const PresentSpot& spot : tuning.Spots) {
        auto& kind = widgets.Presents[static_cast<std::size_t>(spot.Kind)];
        if (kind.size() <= static_cast<std::size_t>(spot.Index)) kind.resize(spot.Index + 1);
        // On the main screen, at its own place over the particle; elsewhere on a shelf of the page's own, clear of
        // the page's buttons and words at every size.
        const auto room =
            std::holds_alternative<TheMainScreen>(spot.Host) ? HostPlaces::Room::Over : HostPlaces::Room::Shelf;
        places.Add(spot.Host, room, [&mm, waiting = &widgets, spot](Node& room) {
            Button* present = nullptr;
            room.Add(PresentView(spot, present));
            present->OnClick += [&mm, spot] { Claim(mm, spot.Kind, spot.Index + 1); };
            if (mm.ALC)
                mm.ALC->PlaceSpot(spot.Kind, spot.Index, *present);
            else
                waiting->Presents[static_cast<std::size_t>(spot.Kind)][spot.Index].PresentObject = present;
        });
    }
    places.Add(Menu::Player, HostPlaces::Room::Doors,
               [&widgets](Node& doors) { doors.Add(StarmasPlayerMenuEntry(widgets)); });

    in.Screen(Layer::Menus, [&widgets, &navigator] {
        navigator.RightSideMenuCanvasGroup->Add(StarmasEventButton(widgets));
        return StarmasMainMenu(widgets);
    });
    in.Screen(Layer::Menus, [&widgets] { return StarmasMilestoneMenu(widgets); });
    in.Screen(Layer::Menus, [&widgets] { return StarmasInfoPanel(widgets); });
    in.Screen(Layer::PopUps, [&widgets] { return StarmasGiftPopUps(widgets); });

    in.Manager(mm.ALC, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] {
        mm.ALC->CheckDate();
        mm.ALC->Initialize();
    });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        mm.ALC->CheckDate();
        mm.ALC->CheckEventButton();
    });
}

}  // namespace orvak
