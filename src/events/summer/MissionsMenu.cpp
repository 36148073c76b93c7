#include "events/summer/MissionsMenu.h"

#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "kit/Kit.h"

namespace orvak {

View MissionsMenu(MissionsWidgets& widgets) {
    return Column({Note().Named("claimed").Ink(theme::QuietText).Bind(widgets.claimedText),
                   Column().Gap(theme::SmallGap).Bind(widgets.layoutGroup)})
        .Gap(theme::Gap)
        .MinWidth(theme::NarrowSheetWidth);
}

View MissionRow(std::string name, int crystals, MissionRowWidgets& widgets) {
    const Color accent = theme::Stars.Accent;
    const View task = Column({Body().Named("task").Wrapping().Bind(widgets.missionText),
                              ProgressBar(accent, widgets.progressFill).Height(theme::SmallGap),
                              Small().Named("progress").Ink(theme::QuietText).Bind(widgets.progressText)})
                          .Gap(theme::SmallGap)
                          .Grow();
    // The crystals it pays sit on the button, as a price does.
    const View claim = BuyButton("claim", theme::Crystals, theme::Crystals.Accent).Bind(widgets.claimButton);
    widgets.claimButton->SetCaption(std::to_string(crystals));

    // A shade of the sky, as the shop's entries are, so that the rows stand out from the menu's card.
    return Box({.Base = theme::cruise::Sky.WithAlpha(0.6f),
                .Line = theme::cruise::Rail,
                .LineWidth = theme::Hairline,
                .Corner = theme::Corner},
               {task, claim})
        .Arranged(Flow::Row)
        .AlignY(Align::Center)
        .Padding(theme::Inset, theme::Gap)
        .Gap(theme::Gap)
        .Named(std::move(name))
        .Bind(widgets.parent);
}

// The daily missions: three drawn each visit, each paying crystals at its goal, three a day. Their badge lies on the
// bar's missions button, in the deck's frame.
void InstallMissions(CruiseInstaller& in) {
    auto& widgets = in.Widgets<MissionsWidgets>();
    auto& nav = in.Widgets<NavigationWidgets>();
    in.Screen(CruisePlace::Missions, [&widgets, &nav] {
        // Inside the button's corner: the missions' button is the last of the bar, at the window's edge.
        nav.Missions.Slot->Add(Dot()
                                   .Named("notification")
                                   .Posed({.Offset = {-theme::Margin, theme::SmallGap}})
                                   .Bind(widgets.notification));
        return MissionsMenu(widgets);
    });
    in.Component(in.cruise.Missions, std::cref(widgets));
}

}  // namespace orvak
