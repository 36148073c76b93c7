#pragma once

#include <optional>

#include "automation/ToggleBar.h"
#include "core/Family.h"
#include "expeditions/CorvusProjects.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "particles/BulkBuy.h"
#include "ui/QuickNavBar.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

class Segments;
class Toggle;

// The extractions, the radar and the beacon.
struct CorvusLineWidgets {
    UpgradeWidgets Row;     // what the line gives now, its level, and the price of the bulk amount
    Label* Gain = nullptr;  // what the bulk amount adds
};

struct ProjectWidgets {
    Label* Title = nullptr;
    Numbered<Label*, 1, 2> Bonus{};   // what each stage gives for one extraction
    Numbered<Label*, 1, 2> Result{};  // what is in force now
    Label* Stage = nullptr;           // "FUNDING STAGE: 2/5"
    Image* Fill = nullptr;
    SolidButton* Fund = nullptr;  // its caption is the price; "FUND PROJECT x3" under it
    Label* Stages = nullptr;
    Node* Full = nullptr;    // over the button once every stage is bought
    Node* Locked = nullptr;  // over the project until enough stages are funded elsewhere
    Label* Needs = nullptr;  // on that cover
};

struct CorvusWidgets {
    // The main menu.
    PanelWidgets Panel;
    Label* Helion = nullptr;
    Label* Delta = nullptr;
    Label* Ixion = nullptr;
    Node* IxionChip = nullptr;
    Numbered<CorvusLineWidgets, 1, 3> Lines;  // extractions, radar, beacon
    Node* BeaconBox = nullptr;                // once Ixion is unlocked
    std::optional<UnlockCover> BeaconCover;
    Label* Extractions = nullptr;
    Label* SCBonus = nullptr;
    Label* GPBonus = nullptr;
    Node* DCBox = nullptr;  // with perk Bu7
    Label* DCBonus = nullptr;
    Label* MultiTitle = nullptr;  // "TOTAL RADAR MULTI", then with the beacon
    Label* Multi = nullptr;
    Node* Boost = nullptr;  // the crystal shop's one-time boost
    Button* OpenProjects = nullptr;
    Node* ProjectsDot = nullptr;
    Numbered<Node*, 1, 5> Help{};
    ToggleBarWidgets Automation;
    QuickNavBarWidgets Ring;

    // The funding menu.
    PanelWidgets Projects;
    Label* ProjectsHelion = nullptr;
    Segments* Planets = nullptr;  // six planets and the map
    Numbered<Node*, 1, PlanetCount> PlanetDots{};
    Numbered<Node*, 1, PlanetCount> PlanetFlashes{};  // lit for a moment when the automation funds the planet
    Numbered<Node*, 1, PlanetCount + 1> PlanetPages{};
    Label* PlanetBoost = nullptr;  // the planet's boost and its maximum stages
    Toggle* OneStage = nullptr;    // a tap funds one stage, whatever the bulk amount
    Numbered<ProjectWidgets, 1, ProjectCount> Project;
    ToggleBarWidgets ProjectsAutomation;
};

// "corvus", with its lines "corvus/extractions/buy", "corvus/radar/buy", "corvus/beacon/buy", the beacon's cover
// "corvus/beacon/lock/buy" and "corvus/projects" to the funding menu; "corvus-projects", with the tabs
// "corvus-projects/planets/alpha-prime" .. "/map", the switch "corvus-projects/one-stage" and the projects'
// "corvus-projects/project-1/fund".
View CorvusScreen(CorvusWidgets& widgets, BulkBuyWidgets& bulk);
View CorvusProjectsScreen(CorvusWidgets& widgets, BulkBuyWidgets& bulk);

}  // namespace orvak
