#pragma once

#include <optional>

#include "core/Bonus.h"
#include "core/Manager.h"
#include "singularity/PerkLiveValues.h"
#include "singularity/PerkWidgets.h"

namespace orvak {

// "REQUIRES 5 LEVELS IN:" and the infinity perk of the attachment's colour, on the next line.
std::string AttachmentRequirementText(const PerkTuning& tuning, PerkPath colour, int tier);

// The perk tree, bought with charged prisms: one prism a perk, an infinity level or an attachment. It keeps the
// counts of what is owned, and every bonus the perks give is worked out from those and the live values when read.
class PerksSingularity : public Manager, public PerkLiveValues {
public:
    PerksSingularity(MM& mm, const PerkWidgets& widgets, const PerkTuning& tuning);

    const PerkTuning& Tuning() const { return t; }

    void Start() override;

    // Counting, after anything that changes what is owned. A flag above a path's perks that a save set counts too.
    void CheckEverything();
    void PerksCounterCalc();
    // The live values are worked out when read; this shows the owned marks while the tree is open.
    void CheckAllPerkBools();

    int RedPerks = 0, BluePerks = 0, YellowPerks = 0, LimePerks = 0, PurplePerks = 0, OrangePerks = 0, WhitePerks = 0,
        GreenPerks = 0, BurgundyPerks = 0, TealPerks = 0;
    int ColoredPerksOwned = 0;
    int INFAttachmentPerks = 0;
    // Copies of the infinity perks' levels. Juno's and Kappa's have no level in the save, and stay 0.
    int InfinityPerkCounter_White = 0, InfinityPerkCounter_Alpha = 0, InfinityPerkCounter_Beta = 0,
        InfinityPerkCounter_Ceti = 0, InfinityPerkCounter_Delta = 0, InfinityPerkCounter_Epsilon = 0,
        InfinityPerkCounter_Fenix = 0, InfinityPerkCounter_Gamma = 0, InfinityPerkCounter_Helion = 0,
        InfinityPerkCounter_Ixion = 0, InfinityPerkCounter_Juno = 0, InfinityPerkCounter_Kappa = 0;
    // T: coloured perks, attachments and the levels of infinity perks 1 to 4.
    int TotalPerksOwnedCounter = 0;
    double UniquePerksOwned = 0;  // an infinity perk counts once, whatever its level

    // The Singularity Events done, as the game counts them: every prism ever given is one.
    int SENumber() const { return TotalPerksOwnedCounter + mm.ChargedPrisms; }
    int TotalPerksAvailable() const;
    // The Singularity Cubes that battery 1, 2 or 3 of the next event costs.
    BD NextSECostBattery(int battery) const;

    // The tree's own Data Cube bonus, in percent.
    double BaseDCOutput() const;
    int AdditionalDCBonus() const { return WHITE3_3() + WHITE6_3() + WHITE9_3(); }
    int DCPerPerkBonus() const { return WHITE8_3() * T(); }
    BD DCBonus() const;

    // A level of the red, blue or yellow infinity perk counts as three perks of its path.
    int InfRedPerksAddPerLevelBonus() const { return 3 * mm.InfPLvl[2]; }
    int InfBluePerksAddPerLevelBonus() const { return 3 * mm.InfPLvl[3]; }
    int InfYellowPerksAddPerLevelBonus() const { return 3 * mm.InfPLvl[4]; }

    // Buying. Each costs one prism; what isn't allowed yet is refused without a word and keeps the prism.
    [[nodiscard]] bool Purchase(Perk perk);
    [[nodiscard]] bool Allowed(Perk perk) const;

    // The families the producers read: percent more output, cost dividers, the infinity perks' factors.
    Bonus OutputBonus(Particle particle) const;
    double CostBonus(Particle particle) const;
    BD InfOutputBonus(Particle particle) const;

