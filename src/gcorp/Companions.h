#pragma once

#include <array>

#include "core/Manager.h"
#include "core/Particle.h"
#include "core/Payment.h"
#include "core/StepMemo.h"
#include "gcorp/CompanionCards.h"
#include "gcorp/CompanionWidgets.h"

namespace orvak {

// The lock cover's looks: at rest, pulsing while the G-Points cover the unlock, and the flourish of an unlock.
enum class LockLook { Default, UnlockReady, Unlock };

// The companion cards, enlisted and levelled with G-Points. Their levels are in `mm.CL`; every bonus and total is
// worked out when it is read. Every G-Point spent on them counts toward the Gamma Rank.
class Companions : public Manager {
public:
    Companions(MM& mm, const CompanionWidgets& widgets, const CompanionTuning& tuning);

    const CompanionTuning& Tuning() const { return tuning; }

    // Levels. Every card has the same maximum, which Singularity Cube milestone 12 raises. A card at or above it is
    // complete.
    int MaxLevel(int card) const;
    int TotalMaxLevel() const;
    int Delta(int card) const { return MaxLevel(card) - mm.CL[card]; }  // the levels it can still take
    bool TierIsMaxed(int tier) const;
    int CompLevels_group(int tier) const;  // the sum of a tier's levels
    int TotalCompLevels() const;

    // Bonuses: the k-th of a card, and the product of those of a total, in card order.
    GroupParameters Parameters() const;
    BD CardBonus(int card, int k) const;
    BD Total(CompanionTotal total) const;

    BD TotalOutput(Particle particle) const;
    BD TotalCostDivider(Particle particle) const;  // 1 for the particles that no card cheapens
    BD TotalAllParticlesOutput() const { return Total(CompanionTotal::AllParticlesOutput); }
    BD TotalBuyersAmount() const { return Total(CompanionTotal::BuyersAmount); }
    BD TotalEnergyPrice() const { return Total(CompanionTotal::EnergyPrice); }
    BD TotalEPCostDivider() const { return Total(CompanionTotal::EPCostDivider); }
    BD TotalBuyersCostDivider() const { return Total(CompanionTotal::BuyersCostDivider); }
    BD TotalSolutionsCostDivider() const { return Total(CompanionTotal::SolutionsCostDivider); }
    double TotalSolutionsBonus() const { return Total(CompanionTotal::SolutionsBonus).ToDouble(); }
    double TotalCoTOutputBonus() const { return Total(CompanionTotal::CoTOutputBonus).ToDouble(); }
    BD TotalArtifactsCostDivider() const { return Total(CompanionTotal::ArtifactsCostDivider); }
    BD TotalArtifactsBonus() const { return Total(CompanionTotal::ArtifactsBonus); }
    double TotalRebirthologistsBonus() const { return Total(CompanionTotal::RebirthologistsBonus).ToDouble(); }
    double TotalDNAInfusionBonus() const { return Total(CompanionTotal::DNAInfusionBonus).ToDouble(); }
    double TotalInstitutesBonus() const { return Total(CompanionTotal::InstitutesBonus).ToDouble(); }
    BD TotalDNAInfuseCostDivider() const { return Total(CompanionTotal::DNAInfuseCostDivider); }
    BD TotalFoundCostDivider() const { return Total(CompanionTotal::FoundCostDivider); }
    double TotalArchBotsBonus() const { return Total(CompanionTotal::ArchBotsBonus).ToDouble(); }
    double TotalTrinketsBonus() const { return Total(CompanionTotal::TrinketsBonus).ToDouble(); }
    double TotalOutpostBonus() const { return Total(CompanionTotal::OutpostBonus).ToDouble(); }
    BD TotalTrinketsCostDivider() const { return Total(CompanionTotal::TrinketsCostDivider); }
    BD TotalOutpostCostDivider() const { return Total(CompanionTotal::OutpostCostDivider); }
    double TotalScientistsBonus() const { return Total(CompanionTotal::ScientistsBonus).ToDouble(); }
    double TotalEquipmentBonus() const { return Total(CompanionTotal::EquipmentBonus).ToDouble(); }
    double TotalMoraleBonus() const { return Total(CompanionTotal::MoraleBonus).ToDouble(); }
    BD TotalScientistsCostDivider() const { return Total(CompanionTotal::ScientistsCostDivider); }
    BD TotalEquipmentCostDivider() const { return Total(CompanionTotal::EquipmentCostDivider); }
    BD TotalMoraleCostDivider() const { return Total(CompanionTotal::MoraleCostDivider); }
    BD TotalRPBonus() const { return Total(CompanionTotal::RPBonus); }  // multiplies the researches done
    double TotalTasksDoneBonus() const { return Total(CompanionTotal::TasksDoneBonus).ToDouble(); }
    BD TotalSCBonus() const { return Total(CompanionTotal::SCBonus); }
    BD TotalDCBonus() const { return Total(CompanionTotal::DCBonus); }
    // Multiplies the Data Cube milestones counted.
    double TotalDCPBonus() const { return Total(CompanionTotal::DCPBonus).ToDouble(); }
    BD TotalInfinityUpgrBonus() const { return Total(CompanionTotal::InfinityUpgrBonus); }
    BD TotalGPGainedBonus() const { return Total(CompanionTotal::GPGainedBonus); }  // a factor of a conversion's
    BD TotalExtractionsDoneBonus() const { return Total(CompanionTotal::ExtractionsDoneBonus); }
    BD TotalRadarCostDivider() const { return Total(CompanionTotal::RadarCostDivider); }
    BD TotalEmblemsBonus() const { return Total(CompanionTotal::EmblemsBonus); }
    BD TotalEmblemsOutputBonus() const { return Total(CompanionTotal::EmblemsOutputBonus); }
    BD TotalEmblemsCostDivider() const { return Total(CompanionTotal::EmblemsCostDivider); }
    BD TotalSharesCostDivider() const { return Total(CompanionTotal::SharesCostDivider); }

