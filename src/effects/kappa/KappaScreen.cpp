/*
 * Builds the page of the Kappa scene: a stage with the hand and gear, the flask's chamber, and the
 * organisms' box, each in a card. KappaScreen also writes into KappaWidgets the sizes, the
 * launcher's place and the factories that the moving parts work from, so the picture and the
 * physics share one set of numbers. Balls are not part of the page as built; the farm adds them to
 * the chamber later.
 */
#include <fmt/format.h>

#include "effects/Effects.h"
#include "effects/kappa/KappaEffect.h"
#include "effects/kappa/KappaWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// The two boxes, at one size in every window, so that what flies in them flies the same.
constexpr Point ChamberSize{900, 320};
constexpr Point BoxSize{900, 240};
// Measured up from the floor: in a chamber 320 high the mouth runs from 280 to 320. The farm lays
// its trigger over the same band.
constexpr float FlaskMouth = 40;
// Counted from the top left corner, y growing downwards, so a ball starts 60 above the mouth's
// upper edge.
constexpr Point LauncherAt{70, 220};    // well above the mouth
// The farm takes its aim from this same angle: the cosine is about 0.47 and the sine about -0.88,
// and a negative y is up.
constexpr float LauncherDegrees = -62;  // up and to the right
// Twice the BallRadius in the farm, which is 18. Change both together, or balls will seem to
// bounce off thin air or sink into the walls.
constexpr float BallSize = 36;
// Leaves 72 beyond the boxes' 900.
constexpr float CardWidth = 972;  // a box and the card's insets

constexpr float StageHeight = 240;
constexpr float FlaskHeight = 56;
constexpr float PipeHeight = 20;

// An organism grows with its kind; its colours are the particles', one a kind.
float RadiusOf(int kind) {
    // Kind 0 has a radius of 30 and kind 5 one of 60. The drawn size and the radius given out in
    // OrganismRadius both come from here, so they can't drift apart.
    return 30 + 6 * static_cast<float>(kind);
}

View Organism(int kind) {
    // With more kinds than particles the colours start again from the first. The kind must not be
    // negative, for the cast would make it a huge number.
    const Color color = theme::Particles[static_cast<std::size_t>(kind) % theme::Particles.size()].Accent;
    const float size = 2 * RadiusOf(kind);
    return Box({.Base = color.WithAlpha(0.35f), .Line = color, .LineWidth = 4, .Corner = theme::Round},
               {Icon("coronavirus", color, size * 0.6f)})
        .Arranged(Flow::Stack)
        .Size(size);
}

// Handed out as the ball prefab: the farm calls it for each shot and gets a new node.
View Ball() {
    return Box({.Base = theme::Kappa.Accent, .Corner = theme::Round}).Size(BallSize);
}

// A fixed area whose children are placed by their offsets from its centre.
View Area(std::string name, Point size, const Views& children = {}) {
    // Physics positions count from a corner, so whoever places a child must take off half the
    // area. A ball at the launcher, 70 and 220 in the chamber of 900 by 320, gets the offset -380
    // and 60.
    return Free(children).Named(std::move(name)).Width(size.X).Height(size.Y);
}

// A track with the filling bar inside it. The caller's pointer is bound before the bar is emptied
// on the next line, which goes through that pointer.
View Bar(Color accent, float height, Image*& fill) {
    const View bar = Box({.Base = accent, .Corner = theme::Round, .Filling = FillMode::Bar}).Bind(fill);
    fill->SetFill(0);
    return Box({.Base = theme::Line, .Corner = theme::Round}, {bar}).Arranged(Flow::Stack).Height(height).Grow();
}

// What is passed in `after` follows the caption inside the button, such as the icon and cost on
// CLONE and MERGE.
View Action(std::string name, std::string_view text, Button*& button, const Views& after = {}) {
    Views content{Strong(text)};
    content.insert(content.end(), after.begin(), after.end());
    return SolidButton::Make(std::move(name), theme::Kappa.Accent, theme::Corner, content)
        .Height(theme::Touch)
        .Grow()
        .Bind(button);
}

View StageCard(KappaWidgets& widgets) {
    // The two effects share one place and the Kappa one starts hidden, so the page opens on the
    // other. The scene gives both to the swap button's handler.
    const View stage =
        Stack({KappaEffect().Named("kappa-particle").Hidden().Bind(widgets.kappaParticle),
               ParticleEffect(Particle::Alpha).Named("particle-canvas").Bind(widgets.particleCanvas),
               IconButton("swap", "swap_horiz").AlignX(Align::Start).AlignY(Align::End).Bind(widgets.Swap)})
            .Height(StageHeight)
            .Grow();
    // The width is fixed while the stage grows, so a longer or shorter hand text doesn't move the
    // stage.
    const View hand =
        Column({Row({Icon("pan_tool", theme::Kappa.Accent, theme::HeroIcon * 0.7f).Bind(widgets.Hand), Spacer(),
                     Icon("settings", theme::QuietText, theme::Touch).Named("gear").Bind(widgets.Gear)}),
                Note().Named("hand-text").Wrapping().Bind(widgets.HandText).Grow()})
            .Width(380)
            .Gap(theme::SmallGap);
    return Card({Row({stage, hand}).Gap(theme::Gap)});
}

