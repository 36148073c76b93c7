// The main screen is the one that many features share: each fills its part of it.

#include <algorithm>
#include <vector>

#include "core/Installer.h"
#include "effects/CameraOrbit.h"
#include "effects/VFXManager.h"
#include "kit/Kit.h"
#include "loop/CameraMode.h"
#include "loop/MainScreen.h"
#include "loop/TickHandler.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "progression/PlayerWidgets.h"
#include "progression/TalentWidgets.h"
#include "shops/BotHubWidgets.h"
#include "shops/DailyRewardWidgets.h"
#include "tasks/TaskWidgets.h"
#include "ui/BottomMenuHandler.h"
#include "ui/Customization.h"
#include "ui/HostPlaces.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"
#include "ui/Shortcuts.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// The widgets of every feature that has a part of the main screen.
struct MainScreenParts {
    explicit MainScreenParts(Installer& in)
        : Main(in.Widgets<MainScreenWidgets>()),
          Player(in.Widgets<PlayerWidgets>()),
          Talents(in.Widgets<TalentWidgets>()),
          Camera(in.Widgets<CameraModeWidgets>()),
          Market(in.Widgets<MarketWidgets>()),
          Producers(in.Widgets<PerParticle<ProducerWidgets>>()),
          Bulk(in.Widgets<BulkBuyWidgets>()),
          Particles(in.Widgets<ParticleManagerWidgets>()),
          Custom(in.Widgets<CustomizationWidgets>()),
          Navigator(in.Widgets<NavigatorWidgets>()),
          Bar(in.Widgets<BottomMenuWidgets>()),
          Upgrades(in.Widgets<UpgradeSelectionWidgets>()),
          Holds(in.Widgets<ShortcutWidgets>()),
          Clock(in.Widgets<ClockWidgets>()),
          Effects(in.Widgets<EffectWidgets>()),
          Orbit(in.Widgets<OrbitWidgets>()),
          Bots(in.Widgets<BotHubWidgets>()),
          Daily(in.Widgets<DailyRewardWidgets>()),

          Tasks(in.Widgets<TaskCenterWidgets>()),
          Toolbelt(in.Widgets<ToolbeltWidgets>()) {}

    MainScreenWidgets& Main;
    PlayerWidgets& Player;
    TalentWidgets& Talents;
    CameraModeWidgets& Camera;
    MarketWidgets& Market;
    PerParticle<ProducerWidgets>& Producers;
    BulkBuyWidgets& Bulk;
    ParticleManagerWidgets& Particles;
    CustomizationWidgets& Custom;
    NavigatorWidgets& Navigator;
    BottomMenuWidgets& Bar;
    UpgradeSelectionWidgets& Upgrades;
    ShortcutWidgets& Holds;
    ClockWidgets& Clock;
    EffectWidgets& Effects;
    OrbitWidgets& Orbit;
    BotHubWidgets& Bots;
    DailyRewardWidgets& Daily;
    TaskCenterWidgets& Tasks;
    ToolbeltWidgets& Toolbelt;
};

using Widgets = MainScreenParts;

View ExperienceBar(Widgets& widgets) {
    ExperienceWidgets& xp = widgets.Player.Experience;
    return Column({Row({Strong().Named("level").Bind(xp.Level), Small().Named("events").Grow().Bind(xp.SEText),
                        Small().Named("amount").Bind(xp.Amount)})
                       .Gap(theme::Gap),
                   ProgressBar(theme::Experience.Accent, xp.Fill), HiddenMessage(widgets.Camera)})
        .Named("xp")
        .Padding({theme::Margin, theme::Gap, theme::Margin, theme::SmallGap})
        .Gap(theme::SmallGap)
        .Bind(widgets.Main.XPProgressBar);
}

