// The tooltips of the coloured perks: each perk's list of effects and its four short lines, with the perk's own tuning
// put in, so that a tooltip reads the same owned or not. Made from the perks' descriptions; a line a perk lacks is
// empty, and hidden.

#include "singularity/PerkTextFiller.h"

namespace orvak {

// Fills Main and Bonus only. Title and Requirement are left out of the initialisers and so start
// empty; PerkTooltipText sets them afterwards. Nothing here asks whether a perk is owned. The two
// wordings of an effect are built separately, so a changed effect has to be edited in the list and
// again in the short lines. In Main the newline sits at the end of a piece, so a bullet added last
// needs one put on the piece before it.
PerkTexts ColouredPerkTexts(const PerkTextFiller& f, Perk perk) {
    // The fields come in different units. Most percents are printed as they stand; a field
    // multiplied by 100 below is a fraction, so 0.05 reads 5; one divided by 100 with 1 added is a
    // percent shown as a factor, so 100 reads 2. Find out which kind a field is before copying a
    // line to another perk.
    const PerkTuning& t = f.t;
    // Values reach the text by two roads. Format prints them plainly, the same under any number
    // option, and fills {0}, {1} and so on by argument position, leaving a placeholder without a
    // value as written. Number applies the player's options, and its result is joined on with +.
    // The std::string around many literals is needed where two literals would otherwise meet,
    // since C++ cannot add two bare ones.
    switch (perk) {
        // Research is asked twice, without and with the perk, so the arrow shows the step the perk
        // brings and not merely the present value. The results are doubles printed to 15
        // significant digits, so a computed 0.30000000000000004 reads 0.3. R1 to R7 each improve
        // the research of their own number, which makes the literal number in the text and the one
        // in the call a pair to keep equal.
        case Perk::R1:
            return {
                .Main = f.Format("●+{0}% Alpha output for each Red Perk owned\n", t.R1_1Bonus)
                        + f.Format("●+{0}% Alpha Lifetime output\n", t.R1_2Bonus)
                        + f.Format("●+{0}% bonus to the amount of Researches done\n", t.R1_3Bonus)
                        + f.Format("● Improves Research 1 (+{0}% -> +{1}%)", f.Research(1, false), f.Research(1, true)),
                .Bonus = {{f.Format("+{0}% TOTAL ALPHA OUTPUT FOR EACH PERK OWNED IN RED PATH ", t.R1_1Bonus),
                           f.Format("+{0}% TOTAL ALPHA PARTICLE LIFE TIME", t.R1_2Bonus),
                           f.Format("+{0}% BONUS TO RESEARCHES DONE", t.R1_3Bonus),
                           f.Format("IMPROVES THE POWER OF RESEARCH 1 (+{0}% -> +{1}%)", f.Research(1, false),
                                    f.Research(1, true))}}};
        // The cost divider is worded as the amount that one Red perk adds, not as the total
        // reached. With a tuning value of 2 and three Red perks owned, the tooltip still says 2,
        // because no count of perks enters this function. The player has to multiply, and the
        // words "for each" are what tells them so.
        case Perk::R2:
            return {
                .Main = f.Format("●+{0}% Alpha output for each Red Perk owned\n", t.R2_1Bonus)
                        + f.Format("●+{0} Alpha cost divider for each Red Perk owned\n", t.R2_2Bonus)
                        + f.Format("●+{0}% bonus to the amount of Researches done\n", t.R2_3Bonus)
                        + f.Format("● Improves Research 2 (+{0}% -> +{1}%)", f.Research(2, false), f.Research(2, true)),
                .Bonus = {{f.Format("+{0}% TOTAL ALPHA OUTPUT FOR EACH PERK OWNED IN RED PATH", t.R2_1Bonus),
                           f.Format("DIVIDES ALPHA COSTS BY {0} FOR EACH PERK OWNED IN RED PATH", t.R2_2Bonus),
                           f.Format("+{0}% BONUS TO RESEARCHES DONE", t.R2_3Bonus),
                           f.Format("IMPROVES THE POWER OF RESEARCH 2 (+{0}% -> +{1}%)", f.Research(2, false),
                                    f.Research(2, true))}}};
        // R3_3 is cast to double because only the double overload of Number takes a count of
        // decimals, and 0 asks for none. The divider therefore follows the player's number
        // options, while the artifact count beside it stays plain digits. Mind the counts as well:
        // the output effect grows with Red perks alone, the two artifact effects with Red and Lime
        // together.
        case Perk::R3:
            return {
                .Main =
                    f.Format("●+{0}% Alpha output for each Red Perk owned\n", t.R3_1Bonus)
                    + f.Format("●+{0} Base Egetuarium Alpha Artifacts for each Red and Lime Perk owned\n", t.R3_2Bonus)
                    + std::string("●+") + f.Number(static_cast<double>(t.R3_3Bonus), 0)
                    + std::string(" Egetuarium Alpha Artifact cost divider for each Red and Lime Perk owned\n")
                    + f.Format("● Improves Research 3 (+{0}% -> +{1}%)", f.Research(3, false), f.Research(3, true)),
                .Bonus = {{f.Format("+{0}% TOTAL ALPHA OUTPUT FOR EACH PERK OWNED IN RED PATH", t.R3_1Bonus),
                           f.Format("+{0} BASE EGETUARIUM ALPHA ARTIFACTS FOR EACH PERK OWNED IN RED AND LIME PATHS",
                                    t.R3_2Bonus),
                           std::string("DIVIDES EGETUARIUM ALPHA ARTIFACT COST BY ")
                               + f.Number(static_cast<double>(t.R3_3Bonus), 0)
                               + std::string(" FOR EACH PERK OWNED IN RED AND LIME PATHS"),
                           f.Format("IMPROVES THE POWER OF RESEARCH 3 (+{0}% -> +{1}%)", f.Research(3, false),
                                    f.Research(3, true))}}};
        // Research 4 works as a divisor in these texts, so its arrow reads /a -> /b and not in
        // percent; R5 does the same. In the short line the improved value is run through Number
        // first. Format can take that finished string because Plain has an overload for
        // std::string that hands it back unchanged.
        case Perk::R4:
            return {
                .Main =
                    f.Format("●+{0}% Alpha output for each Red Perk owned\n", t.R4_1Bonus)
                    + f.Format("●+{0} Base City of Tomorrow Alpha Solutions (unlocked with Perk P4) for each Red and "
                               "Purple Perk owned\n",
                               t.R4_2Bonus)
                    + std::string("●+") + f.Number(static_cast<double>(t.R4_3Bonus), 0)
                    + std::string(" City of Tomorrow Alpha Solutions cost divider for each Red and Purple Perk owned\n")
                    + f.Format("● Improves Research 4 (/{0} -> /{1})", f.Research(4, false), f.Research(4, true)),
                .Bonus = {
                    {f.Format("+{0}% TOTAL ALPHA OUTPUT FOR EACH PERK OWNED IN RED PATH", t.R4_1Bonus),
                     f.Format("+{0} BASE CITY OF TOMORROW ALPHA SOLUTIONS FOR EACH PERK OWNED IN RED AND PURPLE PATHS",
                              t.R4_2Bonus),
                     std::string("DIVIDES CITY OF TOMORROW ALPHA SOLUTIONS COST BY ")
                         + f.Number(static_cast<double>(t.R4_3Bonus), 0)
                         + std::string(" FOR EACH PERK OWNED IN RED AND PURPLE PATHS"),
                     f.Format("IMPROVES THE POWER OF RESEARCH 4 (/{0} -> /{1})", f.Research(4, false),
                              f.Number(f.Research(4, true)))}}};
        // R5_1 is a fraction that compounds per perk. A value of 0.015 is handed to Number as 1.5
        // with one decimal place; Number's default of no decimals would ask for a whole number.
        // The product is formed in the field's own type and cast afterwards. The list prints the
        // value a second time inside the bracket, as the base of the power, so the two calls must
        // change together.
        case Perk::R5:
            return {
                .Main = std::string("●+") + f.Number(static_cast<double>(t.R5_1Bonus * 100), 1)
                        + std::string("% Alpha output for every Perk in any path (compounding) +[")
                        + f.Number(static_cast<double>(t.R5_1Bonus * 100), 1)
                        + std::string("%^Perks] (unique multiplier)\n")
                        + f.Format("●+{0} free and max Corvus Alpha-Prime Project levels\n", t.R5_2Bonus)
                        + std::string("● Research Tiers 1-7 persist through Simulation Resets\n")
                        + f.Format("● Improves Research 5 (/{0} -> /{1})", f.Research(5, false), f.Research(5, true)),
                .Bonus = {{std::string("+") + f.Number(static_cast<double>(t.R5_1Bonus * 100), 1)
                               + std::string(
                                   "% TOTAL ALPHA OUTPUT (COMPOUNDING) FOR EVERY PERK IN ANY PATH (UNIQUE MULTIPLIER)"),
                           std::string("+1 FREE & MAX LEVELS IN CORVUS ALPHA-PRIME PROJECTS"),
                           std::string("RESEARCHES COMPLETED IN TIERS 1-7 DO NOT RESET UPON SIMULATION RESETS"),
                           f.Format("IMPROVES THE POWER OF RESEARCH 5 (/{0} -> /{1})", f.Research(5, false),
                                    f.Research(5, true))}}};
        // The second short line is an empty string and not simply left out: Bonus is filled by
        // position, and dropping it would move the interval and the research text up by one. R6_3
        // is a fraction, so 0.25 becomes 25 in both wordings. The list says "Reduces" where the
        // short line writes a minus sign, so the value itself must stay positive.
        case Perk::R6:
            return {
                .Main = f.Format("●+{0}% Solutions gained from Researches done, for each Red Perk owned\n", t.R6_1Bonus)
                        + f.Format("●+Reduces Research Automation intervals by {0}%\n", t.R6_3Bonus * 100)
                        + f.Format("● Improves Research 6 (+{0}% -> +{1}%)", f.Research(6, false),
                                   f.Number(f.Research(6, true))),
                .Bonus = {
                    {f.Format("+{0}% TOTAL SOLUTIONS GAINED FOR EACH RESEARCH DONE, FOR EACH PERK OWNED IN RED PATH",
                              t.R6_1Bonus),
                     std::string(), f.Format("-{0}% TO RESEARCH AUTOMATION INTERVAL TIMES", t.R6_3Bonus * 100),
                     f.Format("IMPROVES THE POWER OF RESEARCH 6 (+{0}% -> +{1}%)", f.Research(6, false),
                              f.Research(6, true))}}};
        // Three bullets in the list become short lines one, three and four, with an empty string
        // holding the second place. The SC Dump unlock has no number and is a plain literal. The
        // seventh perk of every path except White announces such an unlock for its own particle,
        // so a change to that wording concerns nine cases.
        case Perk::R7:
            return {
                .Main =
                    f.Format("●+{0}% Data Cubes (DC) gained per Research done, for each Red Perk owned\n", t.R7_1Bonus)
                    + f.Format("● Improves Research 7 (+{0}% -> +{1}%)\n", f.Research(7, false), f.Research(7, true))
                    + std::string("● Unlock Alpha particle gains in the SC Dump"),
                .Bonus = {
                    {f.Format("+{0}% TOTAL DATA CUBES GAINED FOR EACH RESEARCH DONE, FOR EACH PERK OWNED IN RED PATH",
                              t.R7_1Bonus),
                     std::string(),
                     f.Format("IMPROVES THE POWER OF RESEARCH 7 (+{0}% -> +{1}%)", f.Research(7, false),
                              f.Research(7, true)),
                     std::string("UNLOCK ALPHA PARTICLE IN THE SC DUMP")}}};
        // Two effects here grow with the Blue perks owned and two are flat. The phrase "for each
        // Blue Perk owned" is the only sign of this in the tooltip, so losing it in an edit
        // changes what the perk claims. Sphere size and scientists hired are the flat ones. All
        // four values go through Format and ignore the number options.
        case Perk::B1:
            return {
                .Main = f.Format("●+{0}% Beta output for each Blue Perk owned\n", t.B1_1Bonus)
                        + f.Format("●+{0}% Beta Sphere Size\n", t.B1_2Bonus)
                        + f.Format("●+{0}% Laboratory Scientists Hired\n", t.B1_3Bonus)
                        + f.Format("●+{0}% Base Laboratory Equipment for each Blue Perk owned", t.B1_4Bonus),
                .Bonus = {{f.Format("+{0}% TOTAL BETA OUTPUT FOR EACH PERK OWNED IN BLUE PATH", t.B1_1Bonus),
                           f.Format("+{0}% TOTAL BETA PARTICLE SPHERE SIZE", t.B1_2Bonus),
                           f.Format("+{0}% TOTAL LABORATORY SCIENTISTS HIRE AMOUNT", t.B1_3Bonus),
                           f.Format("+{0}% BASE LABORATORY EQUIPMENT FOR EACH PERK OWNED IN BLUE PATH", t.B1_4Bonus)}}};
        // The Cool Scientist rules are typed into the text: +100% each and one per 10k regular
        // scientists, so 30k give 3. The maximum of 20 is literal too and stands only in the short
        // line. None of these follow the tuning. The 100% is also the base that B4 and B5 add
        // their own bonus to, so a new base means edits there as well.
        case Perk::B2:
            return {
                .Main = f.Format("●+{0}% Beta output for each Blue Perk owned\n", t.B2_1Bonus)
                        + f.Format("●+{0}% Base Laboratory Morale for each Blue Perk owned\n", t.B2_2Bonus)
                        + f.Format("●+{0} Laboratory Scientists cost divider for each Blue Perk owned\n", t.B2_3Bonus)
                        + std::string("● Hire Cool Scientists (CSs). Each CS adds a +100% bonus to Lab output. You get "
                                      "1 CS for every 10k regular Scientist"),
                .Bonus = {{f.Format("+{0}% TOTAL BETA OUTPUT FOR EACH PERK OWNED IN BLUE PATH", t.B2_1Bonus),
                           f.Format("+{0}% BASE LABORATORY MORALE FOR EACH PERK OWNED IN BLUE PATH", t.B2_2Bonus),
                           f.Format("DIVIDES SCIENTIST COSTS BY {0} FOR EACH PERK OWNED IN BLUE PATH", t.B2_3Bonus),
                           std::string("HIRE COOL SCIENTISTS IN THE LABORATORY (YOU GET 1 FOR EVERY 10K REGULAR "
                                       "SCIENTIST, MAX 20)")}}};
        // The fields used are numbered 1, 3 and 4, and the empty second short line keeps each text
        // in the place of its field's number. The list has no such gap and simply runs on with
        // three bullets. The last divider serves equipment and morale at once, with a single value
        // for both costs.
        case Perk::B3:
            return {
                .Main = f.Format("●+{0}% Base Laboratory Equipment for each Blue Perk owned\n", t.B3_1Bonus)
                        + f.Format("●+{0}% Base Laboratory Morale for each Blue Perk owned\n", t.B3_3Bonus)
                        + f.Format("●+{0} Laboratory Equipment and Morale cost divider for each Blue Perk owned",
                                   t.B3_4Bonus),
                .Bonus = {
                    {f.Format("+{0}% BASE LABORATORY EQUIPMENT BONUS FOR EACH PERK OWNED IN BLUE PATH", t.B3_1Bonus),
                     std::string(),
                     f.Format("+{0}% BASE LABORATORY MORALE BONUS FOR EACH PERK OWNED IN BLUE PATH", t.B3_3Bonus),
                     f.Format("DIVIDES EQUIPMENT AND MORALE COSTS BY {0} FOR EACH PERK OWNED IN BLUE PATH",
                              t.B3_4Bonus)}}};
        // The last short line shows the bonus per Cool Scientist before and after: a fixed 100 on
        // the left, B4_4 + 100 on the right, so a tuning value of 50 reads +100% -> 150%. The list
        // gives only the increase, 50. Both dividers go through Number without a count of
        // decimals; an int takes the int overload, a float or double the other one with no
        // decimals asked for.
        case Perk::B4:
            return {.Main = f.Format("●+{0}% Beta output for each Blue Perk owned\n", t.B4_1Bonus) + std::string("●+")
                            + f.Number(t.B4_2Bonus) + std::string(" Beta cost divider for each Blue Perk owned\n●+")
                            + f.Number(t.B4_3Bonus)
                            + std::string(" Laboratory Scientists and Morale cost divider for each Blue Perk owned\n")
                            + f.Format("●+{0}% Cool Scientists output", t.B4_4Bonus),
                    .Bonus = {{f.Format("+{0}% TOTAL BETA OUTPUT FOR EACH PERK OWNED IN BLUE PATH", t.B4_1Bonus),
                               std::string("DIVIDES BETA COSTS BY ") + f.Number(t.B4_2Bonus)
                                   + std::string(" FOR EACH PERK OWNED IN BLUE PATH"),
                               std::string("DIVIDES LABORATORY SCIENTIST AND MORALE COSTS BY ") + f.Number(t.B4_3Bonus)
                                   + std::string(" FOR EACH PERK OWNED IN BLUE PATH"),
                               f.Format("COOL SCIENTISTS GIVE +{0}% BONUS PER COOL SCIENTIST (+100% BONUS PER CS -> "
                                        "{1}% BONUS PER CS)",
                                        t.B4_4Bonus, (t.B4_4Bonus + 100))}}};
        // The third short line builds on B4. Its left side is 100 plus B4_4, its right side adds
        // B5_3 too, so 50 and 100 read +150% -> 250%. B4's share is counted whether or not B4 is
        // owned. B5_2 is passed twice in the list, once as the divider and once as the base of the
        // power. The 100% limit, the ten extra scientists and their 400K and 200K steps are
        // literal text.
        case Perk::B5:
            return {.Main = f.Format("●+{0}% of Cool Scientist's bonus also applies to the Archive Initiative and "
                                     "Fenix Institute, for each Blue, Yellow, and Orange Perk owned (max 100% )\n",
                                     t.B5_1Bonus)
                            + f.Format("●+{0} Laboratory Scientist cost divider for every active Cool Scientist "
                                       "(compounding) /[{1}^CS] (unique multiplier)\n",
                                       t.B5_2Bonus, t.B5_2Bonus)
                            + f.Format("●+{0}% Cool Scientists output\n", t.B5_3Bonus)
                            + std::string("●+10 Maximum Cool Scientists (Unlocked starting at 400K regular scientists, "
                                          "and increasing with +1 at every 200K interval)"),
                    .Bonus = {
                        {f.Format("+{0}% OF COOL SCIENTISTS ALSO BOOST THE TOTAL OUTPUT OF THE ARCHIVE INITIATIVE AND "
                                  "FENIX INSTITUTE, FOR EACH PERK OWNED IN BLUE, YELLOW, AND ORANGE PATHS (100% MAX)",
                                  t.B5_1Bonus),
                         f.Format("DIVIDES SCIENTIST COST BY {0} (COMPOUNDING) FOR EVERY ACTIVE COOL SCIENTIST (UNIQUE "
                                  "MULTIPLIER)",
                                  t.B5_2Bonus),
                         f.Format("COOL SCIENTISTS GIVE +{0}% BONUS PER COOL SCIENTIST (+{1}% BONUS PER CS -> {2}% "
                                  "BONUS PER CS)",
                                  t.B5_3Bonus, (t.B4_4Bonus + 100), (t.B4_4Bonus + t.B5_3Bonus + 100)),
                         std::string("+10 MAXIMUM COOL SCIENTISTS (+1 PER 200K SCIENTISTS STARTING AT 400K)")}}};
        // B6_4 appears twice in one bullet in two styles: {0} arrives as a finished string from
        // Number, {1} as the raw value, printed plainly inside the power. The exponent counts the
        // perks outside the Red path, so a divider of 2 with three such perks divides the cost by
        // 8. The +10% Laboratory output is typed into both wordings and has no tuning field behind
        // it.
        case Perk::B6:
            return {.Main = f.Format("●+{0}% Laboratory Scientists hired\n", t.B6_1Bonus)
                            + std::string("●+10% total Laboratory output for each Blue Perk owned (compounding)\n")
                            + f.Format("●+{0}% Laboratory Equipment purchased\n", t.B6_3Bonus)
                            + f.Format("●+{0} Laboratory Equipment and Morale cost divider for each non-Red Perk owned "
                                       "(compounding) /[{1}^(Non-Red-Perks)] (unique multiplier)",
                                       f.Number(t.B6_4Bonus), t.B6_4Bonus),
                    .Bonus = {
                        {f.Format("+{0}% LABORATORY SCIENTISTS HIRE AMOUNT", t.B6_1Bonus),
                         std::string("+10% TOTAL LABORATORY OUTPUT (COMPOUNDING) FOR EACH PERK OWNED IN BLUE PATH"),
                         f.Format("+{0}% TOTAL LABORATORY EQUIPMENT PURCHASE AMOUNT", t.B6_3Bonus),
                         std::string("DIVIDES EQUIPMENT AND MORALE COSTS BY /") + f.Number(t.B6_4Bonus)
                             + std::string(" (COMPOUNDING) FOR EACH PERK OWNED NOT IN RED PATH (UNIQUE MULTIPLIER)")}}};
        // Two compounding effects with different units stand side by side. B7_2 is the divider
        // itself and is printed as it is; B7_3 is a fraction, so 0.05 reads 5% and, in the list,
        // +[5%^CS]. Their exponents differ as well: every perk in any path for the morale cost,
        // only the active Cool Scientists for their bonus.
        case Perk::B7:
            return {
                .Main =
                    std::string("● The Beta Laboratory now also grants you additional Data Cubes (DC), based on total "
                                "Beta Laboratory output\n")
                    + f.Format("●+{0} Laboratory Morale cost divider for every Perk in any path (compounding) "
                               "/[{1}^Perks] (unique multiplier)\n",
                               t.B7_2Bonus, t.B7_2Bonus)
                    + f.Format("●+{0}% Cool Scientist bonus for every active Cool Scientist (compounding) +[{1}%^CS]\n",
                               t.B7_3Bonus * 100, t.B7_3Bonus * 100)
                    + std::string("● Unlock Beta particle gains in the SC Dump"),
                .Bonus = {
                    {std::string("THE BETA LABORATORY NOW ALSO GIVES A BONUS TO DATA CUBES GAINED"),
                     f.Format("DIVIDES MORALE COST BY {0} (COMPOUNDING) FOR EVERY PERK IN ANY PATH (UNIQUE MULTIPLIER)",
                              t.B7_2Bonus),
                     f.Format("COOL SCIENTISTS GIVE +{0}% BONUS (COMPOUNDING) FOR EVERY ACTIVE COOL SCIENTIST",
                              t.B7_3Bonus * 100),
                     std::string("UNLOCK BETA PARTICLE IN THE SC DUMP")}}};
        // The Archive Expert rules are literal: +100% each, one per 25k Archeologists, and a
        // maximum of 20 that only the short line mentions. By these words 50k Archeologists give 2
        // Experts. Y3 and Y4 describe a higher output per Expert and Y6 a higher maximum, so a
        // change to the basic rules should be checked against those three cases too.
        case Perk::Y1:
            return {
                .Main = std::string("●+") + f.Number(t.Y1_1Bonus)
                        + std::string("% Ceti output for each Yellow Perk owned\n")
                        + f.Format("●+{0}% Energy Price (EP) per 100 Archeologist construction rounds in the Archive "
                                   "(unique multiplier)\n",
                                   t.Y1_2Bonus)
                        + f.Format("●+{0} Base Archive Archeologists for each Yellow Perk owned\n", t.Y1_3Bonus)
                        + std::string("● Hire Archive Experts (AEs). Each AE adds a +100% bonus to Archive output. You "
                                      "get 1 AE for every 25k regular Archeologists"),
                .Bonus = {
                    {std::string("+") + f.Number(t.Y1_1Bonus)
                         + std::string("% TOTAL CETI OUTPUT FOR EACH PERK OWNED IN YELLOW PATH"),
                     f.Format("+{0}% ENERGY PRICE FOR EVERY 100 ARCHEOLOGIST LEVELS IN THE ARCHIVE (UNIQUE MULTIPLIER)",
                              t.Y1_2Bonus),
                     f.Format("+{0} BASE ARCHIVE ARCHEOLOGIST CONSTRUCTION AMOUNT FOR EACH PERK OWNED IN YELLOW PATH",
                              t.Y1_3Bonus),
                     std::string("HIRE ARCHIVE EXPERTS IN THE ARCHIVE (YOU GET 1 AE FOR EVERY 25K REGULAR "
                                 "ARCHEOLOGIST, MAX 20)")}}};
        // Three different counts drive this perk: Energy Price levels in steps of 50, Yellow and
        // Lime perks, and active Archive Experts. The 50 is part of the sentence and not a tuning
        // value. Effects two and four share the Yellow and Lime count and differ only in the cost
        // they divide. The Buyers bonus alone is printed plainly; the other three values follow
        // the number options.
        case Perk::Y2:
            return {.Main = std::string("●+") + f.Number(t.Y2_1Bonus)
                            + std::string("% Total Archive output for every 50 Energy Price Levels owned\n●+")
                            + f.Number(t.Y2_2Bonus)
                            + std::string(" Archive Archeologist cost divider for each Yellow and Lime Perk owned\n")
                            + f.Format("●+{0}% Buyers bonus for each active Archive Expert\n", t.Y2_3Bonus)
                            + std::string("●+") + f.Number(t.Y2_4Bonus)
                            + std::string(" Ceti cost divider for each Yellow and Lime Perk owned"),
                    .Bonus = {{std::string("+") + f.Number(t.Y2_1Bonus)
                                   + std::string("% TOTAL ARCHIVE OUTPUT BONUS FOR EVERY 50 ENERGY PRICE LEVELS OWNED"),
                               std::string("DIVIDES ARCHIVE ARCHEOLOGIST COST BY ") + f.Number(t.Y2_2Bonus)
                                   + std::string(" FOR EACH PERK OWNED IN YELLOW AND LIME PATHS"),
                               f.Format("+{0}% BUYERS BONUS FOR EACH ACTIVE ARCHIVE EXPERT OWNED", t.Y2_3Bonus),
                               std::string("DIVIDES CETI COSTS BY ") + f.Number(t.Y2_4Bonus)
                                   + std::string(" FOR EACH PERK OWNED IN YELLOW AND LIME PATHS")}}};
        // One value, Y3_1, speaks for both the artifacts and the solutions, so the two cannot be
        // given different amounts without a second field and a second placeholder. Y4 has such a
        // pair in its cost growth line. The first two values go through Number and are joined by
        // +, the last two through Format. The break between the first two bullets lies inside a
        // literal, right after "(AE)".
        case Perk::Y3:
            return {
                .Main =
                    std::string("●+") + f.Number(t.Y3_1Bonus)
                    + std::string(" Base Egetuarium Ceti Artifacts and Base City of Tomorrow Ceti Solutions (unlocked "
                                  "with Perk P6) for each active Archive Expert (AE)\n●+")
                    + f.Number(t.Y3_2Bonus)
                    + std::string(" Archive Trinket cost divider for each Yellow and Orange Perk owned\n")
                    + f.Format("●+{0}% Archive Experts output\n", t.Y3_3Bonus)
                    + f.Format(
                        "●+{0}% Energy Price (EP) per 100 Trinket efficiency levels in the Archive (unique multiplier)",
                        t.Y3_4Bonus),
                .Bonus = {
                    {std::string("+") + f.Number(t.Y3_1Bonus)
                         + std::string(" BASE EGETUARIUM CETI ARTIFACTS AND BASE CITY OF TOMORROW CETI SOLUTIONS FOR "
                                       "EACH ARCHIVE EXPERT CURRENTLY ACTIVE"),
                     std::string("DIVIDES ARCHIVE TRINKET COST BY ") + f.Number(t.Y3_2Bonus)
                         + std::string(" FOR EACH PERK OWNED IN YELLOW AND ORANGE PATHS"),
                     f.Format("ARCHIVE EXPERTS GIVE +{0}% BONUS", t.Y3_3Bonus),
                     f.Format("+{0}% ENERGY PRICE FOR EVERY 100 TRINKET LEVELS IN THE ARCHIVE (UNIQUE MULTIPLIER)",
                              t.Y3_4Bonus)}}};
        // The second effect carries two values, 2a for the artifacts and 2b for the solutions.
        // Format matches them by argument order, so exchanging them would compile and quietly swap
        // the two claims. What they lower is the growth of the cost, as the bracket in the list
        // says, and not the cost itself; a 2a of 3 therefore reads as 3% less growth.
        case Perk::Y4:
            return {.Main = f.Format("●+{0} Base Egetuarium Ceti Artifacts and Base City of Tomorrow Ceti Solutions "
                                     "(unlocked with Perk P6) for each Yellow, Lime, and Purple Perk owned\n",
                                     t.Y4_1Bonus)
                            + f.Format("●-{0}% reduction to Ceti Artifact Cost Multipliers, and -{1}% reduction to "
                                       "Ceti Solution Cost Multipliers (cost growth amount)\n",
                                       t.Y4_2aBonus, t.Y4_2bBonus)
                            + f.Format("●+{0}% Archive Experts output\n", t.Y4_3Bonus)
                            + f.Format(
                                "●+{0}% Energy Price (EP) per 100 Outposts set up in the Archive (unique multiplier)",
                                t.Y4_4Bonus),
                    .Bonus = {
                        {f.Format("+{0} BASE EGETUARIUM CETI ARTIFACTS AND BASE CITY OF TOMORROW CETI SOLUTIONS FOR "
                                  "EACH PERK OWNED IN YELLOW, LIME AND PURPLE PATHS",
                                  t.Y4_1Bonus),
                         f.Format("REDUCES CETI ARTIFACT COST GROWTH BY {0}%, AND CETI SOLUTION COST GROWTH BY {1}%",
                                  t.Y4_2aBonus, t.Y4_2bBonus),
                         f.Format("ARCHIVE EXPERTS GIVE +{0}% BONUS", t.Y4_3Bonus),
                         f.Format("+{0}% ENERGY PRICE FOR EVERY 100 OUTPOST LEVELS IN THE ARCHIVE (UNIQUE MULTIPLIER)",
                                  t.Y4_4Bonus)}}};
        // Yellow and Orange perks are the count for the whole case, and the same phrase closes all
        // eight texts. Should the count change for one effect, its bullet and its short line need
        // editing but the other six must stay. The word "Base" is said of trinkets and outposts
        // and not of archeologists. Only the outpost divider goes through Number.
        case Perk::Y5:
            return {
                .Main =
                    f.Format("●+{0}% Archive Archeologists constructed for each Yellow and Orange Perk owned\n",
                             t.Y5_1Bonus)
                    + f.Format("●+{0}% Base Archive Trinket bonus for each Yellow and Orange Perk owned\n", t.Y5_2Bonus)
                    + f.Format("●+{0}% Base Archive Outpost bonus for each Yellow and Orange Perk owned\n", t.Y5_3Bonus)
                    + std::string("●+") + f.Number(t.Y5_4Bonus)
                    + std::string(" Archive Outpost cost divider for each Yellow and Orange Perk owned"),
                .Bonus = {{f.Format("+{0}% ARCHIVE ARCHEOLOGIST BONUS FOR EACH PERK OWNED IN YELLOW AND ORANGE PATHS",
                                    t.Y5_1Bonus),
                           f.Format("+{0}% BASE ARCHIVE TRINKETS FOR EACH PERK OWNED IN YELLOW AND ORANGE PATHS",
                                    t.Y5_2Bonus),
                           f.Format("+{0}% BASE ARCHIVE OUTPOSTS FOR EACH PERK OWNED IN YELLOW AND ORANGE PATHS",
                                    t.Y5_3Bonus),
                           std::string("DIVIDES ARCHIVE OUTPOST COST BY ") + f.Number(t.Y5_4Bonus)
                               + std::string(" FOR EACH PERK OWNED IN YELLOW AND ORANGE PATHS")}}};
        // The three tuned effects are powers with the active Archive Experts as exponent, yet
        // their units differ. Y6_1 is the divider itself; Y6_2 and Y6_3 are fractions and need the
        // factor 100. At 0.02 the list reads +2% and +[2%^AE], which over 10 Experts compounds to
        // about 22%. The ten extra Experts and their steps are literal: from 1m on, one more per
        // 500k, the tenth at 5.5m.
        case Perk::Y6:
            return {
                .Main = f.Format("●+{0} Ceti Artifact & Solution cost dividers from each Archive Expert (AE) "
                                 "(compounding) /[{1}^AE]\n",
                                 t.Y6_1Bonus, t.Y6_1Bonus)
                        + f.Format("●+{0}% DC gained from each active Archive Expert (AE) (compounding) +[{1}%^AE]\n",
                                   t.Y6_2Bonus * 100, t.Y6_2Bonus * 100)
                        + f.Format("●+{0}% SC gained from each active Archive Expert (AE) (compounding) +[{1}%^AE]\n",
                                   t.Y6_3Bonus * 100, t.Y6_3Bonus * 100)
                        + std::string("●+10 Maximum Archive Experts. These 10 new AE's are unlocked starting at 1m "
                                      "Arch-bots, and increases +1 every 500k afterwards."),
                .Bonus = {{f.Format("+{0} CETI ARTIFACT & CETI SOLUTION COST DIVIDERS (COMPOUNDING) PER ARCHIVE EXPERT "
                                    "CURRENTLY ACTIVE",
                                    t.Y6_1Bonus),
                           f.Format("+{0}% DATA CUBES GAINED (COMPOUNDING) PER ARCHIVE EXPERT CURRENTLY ACTIVE",
                                    t.Y6_2Bonus * 100),
                           f.Format("+{0}% SINGULARITY CUBES GAINED (COMPOUNDING) PER ARCHIVE EXPERT CURRENTLY ACTIVE",
                                    t.Y6_3Bonus * 100),
                           std::string("+10 MAXIMUM ARCHIVE EXPERTS (+1 PER 500K ARCH-BOTS STARTING AT 1M)")}}};
        // Y7_1 is a fraction raised by the number of active Experts, so 0.1 reads 10%; Y7_2 is a
        // plain divider raised by the number of all perks. The two unlocks share one literal in
        // the list but take a short line each, the SC Dump before the Data Cubes. B7 has its pair
        // the other way round, so its lines cannot be copied over by position.
        case Perk::Y7:
            return {
                .Main = f.Format("●+{0}% Buyers bonus for each active Archive Expert (compounding) +[{1}%^AE] (unique "
                                 "multiplier)\n",
                                 t.Y7_1Bonus * 100, t.Y7_1Bonus * 100)
                        + f.Format("●+{0} Archive Outpost and Trinket cost divider for every Perk in any path "
                                   "(compounding) /[{1}^Perks] (unique multiplier)\n",
                                   t.Y7_2Bonus, t.Y7_2Bonus)
                        + std::string("● Unlock Ceti particle gains in the SC Dump\n● The Archive now also grants "
                                      "additional Data Cubes (DC), based on total Archive output"),
                .Bonus = {
                    {f.Format(
                         "+{0}% BUYERS BONUS (COMPOUNDING) FOR EACH ACTIVE ARCHIVE EXPERT OWNED (UNIQUE MULTIPLIER)",
                         t.Y7_1Bonus * 100),
                     f.Format("DIVIDES ARCHIVE OUTPOST AND TRINKET COSTS BY {0} (COMPOUNDING) FOR EVERY PERK IN ANY "
                              "PATH (UNIQUE MULTIPLIER)",
                              t.Y7_2Bonus),
                     std::string("UNLOCK CETI PARTICLE IN THE SC DUMP"),
                     std::string("THE ARCHIVE INITIATIVE NOW ALSO GIVES A BONUS TO DATA CUBES GAINED")}}};
        // Output and artifacts are counted over Lime perks, the Delta cost over Lime and Yellow
        // ones, so by these texts a newly bought Yellow perk moves only the third effect. The
        // artifact unlock has no value; in the list it rides at the end of the literal that closes
        // the cost bullet, while it has the fourth short line to itself.
        case Perk::L1:
            return {.Main = std::string("●+") + f.Number(t.L1_1Bonus)
                            + std::string("% Delta output for each Lime Perk owned\n")
                            + f.Format("●+{0}% Egetuarium Artifacts for each Lime Perk owned\n", t.L1_2Bonus)
                            + std::string("●+") + f.Number(t.L1_3Bonus)
                            + std::string(" Delta Cost divider for each Lime and Yellow Perk owned\n● Access to "
                                          "Egetuarium Delta Artifacts"),
                    .Bonus = {{std::string("+") + f.Number(t.L1_1Bonus)
                                   + std::string("% DELTA OUTPUT FOR EACH PERK OWNED IN LIME PATH"),
                               f.Format("+{0}% ARTIFACTS GAINED FROM THE EGETUARIUM FOR EVERY PERK OWNED IN LIME PATH",
                                        t.L1_2Bonus),
                               std::string("DIVIDES DELTA COSTS BY ") + f.Number(t.L1_3Bonus)
                                   + std::string(" FOR EACH PERK OWNED IN LIME AND YELLOW PATH"),
                               std::string("UNLOCKS EGETUARIUM DELTA ARTIFACT PURCHASES")}}};
        // Alpha and Beta Artifacts are named by two dividers here: L2_1 covers artifacts in
        // general and counts five paths, L2_2 covers just these two and counts perks of any path.
        // L2_3 turns to the Delta particle and no longer to artifacts. The line on AP trades is
        // worded exactly as in L3, each with its own field, so new wording has to go into both
        // cases.
        case Perk::L2:
            return {
                .Main =
                    std::string("●+") + f.Number(t.L2_1Bonus)
                    + std::string(" Artifact cost divider for each Lime, Red, Blue, Yellow, and White Perk owned\n●+")
                    + f.Number(t.L2_2Bonus)
                    + std::string(" Alpha and Beta Artifact cost divider for every Perk in any path\n●+")
                    + f.Number(t.L2_3Bonus) + std::string(" Delta cost divider for each Lime and Orange Perk owned\n")
                    + f.Format("●+{0}% Base Egetuarium All Particles (AP) trades for each Lime Perk owned",
                               t.L2_4Bonus),
                .Bonus = {{std::string("DIVIDES EGETUARIUM ARTIFACT COSTS BY ") + f.Number(t.L2_1Bonus)
                               + std::string(" PER PERK OWNED IN LIME, RED, BLUE, YELLOW, AND WHITE PATHS"),
                           std::string("DIVIDES ALPHA AND BETA ARTIFACT COSTS BY ") + f.Number(t.L2_2Bonus)
                               + std::string(" FOR EVERY PERK IN ANY PATH"),
                           std::string("DIVIDES DELTA COSTS BY ") + f.Number(t.L2_3Bonus)
                               + std::string(" FOR EACH PERK OWNED IN LIME AND ORANGE PATHS"),
                           f.Format("+{0}% BASE EGETUARIUM AP TRADES FOR EACH PERK OWNED IN LIME PATH", t.L2_4Bonus)}}};
        // Delta costs get a divider in four Lime perks, each with a count of its own: Lime and
        // Yellow in L1, Lime and Orange in L2, Lime and Purple here, Lime and Teal in L5. Only the
        // one in L5 compounds, so its bracket with the power does not belong in this text. L3_1 is
        // a number of artifacts per perk and has no percent sign.
        case Perk::L3:
            return {
                .Main =
                    f.Format("●+{0} Base Delta Artifacts for each Lime, Yellow, and Purple Perk owned\n", t.L3_1Bonus)
                    + std::string("●+") + f.Number(t.L3_2Bonus)
                    + std::string(" Delta Artifact cost divider for every Perk in any path\n●+") + f.Number(t.L3_3Bonus)
                    + std::string(" Delta Cost divider for each Lime and Purple Perk owned\n")
                    + f.Format("●+{0}% Base Egetuarium All Particles (AP) trades for each Lime Perk owned",
                               t.L3_4Bonus),
                .Bonus = {{f.Format("+{0} BASE DELTA ARTIFACTS FOR EACH PERK OWNED IN LIME, YELLOW, AND PURPLE PATHS",
                                    t.L3_1Bonus),
                           std::string("DIVIDES DELTA ARTIFACT COST BY ") + f.Number(t.L3_2Bonus)
                               + std::string(" FOR EACH PERK OWNED IN ANY PATH"),
                           std::string("DIVIDES DELTA COSTS BY ") + f.Number(t.L3_3Bonus)
                               + std::string(" FOR EACH PERK OWNED IN LIME AND PURPLE PATHS"),
                           f.Format("+{0}% BASE EGETUARIUM AP TRADES FOR EACH PERK OWNED IN LIME PATH", t.L3_4Bonus)}}};
        // None of these effects grows with the perks owned, so no "for each" appears. The Time
        // Skip odds are literal in both wordings and balance: -10 and -5 against +15 leave the sum
        // of the chances unchanged. Whoever alters one has to alter another, in two places. L4_1
        // is counted in hours; L4_3 and L4_4 are percents.
        case Perk::L4:
            return {.Main = f.Format("●+{0} Hours Maximum Offline gains\n", t.L4_1Bonus)
                            + std::string("● Provides a more favorable chance to be rewarded a Large (12m) Time Skip "
                                          "when completing a Task (Odds -> S: -10%, M: -5%, L: +15%)\n")
                            + f.Format("●+Chests appear {0}% faster\n", t.L4_3Bonus)
                            + f.Format("●+{0}% Base Egetuarium Data Cube (DC)", t.L4_4Bonus),
                    .Bonus = {{f.Format("OFFLINE GAINS MAXIMUM TIME INCREASED BY +{0} HOURS", t.L4_1Bonus),
                               std::string("PROVIDES A MORE FAVORABLE CHANCE TO GAIN LARGE 12-MINUTE TIME SKIPS WHEN "
                                           "COMPLETING TASKS (ODDS -> S: -10%, M: -5%, L: +15%)"),
                               f.Format("CHESTS SPAWN {0}% FASTER", t.L4_3Bonus),
                               f.Format("+{0}% BASE EGETUARIUM DC TRADES", t.L4_4Bonus)}}};
        // L5_2 and L5_3 compound, and the list shows base and exponent for each. With a divider of
        // 1.1 and 20 perks the power is about 6.7, against the 1.1 that the text names. The
        // exponents differ: perks of any path for artifacts and solutions, Lime and Teal for the
        // particle's cost. The short lines drop the bracket, so there the word "compounding" alone
        // carries the meaning.
        case Perk::L5:
            return {
                .Main =
                    std::string("●+") + f.Number(t.L5_1Bonus)
                    + std::string("% Delta output for every Perk in any path\n")
                    + f.Format("●+{0} Delta Artifacts and Delta Solutions (unlocked with Perk P2) cost divider for "
                               "every Perk in any path (compounding) /[{1}^Perks] (unique multiplier)\n",
                               t.L5_2Bonus, t.L5_2Bonus)
                    + f.Format("●+{0} Delta Cost divider for each Lime and Teal Perk owned (compounding) /[{1}^(L+T)] "
                               "(unique multiplier)\n",
                               t.L5_3Bonus, t.L5_3Bonus)
                    + f.Format("●+{0}% Base Egetuarium Data Cube (DC) trades for each Lime Perk owned", t.L5_4Bonus),
                .Bonus = {{std::string("+") + f.Number(t.L5_1Bonus)
                               + std::string("% DELTA OUTPUT FOR EACH PERK OWNED IN ANY PATH"),
                           f.Format("DIVIDES DELTA ARTIFACT AND DELTA SOLUTION COST BY {0} (COMPOUNDING) FOR EACH PERK "
                                    "OWNED IN ANY PATH (UNIQUE MULTIPLIER)",
                                    t.L5_2Bonus),
                           f.Format("DIVIDES DELTA COSTS BY {0} (COMPOUNDING) FOR EACH PERK OWNED IN LIME AND TEAL "
                                    "PATHS (UNIQUE MULTIPLIER)",
                                    t.L5_3Bonus),
                           f.Format("+{0}% BASE EGETUARIUM DC TRADES FOR EACH PERK OWNED IN LIME PATH", t.L5_4Bonus)}}};
        // Two texts here hold {0} and {1}, but for different reasons. In the first they are two
        // fields, the growth cut for artifacts and for solutions, already in percent. In the
        // second they are one value given twice, the fraction L6_2 times 100, so 0.03 reads +3%
        // and +[3%^L]. Adding the factor 100 to the first pair would show 200% for a cut of 2%.
        case Perk::L6:
            return {.Main = f.Format("●-{0}% reduction to Delta Artifacts Cost Multipliers, and -{1}% reduction to "
                                     "Delta Solutions (unlocked with Perk P2) Cost Multipliers (cost growth amount)\n",
                                     t.L6_1aBonus, t.L6_1bBonus)
                            + f.Format("●+{0}% DC for each Lime Perk owned (compounding) +[{1}%^L]\n",
                                       t.L6_2Bonus * 100, t.L6_2Bonus * 100)
                            + f.Format("●+{0}% Buyers for each Lime Perk owned\n", t.L6_3Bonus)
                            + f.Format("●+{0}% Energy Price for each Lime Perk owned", t.L6_4Bonus),
                    .Bonus = {
                        {f.Format("REDUCES DELTA ARTIFACT COST GROWTH BY {0}%, AND DELTA SOLUTION COST GROWTH BY {1}%",
                                  t.L6_1aBonus, t.L6_1bBonus),
                         f.Format("+{0}% DC (COMPOUNDING) FOR EACH PERK OWNED IN LIME PATH", t.L6_2Bonus * 100),
                         f.Format("+{0}% BUYERS FOR EACH PERK OWNED IN LIME PATH", t.L6_3Bonus),
                         f.Format("+{0}% ENERGY PRICE FOR EACH PERK OWNED IN LIME PATH", t.L6_4Bonus)}}};
        // The project divider compounds over Trinket levels in steps of 100, hence the exponent
        // Trinkets/100: at 500 levels a divider of 2 is raised to the fifth power, 32. L7_2 is a
        // fraction with the number of all perks as exponent. L7_3 does not compound; the list
        // calls it a cost reduction and the short line a divider, and the same plain number serves
        // both.
        case Perk::L7:
            return {
                .Main =
                    f.Format("●+{0} Corvus Son-Egetuar Projects cost divider for every 100 Archive Trinket levels "
                             "(compounding) /[{1}^(Trinkets/100)]\n",
                             t.L7_1Bonus, t.L7_1Bonus)
                    + f.Format("●+{0}% DC for every Perk in any path (compounding) +[{1}%^Perks] (unique multiplier)\n",
                               t.L7_2Bonus * 100, t.L7_2Bonus * 100)
                    + f.Format("●+{0} Corvus Radar cost reduction for every Perk in any path\n", t.L7_3Bonus)
                    + std::string("● Unlock Delta particle gains in the SC Dump"),
                .Bonus = {{f.Format("DIVIDES CORVUS SON-EGETUAR PROJECT COSTS BY {0} (COMPOUNDING) FOR EVERY 100 "
                                    "ARCHIVE TRINKET PURCHASE ROUNDS",
                                    t.L7_1Bonus),
                           f.Format("+{0}% DC (COMPOUNDING) FOR EVERY PERK OWNED IN ANY PATH (UNIQUE MULTIPLIER)",
                                    t.L7_2Bonus * 100),
                           f.Format("DIVIDES CORVUS RADAR COSTS BY {0} FOR EVERY PERK OWNED IN ANY PATH", t.L7_3Bonus),
                           std::string("UNLOCK DELTA PARTICLE IN THE SC DUMP")}}};
        // The third effect speaks of Solutions without a kind, the fourth of Epsilon Solutions
        // alone, and both are flat while the first two grow with the Purple perks. A single
        // literal ends the output bullet and opens the next one, so the value joined on after it
        // has to be the Epsilon cost divider. Exchanging P1_1 and P1_2 would compile and state two
        // false things.
        case Perk::P1:
            return {.Main = std::string("●+") + f.Number(t.P1_1Bonus)
                            + std::string("% Epsilon output for each Purple Perk owned\n●+") + f.Number(t.P1_2Bonus)
                            + std::string(" Epsilon Cost divider for each Purple Perk owned\n")
                            + f.Format("●+{0}% City of Tomorrow Solutions acquired\n", t.P1_3Bonus)
                            + f.Format("●+{0}% City of Tomorrow Epsilon Solutions acquired", t.P1_4Bonus),
                    .Bonus = {{std::string("+") + f.Number(t.P1_1Bonus)
                                   + std::string("% TOTAL EPSILON OUTPUT FOR EACH PERK OWNED IN PURPLE PATH"),
                               std::string("DIVIDES EPSILON COSTS BY ") + f.Number(t.P1_2Bonus)
                                   + std::string(" FOR EACH PERK OWNED IN PURPLE PATH"),
                               f.Format("+{0}% CITY OF TOMORROW SOLUTIONS ACQUIRED", t.P1_3Bonus),
                               f.Format("+{0}% CITY OF TOMORROW EPSILON SOLUTIONS ACQUIRED", t.P1_4Bonus)}}};
        // Two sets of paths are easily mixed up here. The base Solutions count Purple, Blue and
        // Burgundy perks; the divider counts Purple, Blue and Lime ones. The unlock at the end is
        // what the notes "unlocked with Perk P2" in L5 and L6 point to, so giving it to another
        // perk means changing those two lists as well.
        case Perk::P2:
            return {
                .Main = f.Format("●+{0} Base City of Tomorrow Epsilon Solutions for each Purple, Blue, and Burgundy "
                                 "Perk owned\n",
                                 t.P2_1Bonus)
                        + f.Format("●+{0}% City of Tomorrow Solutions acquired\n", t.P2_2Bonus) + std::string("●+")
                        + f.Number(t.P2_3Bonus)
                        + std::string(" Beta, Delta, and Epsilon Solutions cost divider for each Purple, Blue, and "
                                      "Lime Perk owned\n● Access to City of Tomorrow Delta Solutions"),
                .Bonus = {{f.Format("+{0} BASE CITY OF TOMORROW EPSILON SOLUTIONS FOR EACH PERK OWNED IN PURPLE, BLUE, "
                                    "AND BURGUNDY PATHS",
                                    t.P2_1Bonus),
                           f.Format("+{0}% CITY OF TOMORROW SOLUTIONS ACQUIRED", t.P2_2Bonus),
                           std::string("DIVIDES BETA, DELTA, AND EPSILON SOLUTION COSTS BY ") + f.Number(t.P2_3Bonus)
                               + std::string(" FOR EACH PERK OWNED IN PURPLE, BLUE, AND LIME PATHS"),
                           std::string("UNLOCKS CITY OF TOMORROW DELTA SOLUTIONS")}}};
        // The units change from line to line: two percents, then a number of Solutions, then a
        // divider. P3_3 is that number, so it has no percent sign, and it is granted per perk of
        // any path; by the text a value of 2 with 30 perks owned adds 60 base Solutions. Only the
        // divider goes through Number and follows the player's options.
        case Perk::P3:
            return {
                .Main = f.Format("●+{0}% City of Tomorrow Solutions acquired for each Purple and Orange Perk owned\n",
                                 t.P3_1Bonus)
                        + f.Format("●+{0}% City of Tomorrow Epsilon Solutions acquired\n", t.P3_2Bonus)
                        + f.Format("●+{0} Base City of Tomorrow Solutions acquired for every Perk in any path\n",
                                   t.P3_3Bonus)
                        + std::string("●+") + f.Number(t.P3_4Bonus)
                        + std::string(" Epsilon Cost divider for each Purple Perk owned"),
                .Bonus = {
                    {f.Format(
                         "+{0}% CITY OF TOMORROW SOLUTIONS ACQUIRED FOR EACH PERK OWNED IN PURPLE AND ORANGE PATHS",
                         t.P3_1Bonus),
                     f.Format("+{0}% CITY OF TOMORROW EPSILON SOLUTIONS ACQUIRED", t.P3_2Bonus),
                     f.Format("+{0} BASE CITY OF TOMORROW SOLUTIONS FOR EACH PERK IN ANY PATH", t.P3_3Bonus),
                     std::string("DIVIDES EPSILON COSTS BY ") + f.Number(t.P3_4Bonus)
                         + std::string(" FOR EACH PERK OWNED IN PURPLE PATH")}}};
        // Duration and Burst Size levels are added before the step of 100 is counted, so 60 and 40
        // together make one step; the word "combined" says this and should survive an edit. The
        // Alpha Solutions unlocked here are the ones whose base amount R4 raises, and R4's list
        // names P4 for it. The third effect counts Purple, Red and Burgundy perks.
        case Perk::P4:
            return {
                .Main = f.Format(
                            "●+{0}% Energy Price bonus for every 100 combined Epsilon Duration and Burst Size levels\n",
                            t.P4_1Bonus)
                        + f.Format("●+{0}% City of Tomorrow Solutions acquired\n", t.P4_2Bonus)
                        + f.Format("●+{0}% City of Tomorrow Epsilon Solutions acquired for each Purple, Red, and "
                                   "Burgundy Perk owned\n",
                                   t.P4_3Bonus)
                        + std::string("● Access to City of Tomorrow Alpha Solutions"),
                .Bonus = {
                    {f.Format(
                         "+{0}% ENERGY PRICE BONUS FOR EVERY 100 COMBINED LEVELS IN EPSILON DURATION AND BURST SIZE",
                         t.P4_1Bonus),
                     f.Format("+{0}% CITY OF TOMORROW SOLUTIONS ACQUIRED", t.P4_2Bonus),
                     f.Format("+{0}% CITY OF TOMORROW EPSILON SOLUTIONS ACQUIRED FOR EACH PERK OWNED IN PURPLE, RED, "
                              "AND BURGUNDY PATHS",
                              t.P4_3Bonus),
                     std::string("UNLOCKS CITY OF TOMORROW ALPHA SOLUTIONS")}}};
        // P5_4 is a percent shown as a factor: divided by 100 with 1 added, the 1 standing for the
        // output without the bonus. So 100 reads 2x and 300 reads 4x. P6 and P7 treat their Ceti
        // and Delta output the same way. The division happens in the field's own type, so with an
        // int a value of 150 would read 2x where a floating type gives 2.5x.
        case Perk::P5:
            return {.Main = std::string("●+") + f.Number(t.P5_1Bonus)
                            + std::string("% Epsilon output for each Purple and Blue Perk owned\n")
                            + f.Format("●+{0}% City of Tomorrow Solutions acquired\n", t.P5_2Bonus)
                            + std::string("● Access to City of Tomorrow Beta Solutions\n")
                            + f.Format("●+{0}x City of Tomorrow Beta output", t.P5_4Bonus / 100 + 1),
                    .Bonus = {{std::string("+") + f.Number(t.P5_1Bonus)
                                   + std::string("% TOTAL EPSILON OUTPUT FOR EACH PERK OWNED IN PURPLE AND BLUE PATHS"),
                               f.Format("+{0}% CITY OF TOMORROW SOLUTIONS ACQUIRED", t.P5_2Bonus),
                               std::string("UNLOCKS CITY OF TOMORROW BETA SOLUTIONS"),
                               f.Format("INCREASES THE CITY OF TOMORROW TOTAL BETA OUTPUT BONUS BY +{0}X",
                                        t.P5_4Bonus / 100 + 1)}}};
        // The output factor stands first here, whereas P5 and P7 have it last; its place follows
        // the field, P6_1. The step of 50 Attraction levels is literal. P6_3 covers Epsilon
        // Solutions and Epsilon Emblems with one value, and the list adds that the emblems wait
        // for T5. The Ceti Solutions opened by this perk are those that the lists of Y3 and Y4
        // mark as unlocked with P6.
        case Perk::P6:
            return {
                .Main =
                    f.Format("●+{0}x City of Tomorrow Ceti output\n", t.P6_1Bonus / 100 + 1)
                    + f.Format("●+{0}% City of Tomorrow Solutions acquired for every 50 levels in Epsilon Attraction\n",
                               t.P6_2Bonus)
                    + f.Format("●+{0}% City of Tomorrow Epsilon Solutions and Tiberius Epsilon Emblems (unlocked with "
                               "Perk T5) acquired\n",
                               t.P6_3Bonus)
                    + std::string("● Access to City of Tomorrow Ceti Solutions"),
                .Bonus = {
                    {f.Format("INCREASES THE CITY OF TOMORROW TOTAL CETI OUTPUT BONUS BY +{0}X", t.P6_1Bonus / 100 + 1),
                     f.Format("+{0}% CITY OF TOMORROW SOLUTIONS ACQUIRED PER 50 EPSILON PARTICLE ATTRACTION LEVELS",
                              t.P6_2Bonus),
                     f.Format("+{0}% CITY OF TOMORROW EPSILON SOLUTIONS AND TIBERIUS EPSILON EMBLEMS ACQUIRED",
                              t.P6_3Bonus),
                     std::string("UNLOCKS CITY OF TOMORROW CETI SOLUTIONS")}}};
        // Only the first and last effects have a value. Between them one literal carries the end
        // of the cost bullet and two whole bullets, with the newline for the last at its end. The
        // divider goes through Number and is introduced with a slash. The Delta factor is worked
        // out as in P5, so a P7_4 of 200 gives 200 / 100 + 1 and reads 3x.
        case Perk::P7:
            return {.Main = std::string("●/") + f.Number(t.P7_1Bonus)
                            + std::string(" City of Tomorrow Solution costs for each Purple Perk owned\n● The City of "
                                          "Tomorrow now also grants Data Cubes (DC), based on total Solutions owned\n● "
                                          "Unlock Epsilon particle gains in the SC Dump\n")
                            + f.Format("●+{0}x City of Tomorrow Delta output", t.P7_4Bonus / 100 + 1),
                    .Bonus = {{std::string("DIVIDES CITY OF TOMORROW SOLUTION COSTS BY ") + f.Number(t.P7_1Bonus)
                                   + std::string(" FOR EACH PERK OWNED IN PURPLE PATH"),
                               std::string("THE CITY OF TOMORROW NOW ALSO GIVES A BONUS TO DATA CUBES GAINED"),
                               std::string("UNLOCK EPSILON PARTICLE IN THE SC DUMP"),
                               f.Format("INCREASES THE CITY OF TOMORROW TOTAL DELTA OUTPUT BONUS BY +{0}X",
                                        t.P7_4Bonus / 100 + 1)}}};
        // The rules for Regenesists are literal: +100% each, one for every 50k Rebirthologists, so
        // 100k give 2, and a maximum of 20 named only in the short line. The arrows in O2 and O4
        // start from that 100%. The first effect counts Orange and Purple perks, the second adds
        // Yellow, and the last is flat.
        case Perk::O1:
            return {
                .Main =
                    std::string("●+") + f.Number(t.O1_1Bonus)
                    + std::string("% Fenix output for each Orange and Purple Perk owned\n")
                    + f.Format(
                        "●+{0}% Fenix Institute Rebirthologists bonus for each Orange, Purple, and Yellow Perk owned\n",
                        t.O1_2Bonus)
                    + std::string("● Hire Regenesists (RG). Each RG adds a +100% bonus to Fenix Institute output. You "
                                  "get 1 RG for every 50k Rebirthologists\n")
                    + f.Format("●+{0}% City of Tomorrow Fenix Solutions and Tiberius Fenix Emblems (unlocked with Perk "
                               "T6) acquired",
                               t.O1_4Bonus),
                .Bonus = {{std::string("+") + f.Number(t.O1_1Bonus)
                               + std::string("% TOTAL FENIX OUTPUT FOR EACH PERK OWNED IN ORANGE AND PURPLE PATHS"),
                           f.Format("+{0}% FENIX INSTITUTE REBIRTHOLOGISTS BONUS FOR EACH PERK OWNED IN ORANGE, "
                                    "PURPLE, AND YELLOW PATHS",
                                    t.O1_2Bonus),
                           std::string("UNLOCKS REGENESISTS IN THE FENIX INSTITUTE (YOU GET 1 FOR EVERY 50K "
                                       "REBIRTHOLOGISTS, MAX 20)"),
                           f.Format("+{0}% CITY OF TOMORROW FENIX SOLUTIONS AND TIBERIUS FENIX EMBLEMS ACQUIRED",
                                    t.O1_4Bonus)}}};
        // The starting value of the arrow, 100, is handed to Format as an argument like the others
        // and printed by the int overload of Plain. The right side is O2_2 + 100, so a value of 50
        // reads +100% -> 150%, and O4 carries on from that sum. O2_1 is a number of Solutions per
        // Regenesist, not a percent. In the list O2_4 serves as divider and as base of the power.
        case Perk::O2:
            return {
                .Main = f.Format("●+{0} Base City of Tomorrow Fenix Solutions per active Regenesist\n", t.O2_1Bonus)
                        + f.Format("●+{0}% Regenesist output\n", t.O2_2Bonus) + std::string("●+")
                        + f.Number(t.O2_3Bonus)
                        + std::string(" Rebirthologist cost divider for each Orange, Red, and Yellow Perk owned\n")
                        + f.Format("●+{0} Fenix cost divider from each active Regenesist (RG) (compounding) /[{1}^RG]",
                                   t.O2_4Bonus, t.O2_4Bonus),
                .Bonus = {
                    {f.Format("+{0} BASE CITY OF TOMORROW FENIX SOLUTIONS PER ACTIVE REGENESIST", t.O2_1Bonus),
                     f.Format("REGENESISTS GIVE +{0}% BONUS PER REGENESIST (+{1}% BONUS PER RG -> {2}% BONUS PER RG)",
                              t.O2_2Bonus, 100, (t.O2_2Bonus + 100)),
                     std::string("DIVIDES REBIRTHOLOGIST COST BY ") + f.Number(t.O2_3Bonus)
                         + std::string(" FOR EACH PERK OWNED IN ORANGE, RED, AND YELLOW PATHS"),
                     f.Format(
                         "DIVIDES FENIX COSTS BY {0} (COMPOUNDING) PER REGENESIST CURRENTLY ACTIVE (UNIQUE MULTIPLIER)",
                         t.O2_4Bonus)}}};
        // O3_2 is the share of Regenesists that also counts elsewhere: at 50, with 10 active, 5
        // act as Cool Scientists and 5 as Archive Experts. O3_3 is one value for two bonuses, the
        // Archive by DNA Infusion and the Beta Lab by Foundations. The short line leans on
        // "respectively", so the two outputs and the two level names must keep the same order.
        case Perk::O3:
            return {
                .Main = f.Format("●+{0} Base Rebirthologists from each active Regenesist\n", t.O3_1Bonus)
                        + f.Format("●+{0}% of active Regenesists also act as Cool Scientists and Archive Experts\n",
                                   t.O3_2Bonus)
                        + f.Format("●+{0}% Archive output per 100 DNA Infusion levels, and Beta Lab output per 100 "
                                   "Foundation levels\n",
                                   t.O3_3Bonus)
                        + std::string("●+") + f.Number(t.O3_4Bonus)
                        + std::string(" City of Tomorrw Fenix Solutions and Tiberius Fenix Emblems (unlocked with Perk "
                                      "T6) cost divider for each Orange, Purple, and Teal Perk owned"),
                .Bonus = {
                    {f.Format("+{0} BASE REBIRTHOLOGISTS PER REGENESIST CURRENTLY ACTIVE", t.O3_1Bonus),
                     f.Format("{0}% OF REGENESISTS CURRENTLY ACTIVE ALSO COUNT AS COOL SCIENTISTS AND ARCHIVE EXPERTS",
                              t.O3_2Bonus),
                     f.Format("ADDS +{0}% BONUS TO ARCHIVE AND BETA LAB TOTAL OUTPUT FOR EVERY 100 LEVELS IN DNA "
                              "INFUSION AND FOUNDATIONS, RESPECTIVELY.",
                              t.O3_3Bonus),
                     std::string("DIVIDES CITY OF TOMORROW FENIX SOLUTION AND TIBERIUS FENIX EMBLEM COSTS BY ")
                         + f.Number(t.O3_4Bonus)
                         + std::string(" FOR EACH PERK OWNED IN ORANGE, PURPLE, AND TEAL PATHS")}}};
        // The arrow goes on from O2: the left side is 100 plus O2_2, the right side adds O4_2, so
        // 50 and 100 read +150% -> 250%. O2's part is included whether or not O2 is owned. O4_4 is
        // passed twice because the sentence repeats the number. Its steps are literal: from 20m
        // on, one more per 10m, so five extra Regenesists are complete at 60m.
        case Perk::O4:
            return {
                .Main = f.Format("● Each active Regenesist counts as +{0} base Researches done\n", t.O4_1Bonus)
                        + f.Format("●+{0}% Regenesist output\n", t.O4_2Bonus) + std::string("●+")
                        + f.Number(t.O4_3Bonus)
                        + std::string(" Fenix Institute Foundation cost divider for every Perk owned in any path\n")
                        + f.Format("●+{0} Maximum Fenix Institute Regenesists. These {1} new RG's are unlocked "
                                   "starting at 20m Rebirthologists, and increases +1 every 10m afterwards",
                                   t.O4_4Bonus, t.O4_4Bonus),
                .Bonus = {
                    {f.Format("+{0} BASE RESEARCHES DONE PER REGENESIST CURRENTLY ACTIVE", t.O4_1Bonus),
                     f.Format("REGENESISTS GIVE +{0}% BONUS PER REGENESIST (+{1}% BONUS PER RG -> {2}% BONUS PER RG)",
                              t.O4_2Bonus, (t.O2_2Bonus + 100), (t.O2_2Bonus + t.O4_2Bonus + 100)),
                     std::string("DIVIDES FENIX INSTITUTE FOUNDATION COST BY ") + f.Number(t.O4_3Bonus)
                         + std::string(" FOR EVERY PERK OWNED IN ANY PATH"),
                     f.Format("+{0} MAXIMUM FENIX INSTITUTE REGENESISTS (+1 PER 10M REBIRTHOLOGISTS STARTING AT 20M)",
                              t.O4_4Bonus)}}};
        // DNA Infusion is raised by two effects with different counts: O5_1 adds to its bonus per
        // Orange and Yellow perk, O5_2 to its base amount, and to that of the Foundations, per
        // Orange perk only. The fourth effect repeats O1's wording with a field of its own, so the
        // two perks can differ in strength but new wording has to be entered in both.
        case Perk::O5:
            return {
                .Main =
                    f.Format("●+{0}% Fenix Institute DNA Infusion bonus for each Orange and Yellow Perk owned\n",
                             t.O5_1Bonus)
                    + f.Format("●+{0}% Base Fenix Institute Foundations & DNA Infusion for each Orange Perk owned\n",
                               t.O5_2Bonus)
                    + std::string("●+") + f.Number(t.O5_3Bonus)
                    + std::string(" Fenix Institute DNA Infusion cost divider for every Perk owned in any path\n")
                    + f.Format("●+{0}% City of Tomorrow Fenix Solutions and Tiberius Fenix Emblems (unlocked with Perk "
                               "T6) acquired",
                               t.O5_4Bonus),
                .Bonus = {
                    {f.Format("+{0}% FENIX INSTITUTE DNA INFUSION BONUS FOR EACH PERK OWNED IN ORANGE AND YELLOW PATHS",
                              t.O5_1Bonus),
                     f.Format(
                         "+{0}% BASE FENIX INSTITUTE FOUNDATIONS & DNA INFUSION FOR EACH PERK OWNED IN ORANGE PATH",
                         t.O5_2Bonus),
                     std::string("DIVIDES FENIX INSTITUTE DNA INFUSION COST BY ") + f.Number(t.O5_3Bonus)
                         + std::string(" FOR EVERY PERK OWNED IN ANY PATH"),
                     f.Format("+{0}% CITY OF TOMORROW FENIX SOLUTIONS AND TIBERIUS FENIX EMBLEMS ACQUIRED",
                              t.O5_4Bonus)}}};
        // O6_3 and O6_4 are both given per active Regenesist, yet they are stored differently. The
        // first compounds and is a fraction, so 0.02 is multiplied to 2%; the second is a percent
        // already, so 3 reads 3%. Giving the second the same factor would show 300%. The steps of
        // 200m and 100m Rebirthologists are literal and do not follow the tuning.
        case Perk::O6:
            return {
                .Main = f.Format("●+{0} Maximum Fenix Institute Regenesists. These 5 new RG's are unlocked starting at "
                                 "200m Rebirthologists, and increases +1 every 100m afterwards\n",
                                 t.O6_1Bonus)
                        + f.Format("●+{0}% City of Tomorrow Fenix Solutions and Tiberius Fenix Emblems (unlocked with "
                                   "Perk T6) acquired for every Perk owned in any path (unique multiplier)\n",
                                   t.O6_2Bonus)
                        + f.Format("●+{0}% G-Points gained for each active Regenesist (RG) (compounding) +[{1}%^RG]\n",
                                   t.O6_3Bonus * 100, t.O6_3Bonus * 100)
                        + f.Format("●+{0}% SC Gained from each active Regenesist (RG)", t.O6_4Bonus),
                .Bonus = {
                    {f.Format("+{0} MAXIMUM FENIX INSTITUTE REGENESISTS (+1 PER 100M REBIRTHOLOGISTS STARTING AT 200M)",
                              t.O6_1Bonus),
                     f.Format("+{0}% CITY OF TOMORROW FENIX SOLUTIONS AND TIBERIUS FENIX EMBLEMS ACQUIRED FOR EVERY "
                              "PERK OWNED IN ANY PATH (UNIQUE MULTIPLIER)",
                              t.O6_2Bonus),
                     f.Format("+{0}% TOTAL G-POINTS GAINED (COMPOUNDING) FOR EACH REGENESIST CURRENTLY ACTIVE",
                              t.O6_3Bonus * 100),
                     f.Format("+{0}% TOTAL SINGULARITY CUBES GAINED FOR EACH REGENESIST CURRENTLY ACTIVE",
                              t.O6_4Bonus)}}};
        // O7_2 is a number of milestones per Regenesist and takes no percent sign; by the text a
        // value of 2 with 20 active counts as 40 more base DCMs. The Energy Price line adds DNA
        // Infusion and Foundation levels together before the step of 100, which only the short
        // line says outright with "combined". The last two bullets share one literal with the
        // newline in its middle.
        case Perk::O7:
            return {
                .Main =
                    f.Format(
                        "●+{0}% Energy Price bonus per 100 DNA Infusion and Foundation levels in the Fenix Institute\n",
                        t.O7_1Bonus)
                    + f.Format("●+Each active Regenesist counts as +{0} base DC Milestones (DCMs) owned\n", t.O7_2Bonus)
                    + std::string("● The Fenix Institute now also grants additional Data Cubes (DC), based on total "
                                  "Fenix Institute output\n● Unlock Fenix particle gains in the SC Dump"),
                .Bonus = {
                    {f.Format("+{0}% ENERGY PRICE BONUS FOR EVERY 100 COMBINED DNA INFUSION AND FOUNDATION LEVELS IN "
                              "THE FENIX INSTITUTE",
                              t.O7_1Bonus),
                     f.Format("+{0} BASE DC MILESTONES (DCMs) OWNED PER REGENESIST CURRENTLY ACTIVE", t.O7_2Bonus),
                     std::string("THE FENIX INSTITUTE NOW ALSO GIVES A BONUS TO DATA CUBES GAINED"),
                     std::string("UNLOCK FENIX PARTICLE IN THE SC DUMP")}}};
        // Milestone does for White what Research does for Red: it is asked without and with the
        // perk, so both ends of the arrow are there regardless of ownership. The list says "Data
        // Cube Milestone" where the short lines use DCM. Note that W1_2 raises how many milestones
        // count as owned, while the last line concerns how strong milestone 1 is.
        case Perk::W1:
            return {.Main = f.Format("●+{0}% Energy Price for each White Perk owned\n", t.W1_1Bonus)
                            + f.Format("●+{0}% DC Milestones owned\n", t.W1_2Bonus)
                            + f.Format("●+{0}% Buyers acquired in the Market for each White Perk owned\n", t.W1_3Bonus)
                            + f.Format("● Improves Data Cube Milestone 1 (+{0}% -> +{1}%)", f.Milestone(1, false),
                                       f.Milestone(1, true)),
                    .Bonus = {{f.Format("+{0}% TOTAL ENERGY PRICE FOR EACH PERK OWNED IN WHITE PATH", t.W1_1Bonus),
                               f.Format("+{0}% TO THE AMOUNT OF DC MILESTONES OWNED", t.W1_2Bonus),
                               f.Format("+{0}% TOTAL BUYERS FOR EACH PERK OWNED IN WHITE PATH", t.W1_3Bonus),
                               f.Format("IMPROVES THE POWER OF DCM 1 (+{0}% -> +{1}%)", f.Milestone(1, false),
                                        f.Milestone(1, true))}}};
        // W2_1 counts perks of any path, W2_3 only White ones, so with 10 White among 40 perks the
        // first is counted 40 times and the third 10 times. The first short line is word for word
        // that of W3 to W8, each with a field of its own, so a change in its wording takes seven
        // edits to stay uniform.
        case Perk::W2:
            return {
                .Main = f.Format("●+{0}% All Particles output Bonus for every Perk in any path\n", t.W2_1Bonus)
                        + f.Format("●+{0}% DC Milestones owned\n", t.W2_2Bonus)
                        + f.Format("●+{0}% Energy Price for each White Perk owned\n", t.W2_3Bonus)
                        + f.Format("● Improves Data Cube Milestone 2 (+{0}% -> +{1}%)", f.Milestone(2, false),
                                   f.Milestone(2, true)),
                .Bonus = {{f.Format("+{0}% TOTAL ALL PARTICLES OUTPUT FOR EACH PERK OWNED IN ANY PATH", t.W2_1Bonus),
                           f.Format("+{0}% TO THE AMOUNT OF DC MILESTONES OWNED", t.W2_2Bonus),
                           f.Format("+{0}% TOTAL ENERGY PRICE FOR EACH PERK OWNED IN WHITE PATH", t.W2_3Bonus),
                           f.Format("IMPROVES THE POWER OF DCM 2 (+{0}% -> +{1}%)", f.Milestone(2, false),
                                    f.Milestone(2, true))}}};
        // Milestone 3 divides a cost, so the arrow is written Cost/a -> Cost/b. Milestone 4,
        // described in W5, takes the same form; 1, 2, 5 and 6 are percents. The form is fixed by
        // the text and not by the value, so copying a line between White perks means checking the
        // symbols too. W3_3 is a flat percent on the Data Cubes that come from perks.
        case Perk::W3:
            return {
                .Main = f.Format("●+{0}% All Particles output for every Perk in any path\n", t.W3_1Bonus)
                        + f.Format("●+{0}% DC Milestones owned\n", t.W3_2Bonus)
                        + f.Format("●+{0}% Data Cubes from Perks (Center Node in Perk Tree)\n", t.W3_3Bonus)
                        + f.Format("● Improves Data Cube Milestone 3 (Cost/{0} -> Cost/{1})", f.Milestone(3, false),
                                   f.Milestone(3, true)),
                .Bonus = {{f.Format("+{0}% TOTAL ALL PARTICLES OUTPUT FOR EACH PERK OWNED IN ANY PATH", t.W3_1Bonus),
                           f.Format("+{0}% TO THE AMOUNT OF DC MILESTONES OWNED", t.W3_2Bonus),
                           f.Format("+{0}% TOTAL DATA CUBES BONUS FROM ACQUIRING PERKS", t.W3_3Bonus),
                           f.Format("IMPROVES THE POWER OF DCM 3 (Cost/{0} -> Cost/{1})", f.Milestone(3, false),
                                    f.Milestone(3, true))}}};
        // This is a White perk below W8 that improves no milestone, so no arrow appears and the
        // fourth line is free for the Infinity Multipliers. W4_4 is a number of levels, printed
        // without a percent sign. Effects one and three count perks of any path, effect two only
        // White perks, even though it stands between them.
        case Perk::W4:
            return {.Main = f.Format("●+{0}% All Particles output for every Perk in any path\n", t.W4_1Bonus)
                            + f.Format("●+{0}% Energy Price for each White Perk owned\n", t.W4_2Bonus)
                            + f.Format("●+{0}% Singularity Cubes gained for every Perk in any path\n", t.W4_3Bonus)
                            + f.Format("●+{0} Infinity Multiplier Max Level", t.W4_4Bonus),
                    .Bonus = {
                        {f.Format("+{0}% TOTAL ALL PARTICLES OUTPUT FOR EACH PERK OWNED IN ANY PATH", t.W4_1Bonus),
                         f.Format("+{0}% TOTAL ENERGY PRICE FOR EACH PERK OWNED IN WHITE PATH", t.W4_2Bonus),
                         f.Format("+{0}% TOTAL SINGULARITY CUBES GAINED FOR EACH PERK OWNED IN ANY PATH", t.W4_3Bonus),
                         f.Format("+{0} MAX LEVEL TO ALL INFINITY MULTIPLIERS", t.W4_4Bonus)}}};
        // From here the perk's number and the milestone's part ways: W1 to W3 improve the
        // milestone of their own number, but W5 improves milestone 4, W6 milestone 5 and W7
        // milestone 6. The literal number in the text and the argument of Milestone both have to
        // follow that shift. W5_2 covers Energy Price and Buyers with one value, and the empty
        // string keeps the milestone text in the fourth place.
        case Perk::W5:
            return {
                .Main = f.Format("●+{0}% All Particles output for every Perk in any path\n", t.W5_1Bonus)
                        + f.Format("●+{0}% Energy Price and Buyers for each White Perk owned\n", t.W5_2Bonus)
                        + f.Format("● Improves Data Cube Milestone 4 (Cost/{0} -> Cost/{1})", f.Milestone(4, false),
                                   f.Milestone(4, true)),
                .Bonus = {{f.Format("+{0}% TOTAL ALL PARTICLES OUTPUT FOR EACH PERK OWNED IN ANY PATH", t.W5_1Bonus),
                           f.Format("+{0}% TOTAL ENERGY PRICE & BUYERS FOR EACH PERK OWNED IN WHITE PATH", t.W5_2Bonus),
                           std::string(),
                           f.Format("IMPROVES THE POWER OF DCM 4 (Cost/{0} -> Cost/{1})", f.Milestone(4, false),
                                    f.Milestone(4, true))}}};
        // The lines run in the same order as in W3, but milestone 5 is a percent, so its arrow
        // needs + and % where W3 writes Cost/. W6_2 and W6_3 are flat and only W6_1 grows with the
        // perks owned. For W6_3 the list points the player to the centre node of the tree, and the
        // short line calls the same thing the bonus from acquiring perks.
        case Perk::W6:
            return {
                .Main = f.Format("●+{0}% All Particles output for every Perk in any path\n", t.W6_1Bonus)
                        + f.Format("●+{0}% DC Milestones owned\n", t.W6_2Bonus)
                        + f.Format("●+{0}% Data Cubes from Perks (Center Node in Perk Tree)\n", t.W6_3Bonus)
                        + f.Format("● Improves Data Cube Milestone 5 (+{0}% -> +{1}%)", f.Milestone(5, false),
                                   f.Milestone(5, true)),
                .Bonus = {{f.Format("+{0}% TOTAL ALL PARTICLES OUTPUT FOR EACH PERK OWNED IN ANY PATH", t.W6_1Bonus),
                           f.Format("+{0}% TO THE AMOUNT OF DC MILESTONES OWNED", t.W6_2Bonus),
                           f.Format("+{0}% TOTAL DATA CUBES BONUS FROM ACQUIRING PERKS", t.W6_3Bonus),
                           f.Format("IMPROVES THE POWER OF DCM 5 (+{0}% -> +{1}%)", f.Milestone(5, false),
                                    f.Milestone(5, true))}}};
        // Six is the highest milestone that the filler's lookup is meant for, so the White perks
        // after this one have no arrow. W7_1 and W7_3 both count perks of any path, but one raises
        // particles and the other Singularity Cubes. This perk is also named by InfinityTexts as a
        // condition for the white infinity perk.
        case Perk::W7:
            return {.Main = f.Format("●+{0}% All Particles output for every Perk in any path\n", t.W7_1Bonus)
                            + f.Format("●+{0}% DC Milestones owned\n", t.W7_2Bonus)
                            + f.Format("●+{0}% Singularity Cubes for every Perk in any path\n", t.W7_3Bonus)
                            + f.Format("● Improves Data Cube Milestone 6 (+{0}% -> +{1}%)", f.Milestone(6, false),
                                       f.Milestone(6, true)),
                    .Bonus = {
                        {f.Format("+{0}% TOTAL ALL PARTICLES OUTPUT FOR EACH PERK OWNED IN ANY PATH", t.W7_1Bonus),
                         f.Format("+{0}% TO THE AMOUNT OF DC MILESTONES OWNED", t.W7_2Bonus),
                         f.Format("+{0}% TOTAL SINGULARITY CUBES GAINED FOR EACH PERK OWNED IN ANY PATH", t.W7_3Bonus),
                         f.Format("IMPROVES THE POWER OF DCM 6 (+{0}% -> +{1}%)", f.Milestone(6, false),
                                  f.Milestone(6, true))}}};
        // W8_3 applies to the same Data Cube bonus as W3, W6 and W9, but per perk of any path
        // where those are flat: a value of 2 is meant once for each perk owned, not once in all.
        // The words "for every Perk" and "unique multiplier" mark that difference. With three
        // effects only, an empty string fills the fourth place.
        case Perk::W8:
            return {
                .Main = f.Format("●+{0}% All Particles output for every Perk in any path\n", t.W8_1Bonus)
                        + f.Format("●+{0}% DC Milestones owned\n", t.W8_2Bonus)
                        + f.Format("●+{0}% Data Cubes from Perks, for every Perk in any path (Center Node in Perk "
                                   "Tree). (unique multiplier)",
                                   t.W8_3Bonus),
                .Bonus = {{f.Format("+{0}% TOTAL ALL PARTICLES OUTPUT FOR EACH PERK OWNED IN ANY PATH", t.W8_1Bonus),
                           f.Format("+{0}% TO THE AMOUNT OF DC MILESTONES OWNED", t.W8_2Bonus),
                           f.Format("+{0}% TOTAL DATA CUBES BONUS FROM ACQUIRING PERKS FOR EVERY PERK IN ANY PATH "
                                    "(UNIQUE MULTIPLIER)",
                                    t.W8_3Bonus),
                           std::string()}}};
        // The particle bonus counts White perks alone here, where W2 to W8 count perks of any
        // path, and it is marked as a unique multiplier. With 9 White perks among 60 owned, W9_1
        // is therefore counted 9 times and not 60. The fourth place is empty, as in W8, because
        // there is neither a fourth field nor a milestone arrow.
        case Perk::W9:
            return {
                .Main = f.Format("●+{0}% All Particles output for for each White Perk owned (unique multiplier)\n",
                                 t.W9_1Bonus)
                        + f.Format("●+{0}% DC Milestones owned\n", t.W9_2Bonus)
                        + f.Format("●+{0}% Data Cubes from Perks (Center Node in Perk Tree)", t.W9_3Bonus),
                .Bonus = {
                    {f.Format("+{0}% TOTAL ALL PARTICLES OUTPUT FOR EACH PERK OWNED IN WHITE PATH (UNIQUE MULTIPLIER)",
                              t.W9_1Bonus),
                     f.Format("+{0}% TO THE AMOUNT OF DC MILESTONES OWNED", t.W9_2Bonus),
                     f.Format("+{0}% TOTAL DATA CUBES BONUS FROM ACQUIRING PERKS", t.W9_3Bonus), std::string()}}};
        // The milestone percent comes last and is W10_4, whereas in W1 to W3 and W6 to W9 it is
        // the second field and the second line, so take care when lining these cases up. The other
        // three effects count perks of any path. The short line for Solutions leaves out the City
        // of Tomorrow, which the list names. The white infinity perk's requirement text refers to
        // this perk.
        case Perk::W10:
            return {.Main = f.Format("●+{0}% City of Tomorrow Solutions acquired for every Perk in any path\n",
                                     t.W10_1Bonus)
                            + f.Format("●+{0}% G-Points gained for every Perk in any path\n", t.W10_2Bonus)
                            + f.Format("●+{0}% Emblems acquired in the Tiberius Outpost for every Perk in any path\n",
                                       t.W10_3Bonus)
                            + f.Format("●+{0}% DC Milestones owned", t.W10_4Bonus),
                    .Bonus = {{f.Format("+{0}% SOLUTIONS ACQUIRED FOR EACH PERK OWNED IN ANY PATH", t.W10_1Bonus),
                               f.Format("+{0}% G-POINTS GAINED FOR EACH PERK OWNED IN ANY PATH", t.W10_2Bonus),
                               f.Format("+{0}% EMBLEMS ACQUIRED FOR EACH PERK OWNED IN ANY PATH", t.W10_3Bonus),
                               f.Format("+{0}% TO THE AMOUNT OF DC MILESTONES OWNED", t.W10_4Bonus)}}};
        // G1_1 is a percent and printed as it is; G1_2 compounds and is a fraction, so 0.01 reads
        // 1% and +[1%^Perks]. Over 50 perks such a 1% compounds to about 64%. The companions' gain
        // depends on their level, as the short line says, so no single number is given for it.
        // G1_4 is a number of levels, in words that G3 and G5 share.
        case Perk::G1:
            return {
                .Main =
                    f.Format("●+{0}% Gamma output for each Green Perk owned\n", t.G1_1Bonus)
                    + f.Format("●+{0}% G-Point output for each Perk owned in any path (compounding) +[{1}%^Perks]\n",
                               t.G1_2Bonus * 100, t.G1_2Bonus * 100)
                    + std::string("● All Common Companions become more powerful\n")
                    + f.Format("●+{0} Max G-Point Conversion Multiplier levels", t.G1_4Bonus),
                .Bonus = {
                    {f.Format("+{0}% TOTAL GAMMA OUTPUT FOR EACH PERK OWNED IN GREEN PATH", t.G1_1Bonus),
                     f.Format("+{0}% G-POINTS OUTPUT (COMPOUNDING) FOR EACH PERK OWNED IN ANY PATH", t.G1_2Bonus * 100),
                     std::string(
                         "ALL COMMON COMPANIONS BECOME MORE POWERFUL (SCALES MORE THE HIGHER THE COMPANION LEVEL)"),
                     f.Format("+{0} MAX G-POINT CONVERSION MULTIPLIER LEVELS", t.G1_4Bonus)}}};
        // Free and maximum levels come from two fields, 1a and 1b, and both are meant per perk: 1
        // and 2 with 10 perks owned stand for 10 free levels and a maximum 20 higher. Keep the
        // order of the arguments, since a swap would compile. The companion divider is flat and
        // applies once. There is no fourth effect, so an empty string ends the list of short
        // lines.
        case Perk::G2:
            return {
                .Main =
                    f.Format("●+{0} Free & +{1} Max G-Point Per Conversion levels for each Perk owned in any path\n",
                             t.G2_1aBonus, t.G2_1bBonus)
                    + f.Format("●+{0}% G-Point output for each Perk owned in any path (compounding) +[{1}%^Perks]\n",
                               t.G2_2Bonus * 100, t.G2_2Bonus * 100)
                    + f.Format("●+{0} Common Companion cost divider", t.G2_3Bonus),
                .Bonus = {
                    {f.Format("+{0} FREE GP PER CONVERSION LEVELS & +{1} MAX LEVELS FOR EACH PERK OWNED IN ANY PATH",
                              t.G2_1aBonus, t.G2_1bBonus),
                     f.Format("+{0}% G-POINTS OUTPUT (COMPOUNDING) FOR EACH PERK OWNED IN ANY PATH", t.G2_2Bonus * 100),
                     f.Format("DIVIDES ALL COMMON COMPANION COSTS BY {0}", t.G2_3Bonus), std::string()}}};
        // Field number and line number do not agree here. The third line is the companion text,
        // which has no value, and G3_3 fills the fourth, so reading the field from the line's
        // place would lead to the wrong one. In G1 the same levels text uses field 4. The Gamma
        // divider is printed plainly, where the similar one in G6 goes through Number.
        case Perk::G3:
            return {
                .Main = f.Format("●+{0}% Gamma output for each Green Perk owned\n", t.G3_1Bonus)
                        + f.Format("●+{0} Gamma Cost Divider for each Green Perk owned\n", t.G3_2Bonus)
                        + std::string("● All Uncommon Companions become more powerful\n")
                        + f.Format("●+{0} Max G-Point Conversion Multiplier levels", t.G3_3Bonus),
                .Bonus = {
                    {f.Format("+{0}% TOTAL GAMMA OUTPUT FOR EACH PERK OWNED IN GREEN PATH", t.G3_1Bonus),
                     f.Format("DIVIDES GAMMA COSTS BY {0} FOR EACH PERK OWNED IN GREEN PATH", t.G3_2Bonus),
                     std::string(
                         "ALL UNCOMMON COMPANIONS BECOMES MORE POWERFUL (SCALES MORE THE HIGHER THE COMPANION LEVEL)"),
                     f.Format("+{0} MAX G-POINT CONVERSION MULTIPLIER LEVELS", t.G3_3Bonus)}}};
        // Both brackets are powers, but with different exponents: perks of any path for the
        // G-Points, the Gamma Rank for the spawn rate cost. A divider of 1.05 at rank 20 comes to
        // about 2.65. G4_2 is a fraction and needs the factor 100, while G4_3 is the divider
        // itself and must not get it.
        case Perk::G4:
            return {
                .Main = f.Format("●+{0}% Gamma output for each Green Perk owned\n", t.G4_1Bonus)
                        + f.Format("●+{0}% G-Point ouput for each Perk owned in any path (compounding) +[{1}%^Perks]\n",
                                   t.G4_2Bonus * 100, t.G4_2Bonus * 100)
                        + f.Format("●+{0} Gamma Spawn Rate Cost Divider for every level in Gamma Rank (GR) "
                                   "(compounding) /[{1}^GR]\n",
                                   t.G4_3Bonus, t.G4_3Bonus)
                        + std::string("● Unlock Gamma rewards from the Supply Bot and BB-Bot"),
                .Bonus = {
                    {f.Format("+{0}% TOTAL GAMMA OUTPUT FOR EACH PERK OWNED IN GREEN PATH", t.G4_1Bonus),
                     f.Format("+{0}% G-POINTS OUTPUT (COMPOUNDING) FOR EACH PERK OWNED IN ANY PATH", t.G4_2Bonus * 100),
                     f.Format("DIVIDES GAMMA SPAWN RATE COST BY {0} (COMPOUNDING) FOR EACH LEVEL IN GAMMA RANK",
                              t.G4_3Bonus),
                     std::string("THE SUPPLY BOT AND BB-BOT NOW CAN PROVIDE GAMMA REWARDS")}}};
        // G5_3 is the talent's new strength and not an increase: the old 0.1% is literal, so a
        // value of 0.2 reads 0.1% -> 0.2% and does not mean 0.2 on top. If the talent's own
        // strength changes, the left side has to be corrected here by hand. The volatility divider
        // compounds over the Gamma Rank, like the spawn rate divider in G4.
        case Perk::G5:
            return {
                .Main = f.Format("●+{0}% Gamma output per green perk\n", t.G5_1Bonus)
                        + f.Format("●+{0} Gamma Volatility Cost Divider for every level in Gamma Rank (GR) "
                                   "(compounding) /[{1}^GR]\n",
                                   t.G5_2Bonus, t.G5_2Bonus)
                        + f.Format("●+Improved Talent IC5-1 (0.1% -> {0}%)\n", t.G5_3Bonus)
                        + f.Format("●+{0} Max G-Point Conversion Multiplier levels", t.G5_4Bonus),
                .Bonus = {{f.Format("+{0}% TOTAL GAMMA OUTPUT FOR EACH PERK OWNED IN GREEN PATH", t.G5_1Bonus),
                           f.Format("DIVIDES GAMMA VOLATILITY COST BY {0} (COMPOUNDING) FOR EACH LEVEL IN GAMMA RANK",
                                    t.G5_2Bonus),
                           f.Format("INCREASES THE EFFECT OF TALENT IC5-1 (G-CORP OPTIMIZATION) TO {0}% PER LEVEL",
                                    t.G5_3Bonus),
                           f.Format("+{0} MAX G-POINT CONVERSION MULTIPLIER LEVELS", t.G5_4Bonus)}}};
        // Three effects that grow with the Green perks are plain multiples, and the third alone is
        // a power: with G6_3 at 2 and five Green perks the conversion multiplier's cost is divided
        // by 32. For that reason the list gives this one a bracket. G6_2 goes through Number, the
        // rest through Format. Gamma costs also have a divider in G3, with a field of its own.
        case Perk::G6:
            return {.Main = f.Format("●+{0}% Gamma output for each Green Perk owned\n", t.G6_1Bonus) + std::string("●+")
                            + f.Number(t.G6_2Bonus) + std::string(" Gamma Cost Divider for each Green Perk owned\n")
                            + f.Format("●+{0} G-Point Conversion Multiplier cost divider for each Green Perk owned "
                                       "(compounding) /[{1}^G]\n",
                                       t.G6_3Bonus, t.G6_3Bonus)
                            + f.Format("●+{0}% Ga-Ma Six Corvus Project bonus for each Green Perk owned", t.G6_4Bonus),
                    .Bonus = {
                        {f.Format("+{0}% TOTAL GAMMA OUTPUT FOR EACH PERK OWNED IN GREEN PATH", t.G6_1Bonus),
                         std::string("DIVIDES GAMMA COSTS BY ") + f.Number(t.G6_2Bonus)
                             + std::string(" FOR EACH PERK OWNED IN GREEN PATH"),
                         f.Format("DIVIDES G-POINT CONVERSION MULTIPLIER COST BY {0} (COMPOUNDING) FOR EVERY PERK "
                                  "OWNED IN GREEN PATH",
                                  t.G6_3Bonus),
                         f.Format("+{0}% BONUS TO GA-MA SIX PROJECT FOR EACH PERK OWNED IN GREEN PATH", t.G6_4Bonus)}}};
        // The steps are literal: 10 perks for the first two effects, 75 Gamma Ranks for the third,
        // so 40 perks make four steps. The multiplier levels have separate fields for free and
        // maximum. The interval levels do not: G7_2 fills both placeholders, and letting the two
        // differ would take a second field and a change in both wordings.
        case Perk::G7:
            return {
                .Main = f.Format("●+{0} Free & +{1} Max G-Point Conversion Multiplier levels for every 10 Perks owned "
                                 "in any path\n",
                                 t.G7_1aBonus, t.G7_1bBonus)
                        + f.Format("●+{0} Free & +{1} Max G-Point Conversion interval level for every 10 Perks owned "
                                   "in any path\n",
                                   t.G7_2Bonus, t.G7_2Bonus)
                        + f.Format("●+{0} Max Ga-Ma Six Corvus Project level for every 75 levels in Gamma Rank\n",
                                   t.G7_3Bonus)
                        + std::string("● Unlock Gamma particle gains in the SC Dump"),
                .Bonus = {
                    {f.Format("+{0} FREE G-POINT CONVERSION MULTIPLIER LEVEL & +{1} MAX LEVELS FOR EVERY 10 PERKS "
                              "OWNED IN ANY PATH",
                              t.G7_1aBonus, t.G7_1bBonus),
                     f.Format(
                         "+{0} FREE GP CONVERSION INTERVAL LEVEL & +{1} MAX LEVEL FOR EVERY 10 PERKS OWNED IN ANY PATH",
                         t.G7_2Bonus, t.G7_2Bonus),
                     f.Format("INCREASES THE MAX LEVEL OF CORVUS GA-MA SIX PROJECTS BY {0} FOR EVERY 75 LEVELS IN "
                              "GAMMA RANK",
                              t.G7_3Bonus),
                     std::string("UNLOCK GAMMA PARTICLE IN THE SC DUMP")}}};
        // The Burgundy perks go through the other paths in pairs. Extractions count Purple and
        // Green here, Blue and Yellow in Bu2, Red and Lime in Bu3, always together with Burgundy,
        // and Bu4 to Bu6 use the same pairs in the same order for Helion output. A pair changed in
        // one case breaks that pattern. There is no fourth effect here, hence the empty string.
        case Perk::Bu1:
            return {
                .Main = f.Format("●+{0}% Helion output for each Burgundy Perk owned\n", t.Bu1_1Bonus)
                        + f.Format("●+{0}% Corvus Extractions done for each Burgundy, Purple, and Green Perk owned\n",
                                   t.Bu1_2Bonus)
                        + f.Format("●+{0}% Energy Price each Burgundy Perk owned", t.Bu1_3Bonus),
                .Bonus = {
                    {f.Format("+{0}% TOTAL HELION PARTICLE OUTPUT FOR EACH PERK OWNED IN BURGUNDY PATH", t.Bu1_1Bonus),
                     f.Format("+{0}% TOTAL CORVUS EXTRACTIONS MULTIPLIER FOR EACH PERK OWNED IN BURGUNDY, PURPLE, AND "
                              "GREEN PATHS",
                              t.Bu1_2Bonus),
                     f.Format("+{0}% TOTAL ENERGY PRICE FOR EACH PERK OWNED IN BURGUNDY PATH", t.Bu1_3Bonus),
                     std::string()}}};
        // Energy Price counts Burgundy perks alone, Buyers Burgundy and White ones: with 3
        // Burgundy and 5 White perks owned, Bu2_3 is counted 3 times and Bu2_4 8 times. The first
        // and third short lines are the same as in Bu1, each with its own field, so the strength
        // may differ from perk to perk while the wording stays alike.
        case Perk::Bu2:
            return {
                .Main = f.Format("●+{0}% Helion output for each Burgundy Perk owned\n", t.Bu2_1Bonus)
                        + f.Format("●+{0}% Corvus Extractions done for each Burgundy, Blue, and Yellow Perk owned\n",
                                   t.Bu2_2Bonus)
                        + f.Format("●+{0}% Energy Price each Burgundy Perk owned\n", t.Bu2_3Bonus)
                        + f.Format("●+{0}% Buyers each Burgundy and White Perk owned", t.Bu2_4Bonus),
                .Bonus = {
                    {f.Format("+{0}% TOTAL HELION PARTICLE OUTPUT FOR EACH PERK OWNED IN BURGUNDY PATH", t.Bu2_1Bonus),
                     f.Format("+{0}% TOTAL CORVUS EXTRACTIONS MULTIPLIER FOR EACH PERK OWNED IN BURGUNDY, BLUE, AND "
                              "YELLOW PATHS",
                              t.Bu2_2Bonus),
                     f.Format("+{0}% TOTAL ENERGY PRICE FOR EACH PERK OWNED IN BURGUNDY PATH", t.Bu2_3Bonus),
                     f.Format("+{0}% TOTAL BUYERS FOR EACH PERK OWNED IN BURGUNDY AND WHITE PATHS", t.Bu2_4Bonus)}}};
        // The Energy Price effect of Bu1 and Bu2 is missing here, and its third place is held by
        // an empty string, so that Buyers stays in the fourth line as in Bu2. The field keeps the
        // number 4 for the same reason. In the list the Buyers bullet follows straight after the
        // extractions, because Main has no fixed places.
        case Perk::Bu3:
            return {
                .Main = f.Format("●+{0}% Helion output for each Burgundy Perk owned\n", t.Bu3_1Bonus)
                        + f.Format("●+{0}% Corvus Extractions done for each Burgundy, Red, and Lime Perk owned\n",
                                   t.Bu3_2Bonus)
                        + f.Format("●+{0}% Buyers each Burgundy and White Perk owned", t.Bu3_4Bonus),
                .Bonus = {
                    {f.Format("+{0}% TOTAL HELION PARTICLE OUTPUT FOR EACH PERK OWNED IN BURGUNDY PATH", t.Bu3_1Bonus),
                     f.Format("+{0}% TOTAL CORVUS EXTRACTIONS MULTIPLIER FOR EACH PERK OWNED IN BURGUNDY, RED, AND "
                              "LIME PATHS",
                              t.Bu3_2Bonus),
                     std::string(),
                     f.Format("+{0}% TOTAL BUYERS FOR EACH PERK OWNED IN BURGUNDY AND WHITE PATHS", t.Bu3_4Bonus)}}};
        // Bu4_2 counts Corvus Radar levels and not perks, and it raises the bonus that extractions
        // give to two projects, not the projects as a whole. Bu5 does this for Wasta and
        // Shiva-Ten, Bu6 for Alpha-Prime and Son-Egetuar. Bu4_4 is a fraction like R6_3, so 0.25
        // reads 25%, and it stays positive because the words or the minus sign say that the
        // interval shrinks.
        case Perk::Bu4:
            return {
                .Main =
                    f.Format("●+{0}% Helion output for each Burgundy, Purple, and Green Perk owned\n", t.Bu4_1Bonus)
                    + f.Format(
                        "●+{0}% Ga-Ma Six and Terra Project Extraction bonuses for each Corvus Radar level purchased\n",
                        t.Bu4_2Bonus)
                    + f.Format("●+{0} Max levels to all Corvus Projects\n", t.Bu4_3Bonus)
                    + f.Format("●+Reduces Corvus Project Automation intervals by {0}%\n", t.Bu4_4Bonus * 100),
                .Bonus = {
                    {f.Format("+{0}% TOTAL HELION OUTPUT FOR EACH PERK OWNED IN BURGUNDY, PURPLE, AND GREEN PATHS",
                              t.Bu4_1Bonus),
                     f.Format("+{0}% TO THE BONUS THAT EXTRACTIONS PROVIDE TO GA-MA SIX AND TERRA PROJECTS FOR EACH "
                              "CORVUS RADAR LEVEL",
                              t.Bu4_2Bonus),
                     f.Format("+{0} MAX LEVELS TO ALL CORVUS PROJECTS", t.Bu4_3Bonus),
                     f.Format("-{0}% TO CORVUS PROJECT AUTOMATION INTERVAL TIMES", t.Bu4_4Bonus * 100)}}};
        // Only two effects have values; the reward unlock and the two buys per interval are
        // literal, and in the list they share one string. The 2 is therefore typed twice, once in
        // each wording, and will not follow any tuning. It concerns the same automation whose
        // interval Bu4 shortens, so by the texts the two perks speed it up in different ways.
        case Perk::Bu5:
            return {
                .Main =
                    f.Format("●+{0}% Helion output for each Burgundy, Blue, and Yellow Perk owned\n", t.Bu5_1Bonus)
                    + f.Format(
                        "●+{0}% Wasta and Shiva-Ten Project Extraction bonuses for each Corvus Radar level purchased\n",
                        t.Bu5_2Bonus)
                    + std::string("● Unlock Helion rewards from Supply Bot and BBBot\n● Corvus Project Automation "
                                  "attempts to make 2 buys per interval"),
                .Bonus = {{f.Format("+{0}% TOTAL HELION OUTPUT FOR EACH PERK OWNED IN BURGUNDY, BLUE, AND YELLOW PATHS",
                                    t.Bu5_1Bonus),
                           f.Format("+{0}% TO THE BONUS THAT EXTRACTIONS PROVIDE TO WASTA AND SHIVA-TEN PROJECTS FOR "
                                    "EACH CORVUS RADAR LEVEL",
                                    t.Bu5_2Bonus),
                           std::string("THE SUPPLY BOT AND BB-BOT NOW CAN PROVIDE HELION REWARDS"),
                           std::string("CORVUS PROJECT AUTOMATION ATTEMPTS TO MAKE 2 BUYS PER INTERVAL")}}};
        // Bu6_4 is the share kept per Burgundy perk, and the 40% maximum is literal in both
        // wordings. With a value of 10, four Burgundy perks reach it and a fifth adds nothing. The
        // function prints only the value per perk and does no limiting of its own. The Helion
        // divider beside it is a plain multiple, so it has no bracket with a power.
        case Perk::Bu6:
            return {
                .Main = f.Format("●+{0}% Helion output for each Burgundy, Red, and Lime Perk owned\n", t.Bu6_1Bonus)
                        + f.Format("●+{0}% Alpha-Prime and Son-Egetuar Project Extraction bonuses for each Corvus "
                                   "Radar level purchased\n",
                                   t.Bu6_2Bonus)
                        + f.Format("●+{0} Helion cost divider for each Burgundy Perk owned\n", t.Bu6_3Bonus)
                        + f.Format("●+{0}% of Corvus Project levels are retained between Simulations for each Burgundy "
                                   "Perk owned (max 40%)",
                                   t.Bu6_4Bonus),
                .Bonus = {{f.Format("+{0}% TOTAL HELION OUTPUT FOR EACH PERK OWNED IN BURGUNDY, RED, AND LIME PATHS",
                                    t.Bu6_1Bonus),
                           f.Format("+{0}% TO THE BONUS THAT EXTRACTIONS PROVIDE TO ALPHA-PRIME AND SON-EGETUAR "
                                    "PROJECTS FOR EACH CORVUS RADAR LEVEL",
                                    t.Bu6_2Bonus),
                           f.Format("DIVIDES HELION COSTS BY {0} FOR EACH PERK OWNED IN BURGUNDY PATH", t.Bu6_3Bonus),
                           f.Format("RETAIN {0}% OF CORVUS PROJECT LEVELS BETWEEN SIMULATIONS FOR EACH PERK OWNED IN "
                                    "BURGUNDY PATH (40% MAX)",
                                    t.Bu6_4Bonus)}}};
        // Both dividers count Burgundy perks, but the first adds up and the second multiplies.
        // With 2 for the Radar and three Burgundy perks its cost is divided by 2 x 2 x 2, which is
        // 8. The list shows that with the bracket, the short line only with "compounding" at its
        // end, so that word must not be lost. The last two bullets carry no values.
        case Perk::Bu7:
            return {
                .Main =
                    f.Format("●+{0} Corvus Extraction cost divider for each Burgundy Perk owned\n", t.Bu7_1Bonus)
                    + f.Format(
                        "●+/{0} Corvus Radar cost reduction (compounding) for each Burgundy Perk owned /[{1}^Bu]\n",
                        t.Bu7_2Bonus, t.Bu7_2Bonus)
                    + std::string("● The Corvus Initiative now also grants additional Data Cubes (DC), based on total "
                                  "Extractions and Radar/Beacon bonus\n● Unlock Helion particle gains in the SC Dump"),
                .Bonus = {
                    {f.Format("DIVIDES CORVUS EXTRACTION COSTS BY {0} FOR EACH PERK OWNED IN BURGUNDY PATH",
                              t.Bu7_1Bonus),
                     f.Format("DIVIDES CORVUS RADAR COSTS BY {0} FOR EACH PERK OWNED IN BURGUNDY PATH (COMPOUNDING)",
                              t.Bu7_2Bonus),
                     std::string("THE CORVUS INITIATIVE NOW ALSO GIVES A BONUS TO DATA CUBES GAINED"),
                     std::string("UNLOCK HELION PARTICLE IN THE SC DUMP")}}};
        // Only the Ixion output grows with the Teal perks; the emblems, the milestones and the
        // free level are flat, which their texts show by having no "for each". The 11 is the name
        // of a milestone and not an amount, so it is literal, while T1_4 is the number of free
        // levels. Emblem Milestones are a different thing from the DC Milestones of the White
        // path.
        case Perk::T1:
            return {.Main = f.Format("●+{0}% Ixion output for each Teal Perk owned\n", t.T1_1Bonus)
                            + f.Format("●+{0}% Tiberius Emblems\n", t.T1_2Bonus)
                            + f.Format("●+{0}% Emblem Milestones (EMs) owned\n", t.T1_3Bonus)
                            + f.Format("●+{0} free Emblem Milestone 11 level", t.T1_4Bonus),
                    .Bonus = {{f.Format("+{0}% TOTAL IXION OUTPUT FOR EACH PERK OWNED IN TEAL PATH", t.T1_1Bonus),
                               f.Format("+{0}% TIBERIUS EMBLEMS", t.T1_2Bonus),
                               f.Format("+{0}% EMBLEM MILESTONES OWNED", t.T1_3Bonus),
                               f.Format("+{0} FREE LEVEL OF EMBLEM MILESTONE 11", t.T1_4Bonus)}}};
        // Every effect counts Teal perks, and the last one has a limit: with T2_4 at 5, four Teal
        // perks reach the 20% that the text names. That limit is typed into both wordings, and the
        // value shown is always the one per perk, never the total. The short line spells out what
        // the list calls Emblem Retainability, namely that bought emblems outlast a Simulation
        // reset.
        case Perk::T2:
            return {.Main = f.Format("●+{0}% Ixion output for each Teal Perk owned\n", t.T2_1Bonus)
                            + f.Format("●+{0}% Tiberius Emblems acquired for each Teal Perk owned\n", t.T2_2Bonus)
                            + f.Format("●+{0}% Emblem Milestones (EMs) owned for each Teal Perk owned\n", t.T2_3Bonus)
                            + f.Format("●+{0}% Emblem Retainability for each Teal Perk owned (max 20%)", t.T2_4Bonus),
                    .Bonus = {{f.Format("+{0}% TOTAL IXION OUTPUT FOR EACH PERK OWNED IN TEAL PATH", t.T2_1Bonus),
                               f.Format("+{0}% TIBERIUS EMBLEMS FOR EACH PERK OWNED IN TEAL PATH", t.T2_2Bonus),
                               f.Format("+{0}% EMBLEM MILESTONES OWNED FOR EACH PERK OWNED IN TEAL PATH", t.T2_3Bonus),
                               f.Format("+{0}% OF BOUGHT EMBLEMS ARE RETAINED WHEN PERFORMING A SIMULATION RESET FOR "
                                        "EACH PERK OWNED IN TEAL PATH (20% MAX)",
                                        t.T2_4Bonus)}}};
        // The range 1 through 10 is literal in both wordings. It stops short of milestone 11, the
        // one of which T1 gives a free level, so the two texts do not overlap. The first three
        // effects are percents per Teal perk and printed plainly; the last is a rule that either
        // holds or not, so it has no value and no count.
        case Perk::T3:
            return {
                .Main = f.Format("●+{0}% Ixion output for each Teal Perk owned\n", t.T3_1Bonus)
                        + f.Format("●+{0}% Tiberius Emblems acquired for each Teal Perk owned\n", t.T3_2Bonus)
                        + f.Format("●+{0}% Tasks Completed bonus for each Teal Perk owned\n", t.T3_3Bonus)
                        + std::string("● Tiberius Emblem Milestones 1 through 10 persist through Simulation Resets"),
                .Bonus = {
                    {f.Format("+{0}% TOTAL IXION OUTPUT FOR EACH PERK OWNED IN TEAL PATH", t.T3_1Bonus),
                     f.Format("+{0}% TIBERIUS EMBLEMS FOR EACH PERK OWNED IN TEAL PATH", t.T3_2Bonus),
                     f.Format("+{0}% TASKS COMPLETED BONUS FOR EACH PERK OWNED IN TEAL PATH", t.T3_3Bonus),
                     std::string("TIBERIUS EMBLEM MILESTONES 1 THROUGH 10 ARE RETAINED THROUGH SIMULATION RESETS")}}};
        // Emblem Milestones are raised per perk of any path here, whereas T2 raises them per Teal
        // perk and T1 by a flat percent. With 6 Teal perks among 50 owned, T4_3 is counted 50
        // times and its neighbours 6 times. The emblem cost divider alone goes through Number,
        // which is why it is joined on with + instead of filling a placeholder.
        case Perk::T4:
            return {.Main = f.Format("●+{0}% Ixion output for each Teal Perk owned\n", t.T4_1Bonus)
                            + f.Format("●+{0}% Tiberius Emblems acquired for each Teal Perk owned\n", t.T4_2Bonus)
                            + f.Format("●+{0}% Emblem Milestones (EMs) owned for every Perk in any path\n", t.T4_3Bonus)
                            + std::string("●+") + f.Number(t.T4_4Bonus)
                            + std::string(" Tiberius Emblem cost Divider for each Teal Perk owned"),
                    .Bonus = {{f.Format("+{0}% TOTAL IXION OUTPUT FOR EACH PERK OWNED IN TEAL PATH", t.T4_1Bonus),
                               f.Format("+{0}% TIBERIUS EMBLEMS FOR EACH PERK OWNED IN TEAL PATH", t.T4_2Bonus),
                               f.Format("+{0}% EMBLEM MILESTONES OWNED FOR EACH PERK OWNED IN ANY PATH", t.T4_3Bonus),
                               std::string("DIVIDES TIBERIUS EMBLEM COSTS BY ") + f.Number(t.T4_4Bonus)
                                   + std::string(" FOR EACH PERK OWNED IN TEAL PATH")}}};
        // The unlock stands first, so the tuned fields start at 2. T5_2 counts perks of any path
        // and is a unique multiplier; T6 has a similar line that counts Teal perks only. The
        // Concentration divider compounds: 1.5 with four Teal perks comes to about 5.1. T5_3 is
        // passed twice in the list and once in the short line, which has no bracket.
        case Perk::T5:
            return {
                .Main = std::string("● Unlock Tiberius Epsilon Emblems\n")
                        + f.Format("●+{0}% Tiberius Emblems acquired  for every Perk in any path (unique multiplier)\n",
                                   t.T5_2Bonus)
                        + f.Format(
                            "●+{0} Ixion Concentration Cost divider for each Teal Perk owned (compounding) /[{1}^T]\n",
                            t.T5_3Bonus, t.T5_3Bonus)
                        + f.Format("●+{0}% SC Bonus for each Teal Perk owned", t.T5_4Bonus),
                .Bonus = {
                    {std::string("UNLOCK TIBERIUS EPSILON EMBLEMS"),
                     f.Format("+{0}% TIBERIUS EMBLEMS ACQUIRED FOR EVERY PERK IN ANY PATH (UNIQUE MULTIPLIER)",
                              t.T5_2Bonus),
                     f.Format("DIVIDES IXION CONCENTRATION COST BY {0} (COMPOUNDING) FOR EACH PERK OWNED IN TEAL PATH",
                              t.T5_3Bonus),
                     f.Format("+{0}% SC GAINED FOR EACH PERK OWNED IN TEAL PATH", t.T5_4Bonus)}}};
        // The case is built like T5, with Fenix Emblems for Epsilon Emblems and the Lifetime cost
        // for the Concentration cost, so a structural change to one usually suits the other. The
        // lists of O1, O3, O5 and O6 tell the player that Fenix Emblems are unlocked with T6; if
        // the unlock moves to another perk, those four notes have to move with it.
        case Perk::T6:
            return {
                .Main =
                    std::string("● Unlock Tiberius Fenix Emblems\n")
                    + f.Format("●+{0}% Tiberius Emblems acquired for each Teal Perk owned\n", t.T6_2Bonus)
                    + f.Format("●+{0} Ixion Lifetime cost divider for each Teal Perk owned (compounding) /[{1}^T]\n",
                               t.T6_3Bonus, t.T6_3Bonus)
                    + f.Format("●+{0}% SC Bonus for each Teal Perk owned", t.T6_4Bonus),
                .Bonus = {{std::string("UNLOCK TIBERIUS FENIX EMBLEMS"),
                           f.Format("+{0}% TIBERIUS EMBLEMS FOR EACH PERK OWNED IN TEAL PATH", t.T6_2Bonus),
                           f.Format("DIVIDES IXION LIFETIME COST BY {0} (COMPOUNDING) FOR EACH PERK OWNED IN TEAL PATH",
                                    t.T6_3Bonus),
                           f.Format("+{0}% SC GAINED FOR EACH PERK OWNED IN TEAL PATH", t.T6_4Bonus)}}};
        // T7_2 and T7_3 are percents already and are printed as they stand, so 5 reads 5%. Y6
        // raises the same two currencies from fractions and multiplies by 100, so its lines cannot
        // be reused here without dropping that factor. The milestone percent is flat, as in T1,
        // while the two cube bonuses count Teal perks.
        case Perk::T7:
            return {.Main = f.Format("●+{0}% Emblem Milestones (EMs) owned\n", t.T7_1Bonus)
                            + f.Format("●+{0}% Data Cube (DC) Bonus for each Teal Perk owned\n", t.T7_2Bonus)
                            + f.Format("●+{0}% Singularity Cube (SC) Bonus for each Teal Perk owned\n", t.T7_3Bonus)
                            + std::string("● Unlock Ixion particle gains in the SC Dump"),
                    .Bonus = {{f.Format("+{0}% EMBLEM MILESTONES OWNED", t.T7_1Bonus),
                               f.Format("+{0}% DC GAINED FOR EACH PERK OWNED IN TEAL PATH", t.T7_2Bonus),
                               f.Format("+{0}% SC GAINED FOR EACH PERK OWNED IN TEAL PATH", t.T7_3Bonus),
                               std::string("UNLOCK IXION PARTICLE IN THE SC DUMP")}}};
        // Infinity perks and attachments are values of the same enum but have no case above;
        // PerkTooltipText deals with them before it would call this function, and a direct call
        // gets four empty fields. A default also keeps the compiler from warning about an
        // enumerator without a case, so a new coloured perk that is forgotten here would show a
        // title and a requirement but no effects.
        default: return PerkTexts{};
    }
}

}  // namespace orvak
