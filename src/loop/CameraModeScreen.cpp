/*
 * Builds the two full-screen layers that replace the interface, and the secret message. Each
 * function binds its views to the fields of CameraModeWidgets, which the CameraMode constructor
 * dereferences and copies, so they must be filled before it runs. Both layers start hidden and
 * block everything beneath; CameraMode shows and hides them.
 */
#include "kit/Kit.h"
#include "loop/CameraMode.h"

namespace orvak {
namespace {

// Numbered from 1, in step with the flags in ACHSSIcon that ExitDarkness sets by the same number,
// so a new order would change which icon a flag stands for.
constexpr Numbered<std::string_view, 1, ScreenSaver::IconCount> ExitIcons{{
    "science",      "rocket_launch", "public",
    "bolt",         "water_drop",    "auto_awesome",
    "bubble_chart", "diamond",       "local_fire_department",
    "adjust",       "thunderstorm",  "cyclone",
    "hexagon",      "bedtime",       "wb_sunny",
    "ac_unit",      "pets",          "coffee",
    "anchor",       "extension",     "favorite",
    "lightbulb",    "music_note",    "park",
    "sailing",      "smart_toy",     "satellite_alt",
    "cake",         "bug_report",    "key",
    "umbrella",
}};

View Gesture(std::string_view icon, std::string_view how, std::string_view what) {
    return Row({Icon(icon, theme::QuietText, theme::SmallIcon), Quiet(how).Grow(), Strong(what)}).Gap(theme::Gap);
}

View Gestures() {
    const View card = Box(OutlinedSurface(), {
                                                 Gesture("3d_rotation", "Drag", "Turn"),
                                                 Gesture("zoom_in", "Pinch or scroll", "Zoom"),
                                                 Gesture("restart_alt", "Tap twice", "Reset"),
                                                 Gesture("touch_app", "Hold still", "Leave"),
                                             });
    // The card lies over the orbit pad, so it must not take the very gestures it explains.
    card.As().SetInteractable(false);
    return card.Named("help")
        .Padding(theme::Inset, theme::Margin)
        .Gap(theme::SmallGap)
        .Width(theme::MainActionWidth)
        .AlignX(Align::Center)
        .AlignY(Align::End)
        .Playing(theme::FadeIn);
}

}  // namespace

std::string_view ScreenSaverIcon(int image) {
    // There is no icon 0, the number ExitDarkness takes for leaving without one, so it must not be
    // passed here.
    return ExitIcons[image];
}

View CameraModeScreen(CameraModeWidgets& widgets) {
    // The bottom tenth is left to the device's own gestures.
    const View orbit =
        Column({View::Of<TouchPad>().Named("orbit").Grow(9).Bind(widgets.OrbitPad), Tappable("edge", {}).Grow()});
    // Has its own binding because CameraMode shows it whenever orbiting is on and the option
    // allows it, even over a blank screen, where the card and the orbit controls are off.
    const View leave = IconButton("return", "close").AlignX(Align::End).AlignY(Align::Start);
    // Later children lie on top. While the orbit controls are active they cover the full-screen
    // leave button, and leaving takes a still hold on the pad or the return button; once they are
    // inactive, a tap anywhere uncovered leaves.
    return Stack({
                     Tappable("leave", {}).AnswersBack().Bind(widgets.UnhideCanvasButton),
                     orbit.Bind(widgets.OrbitControls),
                     Stack({Gestures().Bind(widgets.cameraModeInfoPopUp), leave.Bind(widgets.cameraModeReturnButton)})
                         .Padding(theme::Margin),
                 })
        .Named("camera")
        .Blocking(Blocks::Everything)
        .Hidden()
        .Bind(widgets.UnhideCanvas);
}

View ScreenSaverScreen(CameraModeWidgets& widgets, const View& rewards) {
    // Filled from the hold's progress each frame while the screen saver is on.
    const Surface ring{
        .Line = theme::Accent, .LineWidth = theme::SmallGap, .Corner = theme::Round, .Filling = FillMode::Radial};
    const View exit = Tappable("exit", OutlinedSurface(Clear, theme::Round),
                               {Box(ring).Bind(widgets.ExitRing),
                                Icon(ExitIcons[1], theme::QuietText, theme::SmallTouch).Bind(widgets.ExitIcon)});
    // The free arrangement lets the exit drift, {0, 0} being only where it is first put.
    return Box({.Base = Black}, {exit.Arranged(Flow::Stack).Size(theme::BarHeight).At({0, 0}).Bind(widgets.Exit),
                                 rewards.At({0.5f, 0.04f})})
        .Named("screen-saver")
        .Arranged(Flow::Free)
        .Blocking(Blocks::Everything)
        .Hidden()
        .Bind(widgets.EnterTheDarkness);
}

// Nothing shows that it can be tapped, until it has been.
View HiddenMessage(CameraModeWidgets& widgets) {
    // The width is set here, 2 * 120 = 240, since the message inside starts hidden. A click shows
    // it, and ResetSecret hides it again.
    return Tappable("secret", {},
                    {Small("SECRET....").Named("message").Centered().Hidden().Bind(widgets.SecretMessage)})
        .Arranged(Flow::Stack)
        .Floating()
        .Width(2 * theme::Touch)
        .AlignX(Align::Center)
        .Bind(widgets.SecretButton);
}

}  // namespace orvak