View ResourceList(Widgets& widgets) {
    MainScreenWidgets& main = widgets.Main;
    const View list = List({ResourceChip("cash", "$", theme::Cash, main.Cash)});
    widgets.Market.Cash = main.Cash;
    for (const Particle particle : EveryParticle) {
        const std::string_view initial = ParticleName[particle].substr(0, 1);
        list.With({ResourceChip(NodeName(ResourceName[particle]), initial, theme::Particles[IndexOf(particle)],
                                main.Resources[particle])});
        widgets.Producers[particle].Resource = main.Resources[particle];
        if (particle == Particle::Gamma) list.With({ResourceChip("g-points", "GP", theme::GPoints, main.GPnts)});
    }
    const auto arrow = [](const char* name, const char* icon) {
        return Tappable(name, OutlinedSurface(), {Icon(icon, theme::IconInk, theme::SmallIcon)})
            .Arranged(Flow::Stack)
            .AlignX(Align::Start)
            .Hidden();
    };
    return list
        .With({arrow("collapse", "expand_less").Bind(main.CollapsibleHide),
               arrow("expand", "expand_more").Bind(main.CollapsibleExpand),
               ResourceChip("crystal-amount", "CR", theme::Crystals, main.Crystals),
               ResourceChip("token-amount", "TK", theme::Tokens, main.Tokens)})
        .Gap(theme::SmallGap)
        .AlignY(Align::Start)
        .Bind(main.LeftSideResourceList);
}

View MenuButton(std::string name, std::string_view icon, MainScreenWidgets::MenuButton& button) {
    return IconButton(std::move(name), icon).With({Dot().Bind(button.Dot)}).Bind(button.Open);
}

// Its second dot is for level points, as the talents' own button is an option.
View PlayerButton(Widgets& widgets) {
    const View button = MenuButton("player", RowOf(Menu::Player).Look.Icon, widgets.Main.PlayerMenu);
    widgets.Player.PlayerMenu.MS_GenderIcon = &IconIn(button);
    const View points = Dot().Named("points").AlignY(Align::End).Posed({.Offset = {theme::SmallGap, 0}});
    points.As<Image>().SetColor(theme::LevelPoints.Accent);
    return button.With({points.Bind(widgets.Talents.LPNotificationDots.emplace_back())});
}

View RightSide(Widgets& widgets) {
    MainScreenWidgets& main = widgets.Main;
    const View list = List({
        MenuButton("settings", RowOf(Menu::Settings).Look.Icon, main.Settings),
        PlayerButton(widgets),
        MenuButton("achievements", RowOf(Menu::Achievements).Look.Icon, main.Achievements),
        MenuButton("daily", RowOf(Menu::DailyRewards).Look.Icon, main.Daily),
        MenuButton("tokens", RowOf(Menu::AdHub).Look.Icon, main.AdHub),
        MenuButton("shop", RowOf(Menu::PremiumShop).Look.Icon, main.Shop),
        MenuButton("automations", RowOf(Menu::Automation).Look.Icon, main.Automations)
            .Bind(widgets.Custom.MainScreenAutomationButton),
        MenuButton("talents", RowOf(Menu::Talents).Look.Icon, main.Talents)
            .Bind(widgets.Custom.MainScreenTalentsButton),
    });
    widgets.Daily.MainNotificationDot = main.Daily.Dot;
    return list.Padding({0, theme::SmallGap, theme::Margin, 0})
        .Gap(theme::SmallGap)
        .AlignY(Align::Start)
        // Short, the stage has room for four buttons down: they go two abreast.
        .WhenShort([](Layout& layout) {
            layout.Arrange = Flow::Grid;
            layout.Columns = 2;
        })
        // Wide, the dock rises beside the stage as high as the particle pickers take it: the buttons keep to two rows.
        .WhenWide([](Layout& layout) {
            layout.Arrange = Flow::Grid;
            layout.Columns = 4;
        })
        .Bind(widgets.Navigator.RightSideMenuCanvasGroup);
}

// What lies free over the main screen, as the December hunt's presents, gives way while a panel of the dock is open:
// the panel rises over the stage it lies on, and what lay on the panel's rows would take their taps. It comes back as
// the last panel closes.
void GiveWayToPanels(Node& over, const BottomMenuWidgets& bar) {
    std::vector<Node*> panels{bar.MarketSheet, bar.UpgradeSelection};
    for (const Particle particle : EveryParticle) panels.push_back(bar.ParticleSheets[particle]);
    const auto follow = [&over, panels] {
        over.SetActive(std::ranges::none_of(panels, [](const Node* panel) { return panel->IsActive(); }));
    };
    for (Node* panel : panels) {
        panel->OnShown() += follow;
        panel->OnHidden() += follow;
    }
}

