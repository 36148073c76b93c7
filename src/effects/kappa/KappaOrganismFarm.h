#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/BD.h"
#include "effects/kappa/KappaTuning.h"
#include "effects/kappa/KappaWidgets.h"
#include "engine/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace orvak {

// On each ball: the body that flies and the node that shows it. A ball that touches the flask's mouth is plasm.
struct KappaPlasmController {
    static constexpr std::string_view FlaskTag = "Player";

    BodyId Body = 0;
    std::shared_ptr<Node> Ball;

    bool ReachesFlask(std::string_view tag) const { return tag == FlaskTag; }
};

// The Kappa flask: balls shot up the chamber fall into it as plasm, and a full flask converts at ten to one. It lives
// while its scene shows, and nothing of it is saved or paid.
class KappaOrganismFarm : public Component {
public:
    KappaOrganismFarm(Scene& scene, const KappaWidgets& widgets, const KappaTuning& tuning);

    // One ball, from the launcher along its aim.
    void Shoot();
    // A ball has reached the flask.
    void AddKappaPlasm();
    // Empties a full flask through the pipe into the converted plasm, over a few seconds. Off while one runs.
    void ConvertPlasm();

    // Plasm in the flask, which holds no more than its requirement.
    double unConvertedKappaPlasm() const { return std::min(basePlasmPerBall * ballsInFlaskCount, flaskRequirement); }
    bool IsFull() const { return unConvertedKappaPlasm() >= flaskRequirement; }
    bool IsConverting() const { return converting; }
    std::size_t BallsInFlight() const { return balls.size(); }

    // The scene's values, which a scene may set otherwise before it first shows.
    double ballsInFlaskCount = 0;
    double flaskRequirement, basePlasmPerBall;
    BD convertedKappaPlasm;

    // How long a conversion's pipe and flask take.
    static constexpr Seconds PipeTime = 1s, FlaskTime = 5s;

private:
    void Shown() override;
    void Hidden() override;
    void FixedStep() override;
    void Frame(Seconds elapsed) override;

    void ShowFlask();
    void BallTouched(BodyId body, std::string_view tag);
    Routine Conversion(double total);
    void EndConversion();

    const KappaWidgets widgets;
    const double leastShot, mostShot;
    PhysicsWorld world;
    std::vector<KappaPlasmController> balls;
    bool begun = false;
    bool converting = false;
    double converted = 0;   // the plasm the running conversion takes
    double ballsTaken = 0;  // and the balls it empties
};

}  // namespace orvak