    // Prices and purchases. A locked card buys exactly one level, its unlock, whatever the count; an enlisted one
    // min(count, the levels left). The rank isn't asked: the menu offers the unlock from it.
    double CCostRedux(int card) const;
    BD FinalCCost(int card, int count) const;
    Quote QuoteFor(int card, int count) const;
    void UpgradeCard(int card, int count);
    // What a card's buttons call: its purchase of the bulk amount, then the unlock's flourish if it is still due.
    void UnlockComp(int card);

    // The menu. A refresh touches only the selected tier's rows, and only while the menu is open.
    void CheckEverything();
    void SelectTierMenu(int tier);
    bool TierSelected(int tier) const { return selected[tier]; }
    void ShowCorrectRows();
    void CompanionMenuOpenBatcher(bool fromTick);
    // After a purchase, a tab change, a conversion or the Corvus automation: the rows while the menu is open, and in
    // any case the Gamma Rank and the Data Cube milestones that count companion levels.
    void OpenAndUpgradeBatcher();
    void SetAllLevelTexts();
    void SetAllCostTexts();
    void HideInfoPanels();
    void ToggleInfoPanels(int card);
    void UpdateCurrentGPText();
    void SetUnlockAnimation(int card);
    void TextUpdateTick();
    bool CompMenuIsOpen() const;
    LockLook LockLookOf(int card) const { return lockLooks[card]; }

private:
    void Start() override;
    BD Multiplied(CompanionTotal total) const;  // what Total reads
    void RepairLoadedLevels();
    void SetAllInitialTexts();
    void ShowSelectedTier();
    void RefreshOpenMenu();
    void RecountMilestones();
    void AddLines();
    void Purchased(int card, const BD& price, int levels);
    void SetLockLook(int card, LockLook look);
    void RefreshRow(int card);
    void WriteBonusTexts(int card);

    const CompanionWidgets widgets;
    const CompanionTuning tuning;
    Numbered<bool, 1, CompanionTiers> selected{};
    Numbered<LockLook, 1, CompanionCount> lockLooks{};
    std::array<StepMemo<BD>, CompanionTotalCount> totals;  // read by nearly every formula
};

}  // namespace orvak
