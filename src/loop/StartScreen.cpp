/*
 * Builds the start screen's view tree: a backdrop with a news page and a flashing-lights warning
 * on it, and a timed message above both. Small builders make the parts, and StartScreen joins
 * them. While building, they bind the views that must be reached later to fields of the
 * StartWidgets passed in, so the labels, buttons and panels can then be changed through those
 * fields. The warning page and the news page's two buttons start hidden.
 */
#include <cmath>
#include <numbers>

#include "kit/Kit.h"
#include "loop/StartGameSetter.h"

namespace orvak {
namespace {

// One row of the news card each, shown in this order; NewsCard loops over the array, so a new row
// needs no other change. The figures in the texts are typed in, so they must be kept in step by
// hand with what the game does.
constexpr struct {
    Motif Look;
    const char *Title, *Text;
} News[] = {
    {theme::Particles[0], "The station is open", "Ten particles, one market, no accidents so far."},
    {{theme::Accent, "bedtime"}, "It works while you don't", "Close the game and the simulation carries on."},
    {{theme::Good, "save"}, "Nothing gets lost", "It saves every 30 seconds, and keeps four backups."},
};

// An outline without a fill: only a line is set, and the round corners turn the square into a
// circle `size` across.
View Orbit(float size, float alpha) {
    return Box({.Line = theme::Accent.WithAlpha(alpha), .LineWidth = theme::Hairline, .Corner = theme::Round})
        .Size(size);
}

// The game's name, with the ten particles on a ring around it.
View Emblem(Label*& version, std::string_view versionText) {
    // A fraction of the emblem's size: half of it less half a badge, so that the badges end at the
    // emblem's edge. Were a badge 40 and the emblem 200, it would be 0.5 - 20 / 200 = 0.4: centres
    // 80 from the middle, and badges reaching to 100.
    constexpr float Radius = 0.5f - theme::SmallTouch / 2 / theme::EmblemSize;
    // The first ring runs through the badges' centres; the second is 0.8 times as wide and
    // fainter.
    const View emblem =
        Free({Orbit(2 * Radius * theme::EmblemSize, 0.3f), Orbit(1.6f * Radius * theme::EmblemSize, 0.1f)});
    for (const Particle particle : EveryParticle) {
        // Index 0 sits at the top and the rest follow clockwise in equal steps: with ten, 36
        // degrees each, so index 5 is at the bottom. Hence sine for x and minus cosine for y.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(IndexOf(particle)) / EveryParticle.size();
        const View badge = Badge(theme::Particles[IndexOf(particle)], theme::SmallTouch);
        // The disc in the backdrop's colour keeps the ring's line from showing through behind the
        // badge.
        emblem.With({Box({.Base = theme::Backdrop, .Corner = theme::Round}, {badge})
                         .At({0.5f + Radius * std::sin(angle), 0.5f - Radius * std::cos(angle)})});
    }
    // Binding the label to `version` fills the caller's own pointer, as it is passed by reference.
    const View name = Column({
        Wordmark("ORVAK"),
        Quiet("Particle research station").TextAlign(Align::Center),
        Small(versionText).Named("version").TextAlign(Align::Center).Bind(version),
    });
    return emblem.With({name.Gap(theme::SmallGap)}).Size(theme::EmblemSize).Centered();
}

View NewsCard() {
    const View card = Card({Heading("NEWS")}).Gap(theme::Margin);
    // A View is a handle: With adds to the card itself, even through a const View whose result is
    // dropped.
    for (const auto& item : News) {
        card.With({Row({Icon(item.Look), TitleAndNote(item.Title, item.Text).Grow()}).Gap(theme::Margin)});
    }
    return card;
}

// The frame both pages share, so that they keep the same margins, greatest width and fade.
View Page(std::string name, const Views& content) {
    return Column(content)
        .Named(std::move(name))
        .Padding(theme::Margin)
        .Gap(theme::Margin)
        .MaxWidth(theme::ColumnWidth)
        .Playing(theme::FadeIn);
}

View NewsPanel(StartWidgets& widgets, std::string_view version) {
    const View warmingUp =
        Box(OutlinedSurface(), {Heading("WARMING UP", theme::QuietText).Centered().Playing(theme::Pulse)})
            .Arranged(Flow::Stack);
    // All three lie in one place, and only the overlay is visible at first. Swapping them moves
    // nothing else on the page, as the stack's height is fixed where it is used.
    const View buttons = Stack({
        warmingUp.Bind(widgets.NewsPanelContinueOverlay),
        ActionButton("continue", "CONTINUE").Hidden().Bind(widgets.NewsPanelContinueButton),
        ActionButton("back", "BACK").AnswersBack().Hidden().Bind(widgets.ChangeLogBackButton),
    });
    // The emblem takes the height left over, which keeps the card and the buttons at the bottom.
    return Page("news",
                {Stack({Emblem(widgets.Version, version)}).Grow(), NewsCard(), buttons.Height(theme::ActionHeight)})
        .Bind(widgets.NewsPanel);
}

View WarningPanel(StartWidgets& widgets, const View& loadScreenParticle) {
    const View warning = Column({
        Badge({theme::Notice, "flare"}, theme::BarHeight).AlignX(Align::Center),
        Title("FLASHING LIGHTS").TextAlign(Align::Center),
        Paragraph("The particles glow, flicker and flash. If you have photosensitive epilepsy, or lights make you "
                  "unwell, play with care.")
            .TextAlign(Align::Center),
        Quiet("The settings can dim every effect, or turn it off.").Wrapping().TextAlign(Align::Center),
    });
    // Hidden from the start, so the news page is the one seen first. The particle's view comes
    // from the caller and takes the spare height here.
    return Page("warning", {loadScreenParticle.Grow(), warning.Padding(theme::Inset).Gap(theme::Margin),
                            ActionButton("continue", "UNDERSTOOD").Bind(widgets.WarningPanelContinueButton)})
        .Hidden()
        .Bind(widgets.WarningPanel);
}

}  // namespace

View StartScreen(StartWidgets& widgets, const View& loadScreenParticle, std::string_view version) {
    const View startPanels = Backdrop()
                                 .With({NewsPanel(widgets, version), WarningPanel(widgets, loadScreenParticle)})
                                 .Blocking(Blocks::Everything)
                                 .Bind(widgets.NewsAndWarningCanvas);
    // Mid-screen, over the particle rather than the amounts at the top, where the save's messages show.
    const View message =
        TimedMessage("message", {theme::Accent, "info"}, widgets.GeneralMsgText).Bind(widgets.GeneralMsgOverlay);
    // Last in the stack, so the message lies over the panels. It is outside NewsAndWarningCanvas,
    // so hiding that canvas doesn't hide it.
    return Stack({startPanels, Column({message}).Justify(Align::Center)});
}

}  // namespace orvak