    // Red.
    double AlphaBonus() const { return (RED1_1() + RED2_1() + RED3_1() + RED4_1()) * RedCount(); }
    BD AlphaBonus2() const { return Pow(BD(1 + RED5_1()), static_cast<double>(T())); }
    double AlphaCostBonus() const { return std::max(1, RED2_2() * RedCount()); }
    int ALTBonus() const { return RED1_2(); }
    int ChevronsBonus() const { return RED1_3() + RED2_3(); }
    double ResearchSolutions() const;
    double ResearchDataCube() const;
    double ResearchAutomationTimeMulti() const { return RED6_3(); }
    int RedAlphaArtifactBaseBonus() const { return RED3_2() * (RedPerks + LimePerks + I1() + 3 * mm.InfPLvl[2]); }
    int RedAlphaSolutionsBaseBonus() const { return RED4_2() * (RedPerks + PurplePerks + I1() + 3 * mm.InfPLvl[2]); }
    double RedAlphaArtifactCostBonus() const {
        return std::max(1.0, RED3_3() * (RedPerks + LimePerks + I1() + 3 * mm.InfPLvl[2]));
    }
    double RedAlphaSolutionsCostBonus() const {
        return std::max(1.0, RED4_3() * (RedPerks + PurplePerks + I1() + 3 * mm.InfPLvl[2]));
    }
    BD RedDCMCostBonus() const { return Pow(BD(RED7_2()), static_cast<double>(RedCount())); }
    int AlphaPrimeBonusLvls() const { return RED5_2(); }

    // Blue.
    double BetaBonus() const { return (BLUE1_1() + BLUE2_1() + BLUE4_1()) * BlueCount(); }
    int BSZBonus() const { return BLUE1_2(); }
    double BetaCostBonus() const { return std::max(1, BLUE4_2() * BlueCount()); }
    int ScientistBonus() const { return BLUE1_3() + BLUE6_1(); }
    int EquipmentBonus() const { return BLUE6_3(); }
    int BaseEquipment() const { return (BLUE1_4() + BLUE3_1()) * BlueCount(); }
    int BaseMorale() const { return (BLUE2_2() + BLUE3_3()) * BlueCount(); }
    int CoolScientistsOutputBonus() const { return BLUE4_4() + BLUE5_3(); }
    double CoolScientistsOutputBonus2() const;
    // Counts the blue infinity level four times: once as a perk and three times as blue perks.
    BD BLUE6_2Calc() const;
    BD TotalLabOutputBonus() const { return BLUE6_2Calc(); }
    double ScientistCost() const { return std::max(1, (BLUE2_3() + BLUE4_3()) * BlueCount()); }
    BD ScientistCost2() const;
    BD EquipmentCost() const { return BD(std::max(1, BLUE3_4() * BlueCount())) * NonRedFactor(); }
    BD MoraleCost() const { return BD(std::max(1, (BLUE3_4() + BLUE4_3()) * BlueCount())) * NonRedFactor(); }
    BD MoraleCost2() const { return Pow(BD(BLUE7_2()), static_cast<double>(T())); }
    double CSBonusToArchFound() const;
    int CSShareToArchFound() const;  // the percent of the Cool Scientists' bonus that they also get, at most 100

    // White.
    int WhiteEPBonus() const { return (WHITE1_1() + WHITE2_3() + WHITE4_2() + WHITE5_2()) * WhiteCount(); }
    int WhiteBuyersBonus() const { return (WHITE1_3() + WHITE5_2()) * WhiteCount(); }
    int WhiteAllParticlesOutput() const {
        return T() * (WHITE2_1() + WHITE3_1() + WHITE4_1() + WHITE5_1() + WHITE6_1() + WHITE7_1() + WHITE8_1());
    }
    int WhiteAllParticlesOutput2() const { return WHITE9_1() * WhiteCount(); }
    int DCMBonus() const {
        return WHITE1_2() + WHITE2_2() + WHITE3_2() + WHITE6_2() + WHITE7_2() + WHITE8_2() + WHITE9_2() + WHITE10_4();
    }
    double SCBonus() const { return (WHITE7_3() + WHITE4_3()) * T(); }
    int MaxMultiLevel() const { return WHITE4_4(); }
    int WhiteSolutionsBonus() const { return WHITE10_1() * T(); }
    int WhiteGPBonus() const { return WHITE10_2() * T(); }
    int WhiteEmblemsBonus() const { return WHITE10_3() * T(); }

