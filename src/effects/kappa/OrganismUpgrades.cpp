/*
 * Keeps the kind and count of the organisms, derives from them the two costs and whether a merge
 * is allowed, and writes the results to the labels and the merge button. The count isn't tracked
 * step by step: OnClone reads it afresh from the spawner's list, so it has to run after that list
 * has changed.
 */
#include "effects/kappa/OrganismUpgrades.h"

#include <fmt/format.h>

#include "effects/kappa/OrganismSpawner.h"

namespace orvak {

OrganismUpgrades::OrganismUpgrades(Scene& scene, const KappaWidgets& widgets, const KappaTuning& tuning,
                                   const Converter& numbers, OrganismSpawner& organismSpawner)
    : Component(scene, *widgets.poolParent),
      costExponent(tuning.costExponent),
      widgets(widgets),
      numbers(numbers),
      organismSpawner(organismSpawner) {
    for (const OrganismKind& kind : tuning.Kinds) {
        organismBaseCosts.push_back(kind.BaseCost);
        organismRequirements.push_back(kind.Requirement);
    }
}

void OrganismUpgrades::Shown() {
    organismSpawner.SpawnOrganisms(currentOrganismAmount, currentOrganism);
    MergeCheck();
    ShowTexts();
}

void OrganismUpgrades::OnClone() {
    currentOrganismAmount = static_cast<int>(organismSpawner.organisms.size());
    MergeCheck();
    ShowTexts();
}

bool OrganismUpgrades::CanMerge() const {
    // The last-kind test must come first: it also holds when there are no kinds at all, so the
    // requirement is then not looked up.
    return !IsLastKind() && currentOrganismAmount >= organismRequirements[currentOrganism];
}

void OrganismUpgrades::MergeCheck() {
    widgets.mergeButton->SetActive(CanMerge() && !organismSpawner.IsMerging());
}

BD OrganismUpgrades::finalCLoneCost() const {
    // The count is the exponent: with a base cost of 10, a costExponent of 2 and 3 organisms this
    // gives 80, and the merge shows 160.
    return organismBaseCosts[currentOrganism] * Pow(BD(costExponent), currentOrganismAmount);
}

void OrganismUpgrades::ShowTexts() {
    widgets.organismAmountText->SetText(fmt::format("AMOUNT: {:.0f}", double{0} + currentOrganismAmount));
    widgets.organismRequirementText->SetText(
        IsLastKind() ? "REQUIREMENT: NONE"
                     : fmt::format("REQUIREMENT: {:.0f}", double{0} + organismRequirements[currentOrganism]));
    widgets.cloneCostText->SetText(numbers.NumberToString(finalCLoneCost()));
    widgets.mergeCostText->SetText(numbers.NumberToString(finalMergeCost()));
}

}  // namespace orvak
