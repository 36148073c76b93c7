/*
 * Fills the value labels of the active bonuses panel. Index turns a bar's name into its place in
 * PerkBars, and the same place in widgets.Panels.Bonuses.Values holds its label, so the two lists
 * must keep one order. SetFixedBarTexts writes the words that never depend on the game, and
 * SetTexts writes the values path by path, then the infinity perks and their attachments. SetTexts
 * reads the state afresh on each call and keeps nothing, so it has to run again after a change for
 * the panel to show it.
 */
#include <string>
#include <unordered_map>
#include <utility>

#include "singularity/PerkTextFiller.h"
#include "singularity/PerksSingularity.h"

// The values on the bars of the active bonuses panel, from the same getters that the game's formulas read. A path's
// texts are written only while its first perk is owned; before that its bars are hidden. A bar whose bonus has no
// number says in a word or two what it does.

namespace orvak {
namespace {

// Finds a bar by either its Name or its Text. The map is built on the first call and then kept,
// and its keys are views, so the strings in PerkBars must last as long as the program.
int Index(std::string_view bar) {
    static const std::unordered_map<std::string_view, int> indices = [] {
        std::unordered_map<std::string_view, int> map;
        const std::span<const PerkBar> bars = PerkBars();
        for (std::size_t index = 0; index < bars.size(); ++index) {
            map[bars[index].Name] = static_cast<int>(index);
            // Bars without a Text are left out, or they would all share one empty key. If two bars
            // had the same name, the later one would take it.
            if (!bars[index].Text.empty()) map[bars[index].Text] = static_cast<int>(index);
        }
        return map;
    }();
    // Throws on a name that no bar has, so a misspelt key in this file shows itself the first time
    // that its line runs.
    return indices.at(bar);
}

// What a bar that unlocks, keeps or hires something says, whatever the game's state.
constexpr std::pair<std::string_view, std::string_view> FixedWords[] = {
    {"ResearchPersistBar", "Kept through resets"},
    {"EM_PersistBar", "Kept through resets"},
    {"CoolScienstistsBar", "1 per 10k Scientists"},
    {"ArchiveExpertsBar", "1 per 25k arch-bots"},
    {"RebirthobotsBar", "1 per 50k Rebirthologists"},
    {"TenMinBoostBonusBar", "Large +15%"},
    {"ChestsSpawnTimeText", "-10%"},
    {"FreeEM11Text", "+1"},
    {"CommonCompanionsBuffBar", "Stronger"},
    {"UncommonCompanionsBuffBar", "Stronger"},
    {"DeltaArtifactsBar", "Unlocked"},
    {"PurpleDeltaSolutionsBar", "Unlocked"},
    {"AlphaSolutionsBar", "Unlocked"},
    {"BetaSolutionsBar", "Unlocked"},
    {"PurpleCetiSolutionsBar", "Unlocked"},
    {"EpsilonEmblemsBar", "Unlocked"},
    {"FenixEmblemsBar", "Unlocked"},
    {"GammaSupplyBBBotRewardsBar", "Unlocked"},
    {"HelionSupplyBBBotRewardsBar", "Unlocked"},
    {"LabToDCBar", "Unlocked"},
    {"ArchToDCBar", "Unlocked"},
    {"SolutionsDCBar", "Unlocked"},
    {"InstituteDCBar", "Unlocked"},
    {"CorvusDCBonusBar", "Unlocked"},
    {"AlphaSCDump", "Unlocked"},
    {"BetaSCDump", "Unlocked"},
    {"CetiSCDump", "Unlocked"},
    {"DeltaSCDump", "Unlocked"},
    {"EpsilonSCDump", "Unlocked"},
    {"FenixSCDump", "Unlocked"},
    {"GammaSCDump", "Unlocked"},
    {"HelionSCDump", "Unlocked"},
    {"IxionSCDump", "Unlocked"},
};

}  // namespace

void PerksSingularity::SetFixedBarTexts() {
    // Reads no perk or level, so one call after the labels are bound is enough.
    for (const auto& [bar, words] : FixedWords) widgets.Panels.Bonuses.Values[Index(bar)]->SetText(std::string(words));
}

// The sign in a text tells how the bonus works: "+" adds, "/" divides a cost, "x" multiplies, and
// a percent without a sign is a total or a share. The helpers below differ mainly in the number
// type that they take, so choose one by what the getter returns.
void PerksSingularity::SetTexts() {
    const Converter& n = mm.Numbers;
    const std::vector<Label*>& values = widgets.Panels.Bonuses.Values;
    const auto put = [&](std::string_view bar, const std::string& text) { values[Index(bar)]->SetText(text); };
    // Takes a whole number. A value with a fraction would lose it on the way in, so such values go
    // through dbl or d0 instead.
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
    // For BD values, which can outgrow a double; divider below does the same for costs, with the
    // default format.
    const auto big = [&](std::string_view prefix, BD value) {
        return std::string(prefix) + n.NumberToString(value, TwoDecimals);
    };
    const auto divider = [&](BD value) { return "/" + n.NumberToString(value, {}); };
    const PerkTextFiller f{mm, t};
    // A research or milestone that a perk makes stronger shows what it gives without and with the perk, as the
    // perk's tooltip does.
    const auto improves = [&](std::string_view bar, std::string_view form, double without, double with) {
        // In the form, {0} is the value without the perk and {1} the value with it: 25 and 50 in
        // "+{0}% -> +{1}%" read "+25% -> +50%".
        put(bar, f.Format(form, without, with));
    };
    // Extra perks that count on top of the owned ones: iw is added to the red, blue, yellow, lime
    // and purple counts below, while ir, ib and iy each go to their own colour alone.
    const int iw = I1();
    const int ir = InfRedPerksAddPerLevelBonus(), ib = InfBluePerksAddPerLevelBonus(),
              iy = InfYellowPerksAddPerLevelBonus();

    // The path's first perk is at index 1. Nothing clears the labels when the perk is gone, so
    // they keep their last text until the path is owned again.
    if (mm.Perk_W[1]) {
        put("AllParticlesOutputText", in("+", WhiteAllParticlesOutput(), "%"));
        put("AllParticlesOutputText2", in("+", WhiteAllParticlesOutput2(), "%"));
        put("SellPriceText", in("+", WhiteEPBonus(), "%"));
        put("BuyersText", in("+", WhiteBuyersBonus(), "%"));
        put("DataCubeText", in("+", AdditionalDCBonus(), "%"));
        put("DataCubeText2", in("+", DCPerPerkBonus(), "%"));
        put("SingularityCubeText", d0("+", SCBonus(), "%"));
        put("DCChevronsText", in("+", DCMBonus(), "%"));
        put("InfinityMultiplierText", in("+", MaxMultiLevel()));
        put("WhiteSolutionsText", in("+", WhiteSolutionsBonus(), "%"));
        put("WhiteGPointsText", in("+", WhiteGPBonus(), "%"));
        put("WhiteEmblemsText", in("+", WhiteEmblemsBonus(), "%"));
        // The first entry only fills place 0, so that a milestone's number is its index: milestone
        // 4 is DCMilestoneT2N1Bar. The loop must therefore start at 1.
        constexpr std::string_view milestoneBars[] = {"",
                                                      "DCMilestoneT1N1Bar",
                                                      "DCMilestoneT1N2Bar",
                                                      "DCMilestoneT1N3Bar",
                                                      "DCMilestoneT2N1Bar",
                                                      "DCMilestoneT2N2Bar",
                                                      "DCMilestoneT2N3Bar"};
        for (int milestone = 1; milestone <= 6; ++milestone) {
            // Milestones 3 and 4 divide a cost; the others add a percent.
            const bool divides = milestone == 3 || milestone == 4;
            improves(milestoneBars[milestone], divides ? "Cost/{0} -> Cost/{1}" : "+{0}% -> +{1}%",
                     f.Milestone(milestone, false), f.Milestone(milestone, true));
        }
    }
    if (mm.Perk_R[1]) {
        // Each red perk, owned or extra, gives the sum of the four steps. With 4 owned, iw 1, ir 2
        // and steps that add up to 30, the bar reads 7 * 30 = +210%.
        put("AlphaOutputText", d0("+", (RedPerks + iw + ir) * (RED1_1() + RED2_1() + RED3_1() + RED4_1()), "%"));
        put("AlphaCostText", d0("/", AlphaCostBonus()));
        put("AlphaLifeTimeText", in("+", RED1_2(), "%"));
        put("RChevronsText", in("+", RED1_3() + RED2_3(), "%"));
        // The getter returns a factor, so 1 is taken off before it becomes a percent: 1.25 reads
        // +25%, and 1 reads +0%. The other lines with "- BD(1)" work the same way.
        put("AlphaOutput2Text", "+" + n.NumberToString((AlphaBonus2() - BD(1)) * BD(100), TwoDecimals) + "%");
        put("RSolutionsText", dbl("+", ResearchSolutions(), 1, 0, "%"));
        put("RDataCubesText", dbl("+", ResearchDataCube(), 1, 0, "%"));
        put("RedAlphaArtifactBaseText", in("+", RedAlphaArtifactBaseBonus()));
        put("RedAlphaArtifactCostText", d0("/", RedAlphaArtifactCostBonus()));
        put("RedAlphaSolutionsBaseText", in("+", RedAlphaSolutionsBaseBonus()));
        put("RedAlphaSolutionsCostText", d0("/", RedAlphaSolutionsCostBonus()));
        put("RedAlphaPrimeProjectBonusText", in("+", RED5_2()));
        for (int research = 1; research <= 7; ++research) {
            // Researches 4 and 5 divide a cost; the others add a percent.
            const bool divides = research == 4 || research == 5;
            // The name built here lives until the call ends. That is long enough, as Index only
            // looks it up and stores no view of it.
            improves(fmt::format("ResearchT1N{}Bar", research), divides ? "/{0} -> /{1}" : "+{0}% -> +{1}%",
                     f.Research(research, false), f.Research(research, true));
        }
    }
    if (mm.Perk_B[1]) {
        // The blue count, shared by the output, equipment and morale bars, so that they grow
        // together with each blue perk.
        const int blue = BluePerks + iw + ib;
        put("BetaOutputText", d0("+", blue * (BLUE1_1() + BLUE2_1() + BLUE4_1()), "%"));
        put("BetaCostText", d0("/", BetaCostBonus()));
        put("BetaSphereSizeText", in("+", BLUE1_2(), "%"));
        put("ScientistsHireText", in("+", BLUE1_3() + BLUE6_1(), "%"));
        put("ScientistsCostText", d0("/", ScientistCost()));
        put("ScientistsCost2Text", divider(ScientistCost2()));
        put("EquipmentBaseText", in("+", blue * (BLUE1_4() + BLUE3_1()), "%"));
        put("EquipmentBonusText", in("+", BLUE6_3(), "%"));
        put("EquipmentCostText", divider(EquipmentCost()));
        put("MoraleBonusText", in("+", blue * (BLUE2_2() + BLUE3_3()), "%"));
        // Two separate dividers of the same cost are shown as one: /4 and /5 read /20.
        put("MoraleCostText", divider(MoraleCost() * MoraleCost2()));
        put("CoolScientistsAmountText", in("+", CoolScientistsMaxBonus(), " Max CSs"));
        // The 100 is the base, so this bar shows the whole strength and not the gain: bonuses of
        // 20 and 5 read 125%, and no bonus reads 100%. The bars of the archive experts and
        // regenesists do the same.
        put("CoolScientistsBonusText",
            dbl("", CoolScientistsOutputBonus2() + (BLUE4_4() + BLUE5_3()) + 100, 0, 2, "%"));
        put("CStoArchInstBar", in("", CSShareToArchFound(), "%"));
        put("LabOutputBonusText", "+" + n.NumberToString((BLUE6_2Calc() - BD(1)) * BD(100)) + "%");
    }
    if (mm.Perk_Y[1]) {
        // The YELLOW5 steps count orange perks as well, hence the second sum. With 5 yellow, 3
        // orange, iw 1 and iy 0, ys is 6 and yos is 9.
        const int ys = YellowPerks + iw + iy, yos = YellowPerks + OrangePerks + iw + iy;
        put("CetiOutputText", d0("+", YELLOW1_1() * ys, "%"));
        put("CetiCostText", d0("/", CetiCostBonus()));
        // Two bonuses in one label: the part before the slash is a plain number, the part after it
        // a percent, and each has its own count.
        put("ArcheologistsBaseHireText", in("+", YELLOW1_3() * ys, " / ") + in("+", YELLOW5_1() * yos, "%"));
        put("ArchbotCostText", d0("/", ArchbotCost()));
        put("TrinketsBaseBonusText", in("+", YELLOW5_2() * yos, "%"));
        put("TrinketsCostText", d0("/", TrinketCost()));
        put("OutpostsBaseBonusText", in("+", YELLOW5_3() * yos, "%"));
        put("OutpostsCost1Text", d0("/", OutpostCost1()));
        put("OutpostsCostY7Text", divider(OutpostAndTrinketCostY7()));
        put("ArchbotEPText", in("+", YELLOW1_2() * Hundreds(mm.ArchbotsL), "%"));
        put("TrinketsEPText", in("+", YELLOW3_4() * Hundreds(mm.TrinketsL), "%"));
        put("OutpostsEPText", d0("+", ArchiveEPFromOutposts(), "%"));
        put("ArchiveExpertsAmountText", in("+", ArchiveExpertsMaxBonus(), " Max AEs"));
        put("ArchiveExpertsBonusText", in("", YELLOW3_3() + YELLOW4_3() + 100, "%"));
        // Two factors in one label, each turned into a gain: 1.2 and 1.05 read "+20% / +5%".
        put("ArchiveExpertsDCSCText",
            "+" + n.NumberToString((ArchiveDCFromAE() - BD(1)) * BD(100), {.DecimalPlaces = 1}) + "% / +"
                + n.NumberToString((ArchiveSCFromAE() - BD(1)) * BD(100), {.DecimalPlaces = 1}) + "%");
        put("ArchiveExpertsCetiArtifactsCostText", divider(CetiArtifactAndSolutionCostBonus()));
        // One step of YELLOW2_1 for every 50 of EPLevel, so a level of 100 gives two steps.
        put("ArchiveOutputBonusText", in("+", YELLOW2_1() * (mm.EPLevel / 50), "%"));
        put("CetiArtifactSolutionBaseBonusText", in("+", CetiSolArtBaseBonus()));
        put("CetiArtifactSolutionCostMultiReduxText", in("-", YELLOW4_2a(), "% / ") + in("-", YELLOW4_2b(), "%"));
        // Joins a factor and a percent that multiply each other. With a factor of 1.5 and a
        // percent of 20 it is 1.5 * 120 - 100 = +80%; adding the two gains would give only 70.
        put("BuyersPerAEText",
            "+" + n.NumberToString(YellowAEBUBonus2() * BD(YellowAEBUBonus1() + 100) - BD(100)) + "%");
    }
    if (mm.Perk_L[1]) {
        const int ls = iw + LimePerks;
        // Only the LIME1_1 step grows with the lime count; the LIME5_1 step is multiplied by T()
        // instead.
        put("DeltaOutputText", in("+", T() * LIME5_1() + LIME1_1() * ls, "%"));
        put("DeltaCostText", divider(BD(DeltaCostBonus()) * DeltaCostBonus2()));
        put("LimeEPBonusText", in("+", LIME6_4() * ls, "%"));
        put("LimeBUBonusText", in("+", LIME6_3() * ls, "%"));
        put("ArtifactsText", in("+", LIME1_2() * ls, "%"));
        // Counts three paths but adds iw once, which is why ls, which already holds iw, is not
        // used here. With 2 yellow, 3 lime, 4 purple and iw 1 the step is taken 10 times.
        put("DeltaArtifactsBaseText", in("+", LIME3_1() * (YellowPerks + LimePerks + PurplePerks + iw)));
        put("ArtifactsCostText", d0("/", AllArtifactCost()));
        put("AB_ArtifactsCostText", d0("/", AB_ArtifactCost()));
        put("DeltaArtifactsCostText", d0("/", DeltaArtifactsCost()));
        put("DeltaArtifactSolutionsCostText", divider(DeltaArtifactsAndSolutionsCost()));
        put("DeltaArtifactSolutionsCostGrowthText", in("-", LIME6_1a(), "% / ") + in("-", LIME6_1b(), "%"));
        put("LimeSonEgeProjectCostText", divider(LimeSonEgeProjectCostBonus()));
        put("LimeEgeAPBonusText", in("+", ls * (LIME2_4() + LIME3_4()), "%"));
        // Here LIME4_4 is a flat amount and only LIME5_4 is taken once a perk: 50 and 5 with ls at
        // 6 give 50 + 30 = +80%. In the line above, both steps are multiplied.
        put("LimeEgeDCBonusText", in("+", LIME4_4() + LIME5_4() * ls, "%"));
        put("LimeRadarCostText", in("/", LimeRadarCost()));
        put("L6DCBonusText", "+" + n.NumberToString((L6DCBonus() - BD(1)) * BD(100), TwoDecimals) + "%");
        put("L7DCBonusText", "+" + n.NumberToString((L7DCBonus() - BD(1)) * BD(100), TwoDecimals) + "%");
        put("OfflineGainsMaxText", in("+", LIME4_1(), "hrs"));
    }
    if (mm.Perk_P[1]) {
        // The PURPLE5_1 step also counts blue perks, the PURPLE1_1 step does not. With 4 purple, 3
        // blue and iw 1 the first is taken 8 times and the second 5 times.
        put("EpsilonOutputText",
            d0("+", PURPLE5_1() * (PurplePerks + iw + BluePerks) + PURPLE1_1() * (PurplePerks + iw), "%"));
        put("EpsilonCostText", d0("/", EpsilonCostBonus()));
        put("SolutionsBaseText", in("+", T() * PURPLE3_3()));
        put("SolutionsBonusText", in("+", SolutionsBonus(), "%"));
        put("EpsilonSolutionsBonusText", in("+", ESolutionsBonus(), "%"));
        put("EpsilonEmblemsBonusText", in("+", PURPLE6_3(), "%"));
        put("ESolutionsBaseText", in("+", ESolutionsBase()));
        put("PurpleEPBonusText", in("+", PurpleEPBonus(), "%"));
        put("PurpleSolutionsCostBonusText", in("/", PurpleSolutionsCostBonus()));
        put("BDESolutionsCostBonusText", d0("/", BDESolCostBonus()));
        // Turns each percent into a whole factor: 200 reads x3. The fraction is dropped, so 150
        // reads x2, and only whole hundreds are shown exactly.
        put("PurpleCOTBonusOutputText", in("B x", PURPLE5_4() / 100 + 1) + in(" | C x", PURPLE6_1() / 100 + 1)
                                            + in(" | D x", PURPLE7_4() / 100 + 1));
    }
    if (mm.Perk_O[1]) {
        put("FenixOutputText", d0("+", FenixBonus(), "%"));
        put("FenixCostText", divider(FenixCostBonus()));
        put("RebirthologistsBonusText", in("+", RebirthologistsBonus(), "%"));
        put("RebirthologistsCostText", d0("/", RebirthologistCost()));
        put("DNAFoundationBaseText", in("+", DNAFoundationBase(), "%"));
        put("DNAInfuseBonusText", in("+", DNAInfusionBonus(), "%"));
        put("FoundationsCostText", d0("/", FoundationsCost()));
        put("DNAInfuseCostText", d0("/", DNAInfusionCost()));
        put("RegenesistsGPText", "+" + n.NumberToString((InstituteGPFromRG() - BD(1)) * BD(100)) + "%");
        put("RegenesistsSCText", in("+", InstituteSCFromRG(), "%"));
        put("RegenesistsAmountText", in("+", ReGenesistsMaxBonus(), " Max RGs"));
        put("RegenesistsBonusText", in("", ORANGE2_2() + ORANGE4_2() + 100, "%"));
        // The two percents multiply instead of adding up: 50 and 20 give 1.5 * 1.2 = 1.8, shown as
        // +80%. The casts come before the divisions so that the fractions are kept.
        const float emblems = (static_cast<float>(ORANGE1_4() + ORANGE5_4()) / 100.0f + 1.0f)
                                  * (static_cast<float>(T() * ORANGE6_2()) / 100.0f + 1.0f) * 100.0f
                              - 100.0f;
        put("FenixSolutionsEmblemsBonusText", d0("+", emblems, "%"));
        put("FenixSolutionsEmblemsCostText", d0("/", FSolutionsEmblemsCost()));
        put("FenixSolutionsBaseBonusText", in("+", FSolutionsBaseBonus()));
        put("RebirthologistBaseBonusText", in("+", FRebirthologistBaseBonus()));
        put("OrangeCSAEBonusText", in("+", OrangeBonusCSAE()));
        // Two plain numbers in one label, each with its own plus sign; the second sign is part of
        // the first piece's ending.
        put("OrangeRSCHandDCMBonusText", in("+", OrangeRSCHbonus(), " / +") + in("", OrangeDCMbonus()));
        put("OrangeEPFromDNAandFoundationsText", in("+", OrangeEPFromDNAFound(), "%"));
        // The same step, ORANGE3_3, is applied twice: first to the DNA level, then to the
        // foundation level.
        put("DNAFoundationToArchLabText",
            in("+", ORANGE3_3() * Hundreds(mm.DnaL), "% / +") + in("", ORANGE3_3() * Hundreds(mm.FoundL), "%"));
    }
    if (mm.Perk_G[1]) {
        put("GammaOutputText", d0("+", GammaBonus(), "%"));
        put("GammaCostText", d0("/", GammaCostBonus()));
        put("GammaSRCostText", divider(GammaSRCostBonus()));
        put("GammaVOCostText", divider(GammaVOCostBonus()));
        put("GPntOutputText", "+" + n.NumberToString((GreenGPBonus() - BD(1)) * BD(100), TwoDecimals) + "%");
        put("FreeGpntsPerConvLevelsText", in("+", G2GpBaseFreeLevels(), " / +") + in("", G2GpBaseMaxLevels()));
        put("FreeGpntsConvMultiLevelsText", in("+", G7GpMultiFreeLevels(), " / +") + in("", GreenGpMultiMaxLevels()));
        put("FreeGpntsIntervalLevelsText", in("+", G7GpIntervalFreeLevels(), " / +") + in("", G7GpIntervalMaxLevels()));
        put("GreenBonusGamaSixMaxLevelsText", in("+", GreenBonusGamaSixMaxLevels()));
        put("GreenBonusGamaSixText", in("+", ProjectBoostGamaSix(), "%"));
        put("GreenConvMultiCostReduxText", divider(GreenConvMultiCostRedux()));
        // The three getters are factors that multiply: 2, 1.5 and 1 make 3, shown as +200%. The
        // one text serves both the Data Cube and the Singularity Cube bar.
        const std::string path = d0("+", (GREEN5_5() * GREEN6_5() * GREEN7_5() - 1) * 100, "%");
        put("CommonCompanionsCostBar", in("/", CommonCompCostBonus()));
        // The value before the arrow is written into the form itself, so only the value after it
        // is filled in. If that base changes in the game, this text must change with it.
        put("ImprovedIC51Bar", f.Format("0.1% -> {0}%", GREEN5_3()));
        put("GreenDCText", path);
        put("GreenSCText", path);
    }
    if (mm.Perk_Bu[1]) {
        put("HelionOutputText", d0("+", HelionBonus(), "%"));
        put("CorvusExtractionsText", in("+", ExtractionsBonus(), "%"));
        put("BurgundyEPBonusText", in("+", BurgundyEPBonus(), "%"));
        put("BurgundyBUBonusText", in("+", BurgundyBUBonus(), "%"));
        put("MaxProjectLevelText", in("+", MaxProjectLevel()));
        put("HelionCostBonusText", d0("/", HelionCostBonus()));
        put("ExtractionCostText", d0("/", ExtractionCostBonus()));
        put("BurgundyRadarCostText", divider(BurgundyRadarCostRedux()));
        // These three project boosts go through dbl with a 1 as the last count, unlike the bars
        // around them, because they may carry a fraction that in would cut off.
        put("ProjectBoostGamaTerraText", dbl("+", ProjectBoostGamaTerra(), 0, 1, "%"));
        put("ProjectBoostWastaShivaText", dbl("+", ProjectBoostWastaShiva(), 0, 1, "%"));
        put("ProjectBoostAlphaSonText", dbl("+", ProjectBoostAlphaSon(), 0, 1, "%"));
        put("ProjectRetainText", in("", ProjectRetain(), "%"));
    }
    if (mm.Perk_T[1]) {
        put("IxionOutputText", d0("+", IxionBonus(), "%"));
        put("IxionCOCostText", divider(IxionCOCostBonus()));
        put("IxionLTCostText", divider(IxionLTCostBonus()));
        put("EmblemsBonusText", in("+", EmblemsBonus(), "%"));
        put("EmblemsBonus2Text", in("+", EmblemsBonus2(), "%"));
        put("EmblemsCostText", d0("/", EmblemCostBonus()));
        put("TDCBonusText", in("+", TealDCBonus(), "%"));
        put("TSCBonusText", in("+", TealSCBonus(), "%"));
        put("TTasksBonusText", d0("+", TealTasksBonus(), "%"));
        put("EmblemsRetainedText", in("+", EmblemsRetainability(), "%"));
        put("EmblemsPurchasedText", d0("+", TiberiusMilestonesBonus(), "%"));
    }
    // Infinity perks go by level and not by an owned flag, so level 0 writes nothing. Index 1 is
    // the perk for all paths, then come red, blue and yellow, the same order that the item-100
    // getters in ItemBonuses.cpp use.
    if (mm.InfPLvl[1] > 0) {
        put("InfAPOutputText", dbl("x", InfAllParticleBonus(), 2, 0, ""));
        // The level itself is the bonus here: level 3 reads "+3".
        put("allPerksOwnedBonusText", "+" + std::to_string(mm.InfPLvl[1]));
    }
    if (mm.InfPLvl[2] > 0) {
        // The same number that was added to the red count at the top, so this bar and
        // AlphaOutputText can't disagree within one call.
        put("redPerksBonusText", "+" + std::to_string(ir));
        put("alphaOutputText", big("x", InfAlphaOutputBonus()));
        put("researchesbonusText", dbl("x", InfResearchesPurchased(), 2, 0, ""));
    }
    if (mm.InfPLvl[3] > 0) {
        put("bluePerksBonusText", "+" + std::to_string(ib));
        put("betaOutputBonusText", big("x", InfBetaOutputBonus()));
        put("scientistMoraleEquipCostBonusText", big("/", InfLaboratoryCostDivider()));
    }
    if (mm.InfPLvl[4] > 0) {
        put("yellowPerksBonusText", "+" + std::to_string(iy));
        put("CetiOutputBonusText", big("x", InfCetiOutputBonus()));
        put("aBTrinketOutpostCostBonusText", big("/", InfArchBotsTrinketsOutputCostsDivider()));
        put("yellowInfDcBonusText", big("x", YellowInfDCGainedBonus()));
    }
    // From here on nothing is checked first: the attachments' texts are written on every call,
    // even with no attachment owned. Each product starts at 1, so getters that return 1 leave it
    // at "x1".
    BD mastery(1);
    // Joins all 12 attachments into one factor: if two give 1.5 and 2 and the others 1, the bar
    // reads x3.
    for (int attachment = 1; attachment <= 12; ++attachment) mastery = mastery * AttachmentDCBonus(attachment);
    put("masteryDCBonusText", big("x", mastery));
    BD white(1), red(1), blue(1), yellow(1);
    // Each colour has three tiers, and their factors multiply in the same way, so a further tier
    // would need this bound raised.
    for (int tier = 1; tier <= 3; ++tier) {
        white = white * WIADCMPurchasedBonus(tier);
        red = red * RIAResearchesDoneBonus(tier);
        blue = blue * BIALabOutputBonus(tier);
        yellow = yellow * YIAArchiveBonus(tier);
    }
    put("WIAdcmsBonusText", big("x", white));
    put("RIAresearchesText", big("x", red));
    put("BIAlabOutputText", big("x", blue));
    put("YIAarchiveOutputText", big("x", yellow));
}

}  // namespace orvak