    // Yellow.
    double CetiBonus() const { return YELLOW1_1() * YellowCount(); }
    double CetiCostBonus() const { return std::max(1, YELLOW2_4() * YellowWith(LimePerks)); }
    int ArchbotExtraBase() const { return YELLOW1_3() * YellowCount(); }
    int ArchbotBonusAmount() const { return YELLOW5_1() * YellowWith(OrangePerks); }
    double ArchbotCost() const { return std::max(1, YELLOW2_2() * YellowWith(LimePerks)); }
    int TrinketsExtraBase() const { return YELLOW5_2() * YellowWith(OrangePerks); }
    double TrinketCost() const { return std::max(1, YELLOW3_2() * YellowWith(OrangePerks)); }
    int OutpostsExtraBase() const { return YELLOW5_3() * YellowWith(OrangePerks); }
    double OutpostCost1() const { return std::max(1, YELLOW5_4() * YellowWith(OrangePerks)); }
    BD OutpostAndTrinketCostY7() const { return Pow(BD(YELLOW7_2()), static_cast<double>(T())); }
    int ArchiveEPFromArchbots() const { return YELLOW1_2() * Hundreds(mm.ArchbotsL); }
    int ArchiveEPFromTrinkets() const { return YELLOW3_4() * Hundreds(mm.TrinketsL); }
    double ArchiveEPFromOutposts() const { return YELLOW4_4() * Hundreds(mm.OutpostsL); }
    int ArchiveOutputBonus() const { return YELLOW2_1() * (mm.EPLevel / 50); }
    int ArchiveExpertOutputBonus() const { return YELLOW3_3() + YELLOW4_3(); }
    BD ArchiveDCFromAE() const;
    BD ArchiveSCFromAE() const;
    BD CetiArtifactAndSolutionCostBonus() const;
    int YellowAEBUBonus1() const;
    BD YellowAEBUBonus2() const;
    int CetiSolArtBaseBonus() const;
    double C_CostGrowthArt() const { return 1 - YELLOW4_2a() / 100.0f; }
    double C_CostGrowthSol() const { return 1 - YELLOW4_2b() / 100.0f; }

    // Lime.
    int DeltaBonus() const { return LIME1_1() * LimeCount() + LIME5_1() * T(); }
    double DeltaCostBonus() const {
        return std::max(1, LIME1_3() * (LimeCount() + YellowPerks) + LIME2_3() * (LimeCount() + OrangePerks)
                               + LIME3_3() * (LimeCount() + PurplePerks));
    }
    BD DeltaCostBonus2() const { return Pow(BD(LIME5_3()), static_cast<double>(LimePerks + TealPerks + I1())); }
    int ArtifactsAmount() const { return LIME1_2() * LimeCount(); }
    double AllArtifactCost() const {
        return std::max(1, LIME2_1() * (RedPerks + LimePerks + BluePerks + YellowPerks + WhitePerks + I1()));
    }
    double AB_ArtifactCost() const { return std::max(1, LIME2_2() * T()); }
    int EgeBonusAPO() const { return (LIME2_4() + LIME3_4()) * LimeCount(); }
    int EgeBonusDCO() const { return LIME4_4() + LIME5_4() * LimeCount(); }
    int DeltaArtifactBase() const { return LIME3_1() * (YellowPerks + LimePerks + PurplePerks + I1()); }
    double DeltaArtifactsCost() const { return std::max(1, LIME3_2() * T()); }
    BD DeltaArtifactsAndSolutionsCost() const { return Pow(BD(LIME5_2()), static_cast<double>(T())); }
    double D_CostGrowthArt() const { return 1 - LIME6_1a() / 100.0f; }
    double D_CostGrowthSol() const { return 1 - LIME6_1b() / 100.0f; }
    int LimeBUBonus() const { return LIME6_3() * LimeCount(); }
    int LimeEPBonus() const { return LIME6_4() * LimeCount(); }
    BD L6DCBonus() const { return Pow(BD(1 + LIME6_2()), static_cast<double>(LimeCount())); }
    BD L7DCBonus() const { return Pow(BD(1 + LIME7_2()), static_cast<double>(T())); }
    int LimeRadarCost() const { return std::max(1, LIME7_3() * T()); }
    BD LimeSonEgeProjectCostBonus() const;
    int OfflineGainsMax() const { return LIME4_1(); }
    double ChestCooldownBonus() const { return (100 - LIME4_3()) / 100.0f; }