// Over the stage's foot, clear of the dock however high that rises: what is told for a moment, one note over the other,
// the bar's hint lowest, nearest the bar. It takes no input: the stage under it does.
View StageFoot(Widgets& widgets, const HostPlaces& places) {
    // What others tell stands over the hint; in a wide window, in the top's middle, which the resources and the buttons
    // leave free, so that the effect's glowing base stays in view. It gives way to a panel of the dock, as what lies
    // over the main screen does: a phone has no room left between a risen panel and a long list of resources.
    const View told = Column({}).Gap(theme::Gap).WhenWide([](Layout& layout) {
        layout.Floating = true;
        layout.AlignY = Align::Start;
        layout.Padding = {theme::Margin, theme::Gap, theme::Margin, 0};
    });
    if (places.Furnish(TheMainScreen{}, HostPlaces::Room::Foot, told.As())) GiveWayToPanels(told.As(), widgets.Bar);
    const View foot = Column({told, BottomBarHint(widgets.Bar)})
                          .Floating()
                          .Justify(Align::End)
                          .Padding(theme::Margin, theme::Gap)
                          .Gap(theme::Gap);
    foot.As().SetInteractable(false);
    return foot;
}

View Stage(Widgets& widgets, const HostPlaces& places) {
    const View sides = Row({
        ResourceList(widgets),
        ParticlePickerPanel("quick-left", 2, widgets.Particles.QC2).Width(2 * theme::Touch).AlignY(Align::Start),
        Spacer(),
        MainScreenRewards(widgets.Bots).Padding({0, theme::SmallGap, 0, 0}),
        RightSide(widgets),
    });
    const View fps = Small().Named("fps").AlignX(Align::Center).AlignY(Align::Start).Hidden();
    const View pad = View::Of<TouchPad>().Named("tap").Bind(widgets.Orbit.Stage);
    return Stack({pad.Bind(widgets.Producers[Particle::Alpha].EnergyTap),
                  sides.Padding({theme::Margin, 0, 0, 0}).Gap(theme::SmallGap),
                  fps.Bind(widgets.Clock.fpsText).Bind(widgets.Custom.FPSText), StageFoot(widgets, places)})
        .Grow()
        .Bind(widgets.Effects.Stage);
}

// It blocks nothing: holding the button under it is what takes it away.
View SellLock() {
    return Box({.Base = theme::Card, .Line = theme::Cash.Accent, .LineWidth = theme::Hairline, .Corner = theme::Round},
               {Icon("lock", theme::QuietText, theme::SmallIcon), Quiet("Hold to unlock")})
        .Named("locked")
        .Arranged(Flow::Row)
        .Justify(Align::Center)
        .Gap(theme::Gap)
        .Floating()
        .Hidden();
}

// Either side of Sell Energy holds up to three buttons, which are a little smaller than usual so that all of them fit
// beside it in the narrowest window.
constexpr int SellRowSideButtons = 3;
constexpr float SellRowSide = SellRowSideButtons * theme::SmallTouch + (SellRowSideButtons - 1) * theme::SmallGap;

