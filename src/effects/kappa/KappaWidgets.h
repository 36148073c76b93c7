#pragma once

#include <functional>

#include "engine/View.h"
#include "kit/Panels.h"

namespace orvak {

// What the Kappa scene writes to, and the scene's own geometry: its two boxes are laid out at a fixed size in canvas
// units, which are also the units their bodies move in.
struct KappaWidgets {
    PanelWidgets Panel;

    // The stage: the Kappa effect, or in its place the particle canvas.
    Node* kappaParticle = nullptr;
    Node* particleCanvas = nullptr;
    Button* Swap = nullptr;

    // The flask. Balls fly in the chamber above it from the launcher, and are caught by its mouth along the floor.
    Node* Chamber = nullptr;
    Node* ballParent = nullptr;
    std::function<View()> ballPrefab;
    Point ChamberSize;
    Point LauncherAt;           // in the chamber
    float LauncherDegrees = 0;  // clockwise from pointing right, as y runs down
    float FlaskMouth = 0;       // the height of the catching band at the chamber's floor
    Image* flaskFill = nullptr;
    Image* bottomPipeFill = nullptr;
    Label* plasmText = nullptr;
    Label* convertedPlasmText = nullptr;
    Button* Shoot = nullptr;
    Button* convertButton = nullptr;

    // The organisms, which drift in the box; templates by kind.
    Node* poolParent = nullptr;
    std::vector<std::function<View()>> organismPrefabs;
    std::vector<float> OrganismRadius;  // by kind
    Point BoxSize;
    Point startSpawnPos;  // in the box
    Label* organismAmountText = nullptr;
    Label* organismRequirementText = nullptr;
    Label* cloneCostText = nullptr;
    Label* mergeCostText = nullptr;
    Button* Clone = nullptr;
    Button* mergeButton = nullptr;

    // The decorations.
    Node* Hand = nullptr;
    Label* HandText = nullptr;
    Node* Gear = nullptr;
};

// The whole scene, hidden; no control in play opens it.
View KappaScreen(KappaWidgets& widgets, int organismKinds);

}  // namespace orvak
