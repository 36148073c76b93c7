#include <string>
#include <unordered_map>

#include "singularity/PerksSingularity.h"

// The values on the bars of the active bonuses panel, from the same getters that the game's formulas read. A path's
// texts are written only while its first perk is owned; before that its bars are hidden.

namespace orvak {
namespace {

int Index(std::string_view bar) {
    static const std::unordered_map<std::string_view, int> indices = [] {
        std::unordered_map<std::string_view, int> map;
        const std::span<const PerkBar> bars = PerkBars();
        for (std::size_t index = 0; index < bars.size(); ++index) map[bars[index].Name] = static_cast<int>(index);
        return map;
    }();
    return indices.at(bar);
}

// Whole hundreds of levels.
int Hundreds(int levels) {
    return levels / 100;
}

}  // namespace

void PerksSingularity::SetFixedBarTexts() {
    for (Label* value : widgets.Panels.Bonuses.Values) value->SetText("Active");
    widgets.Panels.Bonuses.Values[Index("ChestsSpawnTimeBar")]->SetText("-10%");
    widgets.Panels.Bonuses.Values[Index("FreeEM11Bar")]->SetText("+1");
    widgets.Panels.Bonuses.Values[Index("MasteryHeader")]->SetText("");
}

void PerksSingularity::SetTexts() {
    const Converter& n = mm.Numbers;
    const std::vector<Label*>& values = widgets.Panels.Bonuses.Values;
    const auto put = [&](std::string_view bar, const std::string& text) { values[Index(bar)]->SetText(text); };
    const auto in = [&](std::string_view prefix, int value, std::string_view suffix = "") {
        return std::string(prefix) + n.NumberToString(value) + std::string(suffix);
    };
    const auto dbl = [&](std::string_view prefix, double value, int places, int ifNeeded, std::string_view suffix) {
        return std::string(prefix) + n.NumberToString(value, {.DecimalPlaces = places, .DecIfNeeded = ifNeeded})
               + std::string(suffix);
    };
    const auto d0 = [&](std::string_view prefix, double value, std::string_view suffix = "") {
        return dbl(prefix, value, 0, 0, suffix);
    };
    const auto big = [&](std::string_view prefix, BD value) {
        return std::string(prefix) + n.NumberToString(value, TwoDecimals);
    };
    const auto divider = [&](BD value) { return "/" + n.NumberToString(value, {}); };
    const int iw = I1();
    const int ir = InfRedPerksAddPerLevelBonus(), ib = InfBluePerksAddPerLevelBonus(),
              iy = InfYellowPerksAddPerLevelBonus();

    if (mm.Perk_W[1]) {
        put("AllParticlesOutputBar", in("+", WhiteAllParticlesOutput(), "%"));
        put("AllParticlesOutputBar2", in("+", WhiteAllParticlesOutput2(), "%"));
        put("SellPriceBar", in("+", WhiteEPBonus(), "%"));
        put("BuyersBar", in("+", WhiteBuyersBonus(), "%"));
        put("DataCubeBar", in("+", AdditionalDCBonus(), "%"));
        put("DataCubeW8Bar", in("+", DCPerPerkBonus(), "%"));
        put("SingularityCubeBar", d0("+", SCBonus(), "%"));
        put("DCChevronsBar", in("+", DCMBonus(), "%"));
        put("InfinityMultiplierBar", in("+", MaxMultiLevel()));
        put("WhiteSolutionsBar", in("+", WhiteSolutionsBonus(), "%"));
        put("WhiteGPointsBar", in("+", WhiteGPBonus(), "%"));
        put("WhiteEmblemsBar", in("+", WhiteEmblemsBonus(), "%"));
    }
    if (mm.Perk_R[1]) {
        put("AlphaOutputBar", d0("+", (RedPerks + iw + ir) * (RED1_1() + RED2_1() + RED3_1() + RED4_1()), "%"));
        put("AlphaCostBar", d0("/", AlphaCostBonus()));
        put("AlphaLifeTimeBar", in("+", RED1_2(), "%"));
        put("RChevronsBar", in("+", RED1_3() + RED2_3(), "%"));
        put("AlphaOutputPerPerkBar", "+" + n.NumberToString((AlphaBonus2() - BD(1)) * BD(100), TwoDecimals) + "%");
        put("ResearchSolutiuonsBar", dbl("+", ResearchSolutions(), 1, 0, "%"));
        put("ResearchDCBar", dbl("+", ResearchDataCube(), 1, 0, "%"));
        put("RedAlphaArtifactBaseBar", in("+", RedAlphaArtifactBaseBonus()));
        put("RedAlphaArtifactCostBar", d0("/", RedAlphaArtifactCostBonus()));
        put("RedAlphaSolutionsBaseBar", in("+", RedAlphaSolutionsBaseBonus()));
        put("RedAlphaSolutionsCostBar", d0("/", RedAlphaSolutionsCostBonus()));
        put("RedAlphaPrimeProjectBonusBar", in("+", RED5_2()));
    }
    if (mm.Perk_B[1]) {
        const int blue = BluePerks + iw + ib;
        put("BetaOutputBar", d0("+", blue * (BLUE1_1() + BLUE2_1() + BLUE4_1()), "%"));
        put("BetaCostBar", d0("/", BetaCostBonus()));
        put("BetaSphereSizeBar", in("+", BLUE1_2(), "%"));
        put("ScientistsHireBar", in("+", BLUE1_3() + BLUE6_1(), "%"));
        put("ScientistsCostBar", d0("/", ScientistCost()));
        put("ScientistsCost2Bar", divider(ScientistCost2()));
        put("EquipmentBaseBar", in("+", blue * (BLUE1_4() + BLUE3_1()), "%"));
        put("EquipmentBonusBar", in("+", BLUE6_3(), "%"));
        put("EquipmentCostBar", divider(EquipmentCost()));
        put("MoraleBonusBar", in("+", blue * (BLUE2_2() + BLUE3_3()), "%"));
        put("MoraleCostBar", divider(MoraleCost() * MoraleCost2()));
        put("CoolScientistsAmountBar", in("+", CoolScientistsMaxBonus(), " Max CSs"));
        put("CoolScientistsBonusBar", dbl("", CoolScientistsOutputBonus2() + (BLUE4_4() + BLUE5_3()) + 100, 0, 2, "%"));
        put("LabOutputBonusBar", "+" + n.NumberToString((BLUE6_2Calc() - BD(1)) * BD(100)) + "%");
    }
    if (mm.Perk_Y[1]) {
        const int ys = YellowPerks + iw + iy, yos = YellowPerks + OrangePerks + iw + iy;
        put("CetiOutputBar", d0("+", YELLOW1_1() * ys, "%"));
        put("CetiCostBar", d0("/", CetiCostBonus()));
        put("ArcheologistsBaseBonusBar", in("+", YELLOW1_3() * ys, " / ") + in("+", YELLOW5_1() * yos, "%"));
        put("ArcheologistsCostBar", d0("/", ArchbotCost()));
        put("TrinketsBaseBar", in("+", YELLOW5_2() * yos, "%"));
        put("TrinketsCostBar", d0("/", TrinketCost()));
        put("OutpostsBaseBar", in("+", YELLOW5_3() * yos, "%"));
        put("OutpostsCostBar", d0("/", OutpostCost1()));
        put("OutpostsCostY7Bar", divider(OutpostAndTrinketCostY7()));
        put("ArchbotsEPBar", in("+", YELLOW1_2() * Hundreds(mm.ArchbotsL), "%"));
        put("TrinketsEPBar", in("+", YELLOW3_4() * Hundreds(mm.TrinketsL), "%"));
        put("OutpostsEPBar", d0("+", ArchiveEPFromOutposts(), "%"));
        put("ArchiveExpertsAmountBar", in("+", ArchiveExpertsMaxBonus(), " Max AEs"));
        put("ArchiveExpertsBonusBar", in("", YELLOW3_3() + YELLOW4_3() + 100, "%"));
        put("ArchiveExpertsDCSCBar",
            "+" + n.NumberToString((ArchiveDCFromAE() - BD(1)) * BD(100), {.DecimalPlaces = 1}) + "% / +"
                + n.NumberToString((ArchiveSCFromAE() - BD(1)) * BD(100), {.DecimalPlaces = 1}) + "%");
        put("YellowCetiArtifactSolutionBar", divider(CetiArtifactAndSolutionCostBonus()));
        put("ArchiveOutputBar", in("+", YELLOW2_1() * (mm.EPLevel / 50), "%"));
        put("CetiArtifactSolutionBaseBonusBar", in("+", CetiSolArtBaseBonus()));
        put("CetiArtifactSolutionCostMultiReduxBar", in("-", YELLOW4_2a(), "% / ") + in("-", YELLOW4_2b(), "%"));
        put("BuyersPerAEBar",
            "+" + n.NumberToString(YellowAEBUBonus2() * BD(YellowAEBUBonus1() + 100) - BD(100)) + "%");
    }
    if (mm.Perk_L[1]) {
        const int ls = iw + LimePerks;
        put("DeltaOutputBar", in("+", T() * LIME5_1() + LIME1_1() * ls, "%"));
        put("DeltaCostBar", divider(BD(DeltaCostBonus()) * DeltaCostBonus2()));
        put("LimeEPBonusBar", in("+", LIME6_4() * ls, "%"));
        put("LimeBUBonusBar", in("+", LIME6_3() * ls, "%"));
        put("ArtifactsBar", in("+", LIME1_2() * ls, "%"));
        put("DeltaArtifactsBaseBar", in("+", LIME3_1() * (YellowPerks + LimePerks + PurplePerks + iw)));
        put("ArtifactsCostBar", d0("/", AllArtifactCost()));
        put("AB_ArtifactsCostBar", d0("/", AB_ArtifactCost()));
        put("DeltaArtifactsCostBar", d0("/", DeltaArtifactsCost()));
        put("DeltaArtifactSolutionsCostBar", divider(DeltaArtifactsAndSolutionsCost()));
        put("DeltaArtifactSolutionsCostGrowthBar", in("-", LIME6_1a(), "% / ") + in("-", LIME6_1b(), "%"));
        put("LimeSonEgeProjectCostBar", divider(LimeSonEgeProjectCostBonus()));
        put("LimeEgeAPBonusBar", in("+", ls * (LIME2_4() + LIME3_4()), "%"));
        put("LimeEgeDCBonusBar", in("+", LIME4_4() + LIME5_4() * ls, "%"));
        put("LimeRadarCostBar", in("/", LimeRadarCost()));
        put("L6DCBonusBar", "+" + n.NumberToString((L6DCBonus() - BD(1)) * BD(100), TwoDecimals) + "%");
        put("L7DCBonusBar", "+" + n.NumberToString((L7DCBonus() - BD(1)) * BD(100), TwoDecimals) + "%");
        put("OfflineGainsMaxBar", in("+", LIME4_1(), "hrs"));
    }
    if (mm.Perk_P[1]) {
        put("EpsilonOutputBar",
            d0("+", PURPLE5_1() * (PurplePerks + iw + BluePerks) + PURPLE1_1() * (PurplePerks + iw), "%"));
        put("EpsilonCostBar", d0("/", EpsilonCostBonus()));
        put("SolutionsBaseBar", in("+", T() * PURPLE3_3()));
        put("SolutionsBonusBar", in("+", SolutionsBonus(), "%"));
        put("EpsilonSolutionsBonusBar", in("+", ESolutionsBonus(), "%"));
        put("EpsilonEmblemsBonusBar", in("+", PURPLE6_3(), "%"));
        put("ESolutionsBaseBar", in("+", ESolutionsBase()));
        put("PurpleEPBonusBar", in("+", PurpleEPBonus(), "%"));
        put("PurpleSolutionsCostBonusBar", in("/", PurpleSolutionsCostBonus()));
        put("BDESolutionsCostBonusBar", d0("/", BDESolCostBonus()));
        put("PurpleCOTBonusOutputBar", in("B x", PURPLE5_4() / 100 + 1) + in(" | C x", PURPLE6_1() / 100 + 1)
                                           + in(" | D x", PURPLE7_4() / 100 + 1));
    }
    if (mm.Perk_O[1]) {
        put("FenixOutputBar", d0("+", FenixBonus(), "%"));
        put("FenixCostBar", divider(FenixCostBonus()));
        put("RebirthologistsBonusBar", in("+", RebirthologistsBonus(), "%"));
        put("RebirthologistsCostBar", d0("/", RebirthologistCost()));
        put("DNAFoundationBaseBar", in("+", DNAFoundationBase(), "%"));
        put("DNAInfuseBonusBar", in("+", DNAInfusionBonus(), "%"));
        put("FoundationsCostBar", d0("/", FoundationsCost()));
        put("DNAInfuseCostBar", d0("/", DNAInfusionCost()));
        put("RegenesistsGPBar", "+" + n.NumberToString((InstituteGPFromRG() - BD(1)) * BD(100)) + "%");
        put("RegenesistsSCBar", in("+", InstituteSCFromRG(), "%"));
        put("RegenesistsAmountBar", in("+", ReGenesistsMaxBonus(), " Max RGs"));
        put("RegenesistsBonusBar", in("", ORANGE2_2() + ORANGE4_2() + 100, "%"));
        const float emblems = (static_cast<float>(ORANGE1_4() + ORANGE5_4()) / 100.0f + 1.0f)
                                  * (static_cast<float>(T() * ORANGE6_2()) / 100.0f + 1.0f) * 100.0f
                              - 100.0f;
        put("FenixSolutionsEmblemsBonusBar", d0("+", emblems, "%"));
        put("FenixSolutionsEmblemsCostBar", d0("/", FSolutionsEmblemsCost()));
        put("FenixSolutionsBaseBonusBar", in("+", FSolutionsBaseBonus()));
        put("RebirthologistBaseBonusBar", in("+", FRebirthologistBaseBonus()));
        put("OrangeCSAEBonusBar", in("+", OrangeBonusCSAE()));
        put("OrangeRSCHandDCMBonusBar", in("+", OrangeRSCHbonus(), " / +") + in("", OrangeDCMbonus()));
        put("OrangeEPFromDNAandFoundationsBar", in("+", OrangeEPFromDNAFound(), "%"));
        put("DNAFoundationToArchLabBar",
            in("+", ORANGE3_3() * Hundreds(mm.DnaL), "% / +") + in("", ORANGE3_3() * Hundreds(mm.FoundL), "%"));
    }
    if (mm.Perk_G[1]) {
        put("GammaOutputBar", d0("+", GammaBonus(), "%"));
        put("GammaCostBar", d0("/", GammaCostBonus()));
        put("GammaSRCostBar", divider(GammaSRCostBonus()));
        put("GammaVOCostBar", divider(GammaVOCostBonus()));
        put("GPntOutputBar", "+" + n.NumberToString((GreenGPBonus() - BD(1)) * BD(100), TwoDecimals) + "%");
        put("FreeGpntsPerConvLevelsBar", in("+", G2GpBaseFreeLevels(), " / +") + in("", G2GpBaseMaxLevels()));
        put("FreeGpntsConvMultiLevelsBar", in("+", G7GpMultiFreeLevels(), " / +") + in("", GreenGpMultiMaxLevels()));
        put("FreeGpntsIntervalLevelsBar", in("+", G7GpIntervalFreeLevels(), " / +") + in("", G7GpIntervalMaxLevels()));
        put("GreenBonusGamaSixMaxLevelsBar", in("+", GreenBonusGamaSixMaxLevels()));
        put("GreenBonusGamaSixBar", in("+", ProjectBoostGamaSix(), "%"));
        put("GreenConvMultiCostReduxBar", divider(GreenConvMultiCostRedux()));
        const std::string path = d0("+", (GREEN5_5() * GREEN6_5() * GREEN7_5() - 1) * 100, "%");
        put("GreenDCBar", path);
        put("GreenSCBar", path);
    }
    if (mm.Perk_Bu[1]) {
        put("HelionOutputBar", d0("+", HelionBonus(), "%"));
        put("CorvusExtractionsBar", in("+", ExtractionsBonus(), "%"));
        put("BurgundyEPBonusBar", in("+", BurgundyEPBonus(), "%"));
        put("BurgundyBUBonusBar", in("+", BurgundyBUBonus(), "%"));
        put("MaxProjectLevelBar", in("+", MaxProjectLevel()));
        put("HelionCostBonusBar", d0("/", HelionCostBonus()));
        put("ExtractionCostBar", d0("/", ExtractionCostBonus()));
        put("BurgundyRadarCostBar", divider(BurgundyRadarCostRedux()));
        put("ProjectBoostGamaTerraBar", dbl("+", ProjectBoostGamaTerra(), 0, 1, "%"));
        put("ProjectBoostWastaShivaBar", dbl("+", ProjectBoostWastaShiva(), 0, 1, "%"));
        put("ProjectBoostAlphaSonBar", dbl("+", ProjectBoostAlphaSon(), 0, 1, "%"));
        put("ProjectRetainBar", in("", ProjectRetain(), "%"));
    }
    if (mm.Perk_T[1]) {
        put("IxionOutputBar", d0("+", IxionBonus(), "%"));
        put("IxionCOCostBar", divider(IxionCOCostBonus()));
        put("IxionLTCostBar", divider(IxionLTCostBonus()));
        put("EmblemsBonusBar", in("+", EmblemsBonus(), "%"));
        put("EmblemsBonus2Bar", in("+", EmblemsBonus2(), "%"));
        put("EmblemsCostBar", d0("/", EmblemCostBonus()));
        put("TDCBonusBar", in("+", TealDCBonus(), "%"));
        put("TSCBonusBar", in("+", TealSCBonus(), "%"));
        put("TTasksBonusBar", d0("+", TealTasksBonus(), "%"));
        put("EmblemsRetainedBar", in("+", EmblemsRetainability(), "%"));
        put("TMilestonesPurchasedBar", d0("+", TiberiusMilestonesBonus(), "%"));
    }
    if (mm.InfPLvl[1] > 0) {
        put("InfAPOutputBar", dbl("x", InfAllParticleBonus(), 2, 0, ""));
        put("allPerksOwnedBonus", "+" + std::to_string(mm.InfPLvl[1]));
    }
    if (mm.InfPLvl[2] > 0) {
        put("redPerksBonus", "+" + std::to_string(ir));
        put("AlphaOutput", big("x", InfAlphaOutputBonus()));
        put("researchesbonus", dbl("x", InfResearchesPurchased(), 2, 0, ""));
    }
    if (mm.InfPLvl[3] > 0) {
        put("bluePerksBonus", "+" + std::to_string(ib));
        put("betaOutputBonus", big("x", InfBetaOutputBonus()));
        put("scientistMoraleEquipCostBonus", big("/", InfLaboratoryCostDivider()));
    }
    if (mm.InfPLvl[4] > 0) {
        put("yellowPerksBonus", "+" + std::to_string(iy));
        put("CetiOutputBonus", big("x", InfCetiOutputBonus()));
        put("aBTrinketOutpostCostBonus", big("/", InfArchBotsTrinketsOutputCostsDivider()));
        put("yellowInfDcBonus", big("x", YellowInfDCGainedBonus()));
    }
    BD mastery(1);
    for (int attachment = 1; attachment <= 12; ++attachment) mastery = mastery * AttachmentDCBonus(attachment);
    put("masteryDCBonus", big("x", mastery));
    BD white(1), red(1), blue(1), yellow(1);
    for (int tier = 1; tier <= 3; ++tier) {
        white = white * WIADCMPurchasedBonus(tier);
        red = red * RIAResearchesDoneBonus(tier);
        blue = blue * BIALabOutputBonus(tier);
        yellow = yellow * YIAArchiveBonus(tier);
    }
    put("WIAdcmsBonus", big("x", white));
    put("RIAresearches", big("x", red));
    put("BIAlabOutput", big("x", blue));
    put("YIAarchiveOutput", big("x", yellow));
}

}  // namespace orvak