View FlaskCard(KappaWidgets& widgets) {
    // Only a picture of the mouth; the catching is done by the farm's trigger. It is placed by
    // fractions of the chamber: 1 - 20 / 320 is 0.9375, or 300 down, the middle of the band from
    // 280 to 320.
    const View mouth = Box({.Base = theme::Kappa.Accent.WithAlpha(0.18f), .Corner = 12})
                           .Width(ChamberSize.X)
                           .Height(FlaskMouth)
                           .At({0.5f, 1 - FlaskMouth / 2 / ChamberSize.Y});
    // The launcher's place becomes fractions too, 220 / 320 being 0.6875. It is turned by the
    // angle of the shot, so it points the way the balls fly.
    const View launcher = Box({.Base = theme::QuietText, .Corner = theme::Round})
                              .Width(90)
                              .Height(30)
                              .At({LauncherAt.X / ChamberSize.X, LauncherAt.Y / ChamberSize.Y})
                              .Posed({.Degrees = LauncherDegrees});
    // Chamber is bound to the area and not to the box around it, because the farm reckons offsets
    // from the middle of an area of exactly ChamberSize.
    const View chamber =
        Box({.Base = theme::BackdropDeep, .Corner = theme::Corner},
            {Area("chamber", ChamberSize, {mouth, launcher.Bind(widgets.ballParent)}).Bind(widgets.Chamber)})
            .Arranged(Flow::Stack)
            .AlignX(Align::Center);
    return Card({
                    Heading("Kappa flask", theme::Kappa.Accent),
                    chamber,
                    Row({Icon(theme::Kappa, theme::SmallIcon), Bar(theme::Kappa.Accent, FlaskHeight, widgets.flaskFill),
                         Value().Named("plasm").TextAlign(Align::End).Width(220).Bind(widgets.plasmText)})
                        .Gap(theme::SmallGap),
                    Row({Quiet("Converted").Width(160), Bar(theme::Accent, PipeHeight, widgets.bottomPipeFill),
                         Value().Named("converted").TextAlign(Align::End).Width(220).Bind(widgets.convertedPlasmText)})
                        .Gap(theme::SmallGap),
                    Row({Action("shoot", "SHOOT", widgets.Shoot), Action("convert", "CONVERT", widgets.convertButton)})
                        .Gap(theme::Gap),
                })
        .Width(CardWidth);
}

View OrganismCard(KappaWidgets& widgets) {
    // As with the chamber, the pool is the inner area of fixed size, not the box that frames it.
    const View box =
        Box({.Base = theme::BackdropDeep, .Corner = theme::Corner}, {Area("box", BoxSize).Bind(widgets.poolParent)})
            .Arranged(Flow::Stack)
            .AlignX(Align::Center);
    // MERGE starts hidden. Both cost labels have the same node name, so tell them apart by their
    // bound pointers or by the button they are in.
    return Card(
               {
                   Heading("Organisms", theme::Kappa.Accent),
                   box,
                   Row({Body().Named("amount").Grow().Bind(widgets.organismAmountText),
                        Body().Named("requirement").TextAlign(Align::End).Grow().Bind(widgets.organismRequirementText)})
                       .Gap(theme::Gap),
                   Row({Action(
                            "clone", "CLONE", widgets.Clone,
                            {Icon(theme::Kappa, theme::SmallIcon), Strong().Named("cost").Bind(widgets.cloneCostText)}),
                        Action(
                            "merge", "MERGE", widgets.mergeButton,
                            {Icon(theme::Kappa, theme::SmallIcon), Strong().Named("cost").Bind(widgets.mergeCostText)})
                            .Hidden()})
                       .Gap(theme::Gap),
               })
        .Width(CardWidth);
}

}  // namespace

// Has to run before KappaScene is made, for the scene and its parts copy these widgets and follow
// their pointers in their constructors. What is filled in after that would not reach the copies.
View KappaScreen(KappaWidgets& widgets, int organismKinds) {
    widgets.ballPrefab = Ball;
    widgets.ChamberSize = ChamberSize;
    widgets.LauncherAt = LauncherAt;
    widgets.LauncherDegrees = LauncherDegrees;
    widgets.FlaskMouth = FlaskMouth;
    widgets.BoxSize = BoxSize;
    // The middle of the box, 450 and 120, counted from its corner.
    widgets.startSpawnPos = {BoxSize.X / 2, BoxSize.Y / 2};
    // Factories and radii are added in step, so the kind is the index into both. Both lists only
    // grow, so they must be empty beforehand; with no kinds they stay empty.
    for (int kind = 0; kind < organismKinds; ++kind) {
        // The kind is captured by value, since the factory is called long after the loop variable
        // is gone.
        widgets.organismPrefabs.emplace_back([kind] { return Organism(kind); });
        widgets.OrganismRadius.push_back(RadiusOf(kind));
    }

    // Stacked in a tall window, side by side in a wide one.
    const View body = Column({StageCard(widgets).Width(CardWidth).AlignY(Align::Start),
                              FlaskCard(widgets).AlignY(Align::Start), OrganismCard(widgets).AlignY(Align::Start)})
                          .Gap(theme::Gap)
                          .AlignX(Align::Center)
                          .WhenWide([](Layout& layout) { layout.Arrange = Flow::Row; });
    // FullMenu fills in Panel, through which KappaScene shows and hides the page and hears its
    // close button.
    const View page = FullMenu("kappa", {.Title = "KAPPA", .Body = {List({body}).Grow()}}, widgets.Panel);
    SetPageWidth(page.As<Node>(), 0);
    return page;
}

}  // namespace orvak
