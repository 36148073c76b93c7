#pragma once

#include <optional>
#include <string_view>

#include "automation/ToggleBar.h"
#include "core/Family.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "particles/BulkBuy.h"
#include "ui/QuickNavBar.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

struct FacilityLineWidgets {
    UpgradeWidgets Row;                // the staff held or the percent, the level, and the price of the bulk amount
    Label* Gain = nullptr;             // what the bulk amount adds
    std::optional<UnlockCover> Cover;  // over the second and third lines until they are bought
};

// What the Laboratory, the Archive and the Fenix Institute write to: the one layout of the three.
struct FacilityWidgets {
    PanelWidgets Panel;
    Numbered<Label*, 1, 3> Resources{};  // what pays for the lines, those that are unlocked shown
    Numbered<Node*, 1, 3> ResourceChips{};
    Label* OutputBonus = nullptr;
    Numbered<FacilityLineWidgets, 1, 3> Lines;
    Node* UnitBox = nullptr;  // "3 / 20" and what the units add, while a perk brings them
    Label* UnitCount = nullptr;
    Label* UnitBonus = nullptr;
    Node* DataCubeBox = nullptr;  // the bonus to the Data Cube gain, while its perk is owned
    Label* DataCubeBonus = nullptr;
    Node* Boost = nullptr;  // the crystal shop's doubled output
    Numbered<Node*, 1, 5> Help{};
    ToggleBarWidgets Automation;
    QuickNavBarWidgets Ring;  // the steps to the facilities beside it
};

// Each facility's own set.
struct LaboratoryWidgets : FacilityWidgets {};
struct ArchiveWidgets : FacilityWidgets {};
struct InstituteWidgets : FacilityWidgets {};

// What differs between the three.
struct FacilityLook {
    std::string_view Name;  // of the menu, "lab"
    std::string_view Title;
    Motif Look;
    Numbered<std::string_view, 1, 3> LineTitles;
    Numbered<Particle, 1, 3> Pays;  // each line's particle
    Numbered<std::optional<Unlock>, 1, 3> Unlocks;
    std::string_view UnitTitle;
    Numbered<std::string_view, 1, 5> Help;
    AutoRow Automated;  // the automation row of its toggle bar
};

// "lab", with its lines "lab/scientists/buy", their covers "lab/equipment/lock/buy", the boxes "lab/units" and
// "lab/data-cubes", and at its foot the steps "lab/nav/left" and "lab/nav/right".
View FacilityScreen(const FacilityLook& look, FacilityWidgets& widgets, BulkBuyWidgets& bulk);

}  // namespace orvak