// The sell button stays in the middle, whichever of its neighbours are there: each side is as wide as a full one.
View SellRow(Widgets& widgets) {
    MainScreenWidgets& main = widgets.Main;
    const View camera = MenuButton("camera", "videocam", main.CameraMode).Bind(widgets.Camera.CameraButton);
    const View toolbelt = IconButton("toolbelt", "handyman").Hidden().Bind(widgets.Toolbelt.ToolbeltButton);
    // A waiting task's button stands where its countdown was. The countdown wears the button's icon, dimmed, as the
    // bots' and the chests' timers wear theirs, so that it says what it counts down to.
    const View countdown = Small().Named("countdown").Ink(theme::QuietText).Bind(widgets.Tasks.TaskTimerText1);
    const View next = Column({Icon("task_alt", theme::QuietText, theme::SmallIcon), countdown})
                          .Justify(Align::Center)
                          .AlignX(Align::Center)
                          .Hidden()
                          .Bind(widgets.Tasks.TaskButtonShadow);
    const View task =
        Stack({next, IconButton("task", "task_alt").Size(theme::SmallTouch).Hidden().Bind(widgets.Tasks.TaskButton)});
    const View tools =
        Row({camera.Size(theme::SmallTouch), toolbelt.Size(theme::SmallTouch), task}).Bind(widgets.Custom.ToolbeltSide);
    const View particles =
        Row({QuickChangeButton(widgets.Particles).Size(theme::SmallTouch),
             ParticleMenuButton(widgets.Particles).Size(theme::SmallTouch).Bind(main.PaticleMenuButton)})
            .Justify(Align::End)
            .Bind(widgets.Custom.ParticleSide);
    const View sell = SellButton(widgets.Market).With({SellLock().Bind(widgets.Custom.SellEnergyLock)});
    return Row({tools.Gap(theme::SmallGap).Width(SellRowSide),
                sell.Width(SmallestCanvas.X - 2 * (theme::Margin + SellRowSide + theme::SmallGap))
                    .Bind(main.SellEnergyButton),
                particles.Gap(theme::SmallGap).Width(SellRowSide)})
        .Justify(Align::Center)
        .Gap(theme::SmallGap)
        .Padding(theme::Margin, theme::Gap);
}

View Sheets(Widgets& widgets) {
    const View sheets = Stack({MarketSheet(widgets.Market, widgets.Bulk).Bind(widgets.Bar.MarketSheet)});
    for (const Particle particle : EveryParticle) {
        sheets.With({ParticleSheet(particle, widgets.Producers[particle], widgets.Bulk)
                         .Bind(widgets.Bar.ParticleSheets[particle])});
    }
    return sheets.Bind(widgets.Custom.ParticleUpgMenusRect);
}

// Wide, it lies over the stage's lower right, and leaves the resources the whole height. The sell row is its foot,
// so that Sell Energy stays where it is whichever sheet opens above it.
View Dock(Widgets& widgets) {
    return AsDocked(Column({
                        Sheets(widgets),
                        UpgradeSelectionSheet(widgets.Upgrades)
                            .Bind(widgets.Bar.UpgradeSelection)
                            .Bind(widgets.Custom.UpgSelectionMenuRect),
                        ParticlePickerPanel("ribbon", EveryParticle.size(), widgets.Particles.ParticleRibbon),
                        ParticlePickerPanel("quick", 5, widgets.Particles.QC).MaxWidth(theme::DialogWidth),
                        SellRow(widgets),
                    }),
                    true);
}

View TickBar(Widgets& widgets) {
    return Box({.Base = theme::Accent.WithAlpha(0.5f), .Filling = FillMode::Bar})
        .Named("tick")
        .Floating()
        .AlignY(Align::Start)
        .Height(theme::Hairline)
        .Bind(widgets.Clock.TickFill)
        .Bind(widgets.Main.TickBar)
        .Bind(widgets.Custom.TickBar);
}

}  // namespace

View MainScreenView(Installer& in) {
    MainScreenParts widgets(in);
    const HostPlaces& places = in.Widgets<HostPlaces>();
    const View bar = BottomMenuScreen(widgets.Bar).With({TickBar(widgets)});
    const View dock = Dock(widgets);  // first, for the stage's foot gives way to its panels
    const View screen = Column({ExperienceBar(widgets), Column({Stage(widgets, places), dock}).Grow(),
                                bar.Bind(widgets.Navigator.BottomMenuCanvasGroup)})
                            .Named("main")
                            .Bind(widgets.Navigator.Canvas1Group);
    widgets.Holds = {widgets.Market.Sell, widgets.Main.Settings.Open, widgets.Bar.Upgrades.Open};

    // What other features put on the main screen and on the particles' sheets.
    if (Node* over = places.Furnish(TheMainScreen{}, HostPlaces::Room::Over, *widgets.Navigator.Canvas1Group))
        GiveWayToPanels(*over, widgets.Bar);
    for (const Particle particle : EveryParticle) {
        places.Furnish(particle, HostPlaces::Room::Over, *widgets.Bar.ParticleSheets[particle]);
        places.Furnish(particle, HostPlaces::Room::Shelf, *widgets.Bar.ParticleSheets[particle]);
    }
    return screen;
}

}  // namespace orvak