    // Purple.
    double EpsilonBonus() const { return PURPLE1_1() * PurpleCount() + PURPLE5_1() * (PurpleCount() + BluePerks); }
    double EpsilonCostBonus() const { return std::max(1, (PURPLE1_2() + PURPLE3_4()) * PurpleCount()); }
    int SolutionsBonus() const;
    int ESolutionsBonus() const {
        return PURPLE1_4() + PURPLE3_2() + PURPLE6_3() + PURPLE4_3() * (PurplePerks + RedPerks + BurgundyPerks + I1());
    }
    int ESolutionsBase() const { return PURPLE2_1() * (PurplePerks + BluePerks + BurgundyPerks + I1()); }
    int BaseSolutions() const { return PURPLE3_3() * T(); }
    int EEmblemsBonus() const { return PURPLE6_3(); }
    int PurpleEPBonus() const;
    int PurpleCOTBonusOutputB() const { return PURPLE5_4(); }
    int PurpleCOTBonusOutputC() const { return PURPLE6_1(); }
    int PurpleCOTBonusOutputD() const { return PURPLE7_4(); }
    int PurpleSolutionsCostBonus() const { return std::max(1, PURPLE7_1() * PurpleCount()); }
    double BDESolCostBonus() const { return std::max(1, PURPLE2_3() * (BluePerks + PurplePerks + LimePerks + I1())); }

    // Orange: most grow with the ReGenesists active now.
    double FenixBonus() const { return ORANGE1_1() * (PurplePerks + OrangePerks + I1()); }
    BD FenixCostBonus() const;
    int RebirthologistsBonus() const { return ORANGE1_2() * (PurplePerks + OrangePerks + YellowPerks + I1()); }
    int FRebirthologistBaseBonus() const { return ORANGE3_1() * ReGenesists(); }
    double RebirthologistCost() const {
        return std::max(1, ORANGE2_3() * (OrangePerks + RedPerks + YellowPerks + I1()));
    }
    int DNAInfusionBonus() const { return ORANGE5_1() * (OrangePerks + YellowPerks + I1()); }
    int DNAFoundationBase() const { return ORANGE5_2() * OrangeCount(); }
    double DNAInfusionCost() const { return std::max(1.0, static_cast<double>(ORANGE5_3() * T())); }
    double FoundationsCost() const { return std::max(1.0, static_cast<double>(ORANGE4_3() * T())); }
    int ReGenesistsOutput() const { return ORANGE2_2() + ORANGE4_2(); }
    int OrangeBonusCSAE() const;
    int O3LabBonus() const { return ORANGE3_3() * Hundreds(mm.FoundL); }
    int O3ArchBonus() const { return ORANGE3_3() * Hundreds(mm.DnaL); }
    int OrangeRSCHbonus() const;
    BD InstituteGPFromRG() const;
    int InstituteSCFromRG() const;
    int FSolutionsBaseBonus() const;
    int FSolutionsEmblemsAmount() const { return ORANGE1_4() + ORANGE5_4(); }
    int FSolutionsEmblemsAmount2() const { return ORANGE6_2() * T(); }
    double FSolutionsEmblemsCost() const {
        return std::max(1.0, static_cast<double>(ORANGE3_4() * (TealPerks + OrangePerks + PurplePerks + I1())));
    }
    int OrangeEPFromDNAFound() const { return ORANGE7_1() * Hundreds(mm.DnaL + mm.FoundL); }
    int OrangeDCMbonus() const;

