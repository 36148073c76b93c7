#pragma once

#include <vector>

#include "core/BD.h"
#include "core/Converter.h"
#include "effects/kappa/KappaTuning.h"
#include "effects/kappa/KappaWidgets.h"
#include "engine/Component.h"

namespace orvak {

class OrganismSpawner;

// The organisms' kind and count, whether they may merge, and the costs they show, which nothing pays.
class OrganismUpgrades : public Component {
public:
    OrganismUpgrades(Scene& scene, const KappaWidgets& widgets, const KappaTuning& tuning, const Converter& numbers,
                     OrganismSpawner& organismSpawner);

    // After a clone or a merge: the count of the organisms there, the merge button and the texts.
    void OnClone();

    BD finalCLoneCost() const;
    BD finalMergeCost() const { return 2 * finalCLoneCost(); }

    int Kinds() const { return static_cast<int>(organismRequirements.size()); }
    // The last kind merges into nothing.
    bool IsLastKind() const { return currentOrganism >= Kinds() - 1; }
    bool CanMerge() const;

    int currentOrganism = 0;
    int currentOrganismAmount = 1;
    std::vector<double> organismBaseCosts;
    std::vector<int> organismRequirements;
    double costExponent;

private:
    void Shown() override;
    void MergeCheck();
    void ShowTexts();

    const KappaWidgets widgets;
    const Converter& numbers;
    OrganismSpawner& organismSpawner;
};

}  // namespace orvak
