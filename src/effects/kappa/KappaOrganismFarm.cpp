#include "effects/kappa/KappaOrganismFarm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/BDText.h"
#include "core/CompactText.h"
#include "core/ProgressFill.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace orvak {
namespace {

// The strongest shot reaches the ceiling and the weakest lobs a little way; each lands within a few seconds, its
// bounce dying away.
constexpr float Gravity = 900;
constexpr float BallRadius = 18;
constexpr float BallBounce = 0.6f;

// A conversion's amounts are written to the hundredth, as they run.
std::string Hundredths(double value) {
    return fmt::format("{:.2f}", value);
}

}  // namespace

KappaOrganismFarm::KappaOrganismFarm(Scene& scene, const KappaWidgets& widgets, const KappaTuning& tuning)
    : Component(scene, *widgets.Chamber),
      flaskRequirement(tuning.flaskRequirement),
      basePlasmPerBall(tuning.basePlasmPerBall),
      convertedKappaPlasm(tuning.convertedKappaPlasm),
      widgets(widgets),
      leastShot(tuning.LeastShot),
      mostShot(tuning.MostShot),
      world(widgets.ChamberSize, Gravity) {
    // The mouth is a band along the floor, the flask lying right under the chamber.
    const Point size = widgets.ChamberSize;
    world.AddTrigger({{0, size.Y - widgets.FlaskMouth}, size}, std::string(KappaPlasmController::FlaskTag));
    world.OnTrigger = [this](BodyId body, std::string_view tag) { BallTouched(body, tag); };
}

// The first showing starts the farm: one ball flies at once.
void KappaOrganismFarm::Shown() {
    if (std::exchange(begun, true)) return;
    Shoot();
    widgets.convertButton->SetInteractable(false);
    widgets.flaskFill->SetFill(0);
    widgets.bottomPipeFill->SetFill(0);
    widgets.plasmText->SetText(fmt::format("{}", unConvertedKappaPlasm()));
    widgets.convertedPlasmText->SetText(ToString(convertedKappaPlasm));
}

// A conversion cut short by closing the scene is done at once, rather than left half-way with the button off.
void KappaOrganismFarm::Hidden() {
    if (converting) EndConversion();
}

void KappaOrganismFarm::Shoot() {
    const float radians = widgets.LauncherDegrees * std::numbers::pi_v<float> / 180;
    const Point aim{std::cos(radians), std::sin(radians)};
    const BodyId body =
        world.Add({.Position = widgets.LauncherAt, .Radius = BallRadius, .Falls = true, .Bounce = BallBounce});
    const auto strength = static_cast<float>(platform.RandomBetween(leastShot, mostShot));
    world.ApplyImpulse(body, {aim.X * strength, aim.Y * strength});

    std::shared_ptr<Node> ball = widgets.ballPrefab();
    widgets.Chamber->Add(ball);
    balls.push_back({body, std::move(ball)});
    Frame(0s);
}

void KappaOrganismFarm::BallTouched(BodyId body, std::string_view tag) {
    const auto ball = std::ranges::find(balls, body, &KappaPlasmController::Body);
    if (ball == balls.end() || !ball->ReachesFlask(tag)) return;
    AddKappaPlasm();
    widgets.Chamber->Remove(*ball->Ball);
    world.Remove(body);
    balls.erase(ball);
}

void KappaOrganismFarm::AddKappaPlasm() {
    ++ballsInFlaskCount;
    // The running conversion has the bars; what falls in meanwhile shows once it is done.
    if (!converting) ShowFlask();
}

void KappaOrganismFarm::ShowFlask() {
    const double plasm = unConvertedKappaPlasm();
    widgets.flaskFill->SetFill(BDFill(plasm, flaskRequirement));
    widgets.plasmText->SetText(NumberToText(plasm));
    widgets.convertButton->SetInteractable(IsFull());
}

// The button is off while a flask converts: a second press would start a second conversion over the first.
void KappaOrganismFarm::ConvertPlasm() {
    if (converting) return;
    converting = true;
    widgets.convertButton->SetInteractable(false);
    converted = unConvertedKappaPlasm();
    ballsTaken = ballsInFlaskCount;
    Run(Conversion(converted));
}

Routine KappaOrganismFarm::Conversion(double total) {
    const double before = convertedKappaPlasm.ToDouble();
    Seconds pipeClock{}, flaskClock{};
    widgets.bottomPipeFill->SetFill(0);
    widgets.bottomPipeFill->SetPose({});
    for (bool done = false; !done;) {
        co_await NextFrame();
        pipeClock += scene.FrameLength();
        flaskClock += scene.FrameLength();
        const double pipe = std::clamp(pipeClock / PipeTime, 0.0, 1.0);
        const double flask = std::clamp(flaskClock / FlaskTime, 0.0, 1.0);
        widgets.bottomPipeFill->SetFill(static_cast<float>(pipe));
        widgets.flaskFill->SetFill(static_cast<float>(1 - flask));
        const double left = widgets.flaskFill->Fill();
        widgets.plasmText->SetText(Hundredths(total * left));
        widgets.convertedPlasmText->SetText(Hundredths(before + total * 0.1 * (1 - left)));
        done = pipe >= 1 && flask >= 1;
    }

    // The pipe drains from the end that it filled first: the bar turned about is filled from the other side.
    widgets.bottomPipeFill->SetPose({.Degrees = 180});
    for (Seconds drain{}; drain < PipeTime;) {
        co_await NextFrame();
        drain += scene.FrameLength();
        widgets.bottomPipeFill->SetFill(static_cast<float>(1 - std::min(drain / PipeTime, 1.0)));
    }
    EndConversion();
}

// The balls converted leave the flask and their tenth joins what was converted before. Left in the flask, as the
// scene once had it, the same plasm would fill it again with the next ball and convert a second time.
void KappaOrganismFarm::EndConversion() {
    converting = false;
    ballsInFlaskCount = std::max(ballsInFlaskCount - ballsTaken, 0.0);
    convertedKappaPlasm = convertedKappaPlasm + BD(converted / 10);  // a tenth, exact for a whole flask
    widgets.bottomPipeFill->SetFill(0);
    widgets.bottomPipeFill->SetPose({});
    widgets.convertedPlasmText->SetText(Hundredths(convertedKappaPlasm.ToDouble()));
    if (ballsInFlaskCount > 0) {
        ShowFlask();
    } else {
        widgets.flaskFill->SetFill(0);
        widgets.plasmText->SetText(Hundredths(0));
    }
}

void KappaOrganismFarm::FixedStep() {
    world.Step(Scene::FixedStepLength);
}

void KappaOrganismFarm::Frame(Seconds) {
    const Point half{widgets.ChamberSize.X / 2, widgets.ChamberSize.Y / 2};
    for (const KappaPlasmController& ball : balls) {
        const Point at = world.PositionOf(ball.Body);
        ball.Ball->SetOffset({at.X - half.X, at.Y - half.Y});
    }
}

}  // namespace orvak