    // Green.
    double GammaBonus() const {
        return (GREEN1_1() + GREEN3_1() + GREEN4_1() + GREEN5_1() + GREEN6_1()) * GreenCount();
    }
    double GammaCostBonus() const { return std::max(1, (GREEN3_2() + GREEN6_2()) * GreenCount()); }
    BD GammaSRCostBonus() const { return Pow(BD(GREEN4_3()), static_cast<double>(mm.GammaRank)); }
    BD GammaVOCostBonus() const { return Pow(BD(GREEN5_2()), static_cast<double>(mm.GammaRank)); }
    BD GreenGPBonus() const { return Pow(BD(1 + GREEN1_2() + GREEN2_2() + GREEN4_2()), static_cast<double>(T())); }
    int G2GpBaseFreeLevels() const { return GREEN2_1a() * T(); }
    int G2GpBaseMaxLevels() const { return GREEN2_1b() * T(); }
    int G7GpMultiFreeLevels() const { return GREEN7_1a() * (T() / 10); }
    int GreenGpMultiMaxLevels() const { return GREEN1_4() + GREEN3_3() + GREEN5_4() + GREEN7_1b() * (T() / 10); }
    // One tuning value gives the conversion interval line both its free and its extra levels.
    int G7GpIntervalFreeLevels() const { return GREEN7_2() * (T() / 10); }
    int G7GpIntervalMaxLevels() const { return GREEN7_2() * (T() / 10); }
    BD GreenConvMultiCostRedux() const { return Pow(BD(GREEN6_3()), static_cast<double>(GreenCount())); }
    int CommonCompCostBonus() const { return GREEN2_3(); }
    int ProjectBoostGamaSix() const { return GREEN6_4() * GreenCount(); }
    int GreenBonusGamaSixMaxLevels() const { return GREEN7_3() * (mm.GammaRank / 75); }
    double Green5DCandSCBonus() const { return GREEN5_5(); }
    double Green6DCandSCBonus() const { return GREEN6_5(); }
    double Green7DCandSCBonus() const { return GREEN7_5(); }
    double GreenPathDCBonus() const { return GREEN5_5() * GREEN6_5() * GREEN7_5(); }
    double GreenPathSCBonus() const { return GREEN5_5() * GREEN6_5() * GREEN7_5(); }

    // Burgundy: each term pairs the path with two others.
    double HelionBonus() const {
        const int count = BurgundyCount();
        return (BURGUNDY1_1() + BURGUNDY2_1() + BURGUNDY3_1()) * count
               + BURGUNDY4_1() * (count + PurplePerks + GreenPerks) + BURGUNDY5_1() * (count + BluePerks + YellowPerks)
               + BURGUNDY6_1() * (count + RedPerks + LimePerks);
    }
    int ExtractionsBonus() const {
        const int count = BurgundyCount();
        return BURGUNDY1_2() * (count + PurplePerks + GreenPerks) + BURGUNDY2_2() * (count + BluePerks + YellowPerks)
               + BURGUNDY3_2() * (count + RedPerks + LimePerks);
    }
    int BurgundyEPBonus() const { return (BURGUNDY1_3() + BURGUNDY2_3()) * BurgundyCount(); }
    int BurgundyBUBonus() const { return (BURGUNDY2_4() + BURGUNDY3_4()) * (BurgundyPerks + WhitePerks + I1()); }
    int MaxProjectLevel() const { return BURGUNDY4_3(); }
    double HelionCostBonus() const { return std::max(1, BURGUNDY6_3() * BurgundyCount()); }
    double ExtractionCostBonus() const { return std::max(1, BURGUNDY7_1() * BurgundyCount()); }
    BD BurgundyRadarCostRedux() const { return Pow(BD(BURGUNDY7_2()), static_cast<double>(BurgundyCount())); }
    double ProjectBoostGamaTerra() const { return BURGUNDY4_2() * static_cast<float>(mm.RadarLevel); }
    double ProjectBoostWastaShiva() const { return BURGUNDY5_2() * static_cast<float>(mm.RadarLevel); }
    double ProjectBoostAlphaSon() const { return BURGUNDY6_2() * static_cast<float>(mm.RadarLevel); }
    double ProjectAutomationTimeMulti() const { return BURGUNDY4_4(); }
    int ProjectRetain() const { return std::min(40, BURGUNDY6_4() * BurgundyCount()); }

    // Teal.
    double IxionBonus() const { return (TEAL1_1() + TEAL2_1() + TEAL3_1() + TEAL4_1()) * TealCount(); }
    int EmblemsBonus() const { return TEAL1_2() + (TEAL2_2() + TEAL3_2() + TEAL4_2() + TEAL6_2()) * TealCount(); }
    int EmblemsBonus2() const { return TEAL5_2() * T(); }
    double EmblemCostBonus() const { return std::max(1, TEAL4_4() * TealCount()); }
    double TiberiusMilestonesBonus() const {
        return TEAL4_3() * T() + (TEAL1_3() + TEAL7_1() + TEAL2_3() * TealCount());
    }
    int EmblemsRetainability() const { return std::min(20, TEAL2_4() * TealCount()); }
    BD IxionCOCostBonus() const { return Pow(BD(TEAL5_3()), static_cast<double>(TealCount())); }
    BD IxionLTCostBonus() const { return Pow(BD(TEAL6_3()), static_cast<double>(TealCount())); }
    double TealTasksBonus() const { return TEAL3_3() * TealCount(); }
    int TealDCBonus() const { return TEAL7_2() * TealCount(); }
    int TealSCBonus() const { return (TEAL5_4() + TEAL6_4() + TEAL7_3()) * TealCount(); }

    // The infinity perks: each level multiplies again.
    double InfAllParticleBonus() const;
    BD InfAlphaOutputBonus() const { return Pow(BD(t.IP2AlphaBonus), std::int64_t{mm.InfPLvl[2]}); }
    double InfResearchesPurchased() const { return std::pow(t.IP2ResearchBonus, mm.InfPLvl[2]); }
    BD InfBetaOutputBonus() const { return Pow(BD(t.IP3BetaBonus), std::int64_t{mm.InfPLvl[3]}); }
    BD InfLaboratoryCostDivider() const { return Pow(BD(t.IP3LabCostDiv), std::int64_t{mm.InfPLvl[3]}); }
    BD InfCetiOutputBonus() const { return Pow(BD(t.IP4CetiBonus), std::int64_t{mm.InfPLvl[4]}); }
    BD InfArchBotsTrinketsOutputCostsDivider() const { return Pow(BD(t.IP4ArchCostDiv), std::int64_t{mm.InfPLvl[4]}); }
    BD YellowInfDCGainedBonus() const { return Pow(BD(t.IP4DCGained), std::int64_t{mm.InfPLvl[4]}); }

    // The attachments, 1 to 3 of each colour: a Data Cube factor by tier, and one of the colour's own.
    BD AttachmentDCBonus(int attachment) const;  // 1 to 12: white, red, blue, yellow; three each
    BD WIADCMPurchasedBonus(int tier) const { return mm.WIA[tier] ? BD(t.Bonus_WIA[tier]) : BD(1); }
    BD RIAResearchesDoneBonus(int tier) const { return mm.RIA[tier] ? BD(t.Bonus_RIA[tier]) : BD(1); }
    BD BIALabOutputBonus(int tier) const { return mm.BIA[tier] ? BD(t.Bonus_BIA[tier]) : BD(1); }
    BD YIAArchiveBonus(int tier) const { return mm.YIA[tier] ? BD(t.Bonus_YIA[tier]) : BD(1); }

    // The tree's screen (`PerkTreeView.cpp`).
    bool PerkTreeIsOpen = false;
    void OpenSingularityTreeBatcher();
    void CostSetter();             // the prism label and the buy button's tint
    void CheckAllProgresslines();  // the lines between owned perks
    void CheckAllAccess();         // the covers over paths not open yet and over perks out of reach
    void CloseAllTooltips();
    void PerkTreeZoom();
    void RapidBuyEnable();
    void RapidBuyDisable();
    void SpendYourChargeBeforeRefunding();

    // The panels beside the tree (`PerkPanels.cpp`, `PerkBonusTexts.cpp`).
    void UpdateOwnedPerksText();  // the overview, as the tree opens and after each purchase
    void SetMilestonesInPerkOverview();
    void SetInfAttachementsInPerkOverview();
    void OpenPerkSummaryPanel();
    void OpenActivePerksBonusesPanel();
    void OpenActivePerkBonuses() { OpenActivePerksBonusesPanel(); }  // the Singularity menu's door
    void CloseActivePerksBonusesPanel();
    void PerkStats_Show(PerkStatGroup group);  // a tab: its group alone shows
    void WhatBarsToShow();
    void SetTexts();
    void HideButtonClicked();  // the owned-perk boxes over the tree
    void ExpandButtonClicked();
    // The extra room for cool scientists, archive experts and ReGenesists that perks give.
    int CoolScientistsMaxBonus() const { return mm.Perk_B[5] ? 10 : 0; }
    int ArchiveExpertsMaxBonus() const { return mm.Perk_Y[6] ? 10 : 0; }
    int ReGenesistsMaxBonus() const { return 5 * ((mm.Perk_O[4] ? 1 : 0) + (mm.Perk_O[6] ? 1 : 0)); }
    std::optional<Perk> ShownTooltip() const { return shownTooltip; }

private:
    int T() const { return TotalPerksOwnedCounter; }
    int I1() const { return InfinityPerkCounter_White; }
    int RedCount() const { return RedPerks + I1() + InfRedPerksAddPerLevelBonus(); }
    int BlueCount() const { return BluePerks + I1() + InfBluePerksAddPerLevelBonus(); }
    int YellowCount() const { return YellowPerks + I1() + InfYellowPerksAddPerLevelBonus(); }
    int YellowWith(int others) const { return YellowPerks + others + I1() + 3 * mm.InfPLvl[4]; }
    int LimeCount() const { return LimePerks + I1(); }
    int PurpleCount() const { return PurplePerks + I1(); }
    int OrangeCount() const { return OrangePerks + I1(); }
    int WhiteCount() const { return WhitePerks + I1(); }
    int GreenCount() const { return GreenPerks + I1(); }
    int BurgundyCount() const { return BurgundyPerks + I1(); }
    int TealCount() const { return TealPerks + I1(); }
    // Whole hundreds of levels, counted in single precision.
    static int Hundreds(int levels) { return static_cast<int>(static_cast<float>(levels) / 100.0f); }
    int ReGenesists() const;
    int ArchiveExperts() const;
    int CoolScientists() const;
    // The blue sixth perk's second divider of the equipment and the morale: every counted perk but the red ones.
    BD NonRedFactor() const;

    void PurchasePerkBatcher();
    void HookUpPanels();
    void SetFixedBarTexts();

    // The tree's screen.
    void HookUpTree();
    void RefreshTree();  // after a purchase
    void ClosedTree();
    void TapNode(Perk perk);
    void FillTooltip(Perk perk);
    void CheckPerkTreeStuff();
    void ShowZoom();
    void Pan(Point by);
    void CheckChargedPrism();
    void CheckRespecAndRapidBuyButtons();
    void SetPerkTreeNotification();
    void OpenPerkFAQs();
    bool LineShown(const struct PerkLineWidgets& line) const;
    void LightLines(Perk bought);
    bool ShownUnavailable(Perk perk) const;  // by the tree's own rules, which differ from the purchase's

    PerkWidgets widgets;
    std::optional<Perk> shownTooltip;
    Point panned;
};

}  // namespace orvak
