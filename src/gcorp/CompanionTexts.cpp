/*
 * Supplies the fixed wording and picture names that go with companion cards: a table of lore, a
 * portrait name built from the card number, and a short noun for what a bonus total acts on. The
 * three functions share no changing state and depend on no order of calls, so each result follows
 * from its argument alone. Two of them are keyed by card number, counted from 1, and the third by
 * CompanionTotal. Companions::Start reads the lore once per card and writes it into the info
 * panels, so the text isn't looked up again when a panel is opened or closed.
 */
#include <fmt/format.h>

#include "gcorp/CompanionWidgets.h"

// What the cards say of their companions, in the station's own light voice.

namespace orvak {
namespace {

// The position in this table is the card's number less one, and nothing else ties a text to its
// card, so a new entry must go where its number falls. Inserting or swapping entries moves lore
// onto other cards: entry 35 is the Juno text, and Companions::WriteBonusTexts also singles out
// card 35. Neighbouring literals join into one text, so the comma alone ends an entry; losing one
// merges two cards and shifts all that follow. Too many entries fail to compile, but too few still
// compile and leave the last cards without text.
constexpr std::string_view Lore[CompanionCount] = {
    "Blurgablurg is not the brightest star in the cluster.\n\nBut nobody works harder, and nobody has ever seen "
    "him take a break. Ceti has never had it so good.",
    "Glimmo once visited Terra on a school trip and came back the star of a popular film.\n\nThese days he runs "
    "the machinery of his home world, Tee-Nee-See, and signs autographs on his lunch break.",
    "Maintainerbot does one thing: maintenance.\n\nIt does not build, it does not design, it does not chat. It "
    "maintains, very efficiently, and the market's prices come down with the upkeep.",
    "Diplomat Pigmorp arranges trade delegations for the Yondulans.\n\nEvery delegation somehow ends with cheaper "
    "Epsilon Particles. Nobody asks how. Pigmorp prefers it that way.",
    "Aic Aic Baibee comes from the frozen world of Shiva-Ten.\n\nShe is the reigning champion of its ice-bathing "
    "competitions, and says Beta flows better in the cold.",
    "Hulkenovich grew up on a strict diet of Gamma-Veggies.\n\nThe result is a very big brain, which he uses to "
    "make Gamma cheaper. The veggies are not for sale.",
    "Lab Leader Lorena loves her job.\n\nShe keeps the laboratory cheerful and brings snacks every Tuesday. Morale "
    "has never been higher, especially on Tuesdays.",
    "The dunes of Wasta go on forever, and so does Elder Archeus.\n\nThe Wastarians know every trinket the fallen "
    "civilisations left in the sand, and Archeus knows where they buried them.",
    "Nobody knows how Chad's face ended up on an intergalactic Companion Card.\n\nChad doesn't know either. He "
    "sells Energy now, and he is surprisingly good at it.",
    "Particle-Boy is a robo-kid whose making nobody can explain.\n\nSome say The O.M.N.I. had a hand in it. His "
    "tip of the day: upgrade everything, always.",
    "Jak belongs to a three-eyed race on Son-Egetuar, whose artifacts make everything better.\n\nHis sister runs "
    "errands to the Artifact Market of the Egetuarium, and always comes back with more.",
    "The Construction Masters of Alpha Prime pioneered the Fenix Generators.\n\nNixor Bitus also laid the first "
    "Fenix Foundations, and likes to remind everyone of it.",
    "Infuser Jecta-Nine is a rugged man with a needle.\n\nHe will not leave until you take the infusion. You might "
    "as well take it: the DNA goes further with him around.",
    "Emperor Epsilon rules the Yondulan Empire.\n\nHe seeks peace on a universal scale, and in the meantime a great "
    "deal of Epsilon, a few Solutions and the odd Data Cube.",
    "Poseido-San's species lives submerged in the oceans of Son-Egetuar.\n\nThey live in harmony with the "
    "Egetuarians, who sell them artifacts at a very friendly price.",
    "This Exploration & Acquisition Unit was built on Cetirion.\n\nIt goes out, and it brings home everything of "
    "value. Everything. Please lock the cupboards.",
    "Beta-Man is the proud lab assistant of Doctor Beta.\n\nHe searches the laboratories of the Shiva Empire for "
    "cost reductions, and finds them in the strangest drawers.",
    "Doctor Gama pioneered Gamma Research.\n\nWithout her, the Gamma Corporation would not exist, and she has the "
    "letterhead to prove it.",
    "Los Costabot costs a lot.\n\nBut it makes everything else cost less, so the accountants have agreed to stop "
    "crying.",
    "Overtron is a solution-oriented AI of the Burna-Quadrant.\n\nIts planet is nearly dead, but its processing "
    "power is massive, and every problem it meets becomes a Solution.",
    "Project Sentinel built the Keeper Unit to govern the fragile eco-system of planet Wasta.\n\nIt keeps Ceti and "
    "Delta in balance, and their prices with them.",
    "E.D.E.N. was once a living organism, and is now a Mech.\n\nIt runs the scientific community of Yondulan, and "
    "has opinions about Gamma, Helion and your laboratory equipment.",
    "The Sentinel is a mysterious robot of the desert.\n\nIt protects all life, and it haggles: buyers, outposts "
    "and infusions all come cheaper when it is watching.",
    "Doctor Beta is the most brilliant scientist of the Shiva Sector.\n\nShe found out how to turn Beta Particles "
    "into Goo, and the laboratory has never been the same.",
    "T.U.A.R.I. is an ancient peace-keeping initiative of almost divine status.\n\nIt leads the Egetuar Empire, and "
    "its blessing falls on Ceti, Delta and every artifact the Empire makes.",
    "G.A.I.A. lives in a floating temple.\n\nShe documents the life of the cosmos, from trinkets and outposts to "
    "institutes and Ixion, in very small handwriting.",
    "The O.M.N.I. is a sentient little robot, as curious as a child.\n\nIts power is beyond comprehension. It "
    "mostly uses it to make everything a bit better, everywhere.",
    "The E.X.O.D.U.S. was built for raw power and infinite progression.\n\nAlpha, Fenix, the price of Energy and "
    "the buyers at the market: it pushes all of them, all the time.",
    "Artificer Sabrith experiments in a secret location on the frozen planet Tyrus-Mora.\n\nThe experiments are "
    "secret. The Emblems she mass-produces there are not.",
    "Mr. Purple Vortex is the political figurehead of Terra's connection to Yondulan.\n\nHe shakes hands, cuts "
    "ribbons, and somehow the City of Tomorrow grows.",
    "Zarandra has been immortalised in a robotic body.\n\nShe dreams of eternity, and in the meantime speeds up "
    "research and hires the odd scientist.",
    "Tovin was sent out to break the simulation.\n\nHe found that the tasks performed in it persist, and upgrade "
    "the fleet. He has been very busy ever since.",
    "The Vessel is a ten-foot entity that absorbs every weapon used against it.\n\nIts only known connection is to "
    "Quendal. Nobody has asked Quendal about it. Nobody wants to.",
    "Cash King Beef counts his money twice a day, and twice more at night.\n\nHe has taught the market to pay more "
    "for Energy, and the buyers to queue for it.",
    "Lord Vexar rules a small, very gloomy moon, and takes it very seriously.\n\nHe offered the station his Juno "
    "and a choice: join him, or join him. We joined him.",
    "Ambassador Spunjz soaks up everything: news, gossip, spilled coffee.\n\nHe squeezes it all back out as Data "
    "Cubes, which is diplomatic of him.",
    "Giggles laughs at everything.\n\nThe particles find it infectious, and all of them come a little quicker for "
    "it. Nobody knows what the joke is.",
    "Frosty came in from the cold and never warmed up.\n\nHe keeps the Beta cool and the staff calm, and he melts "
    "only for the morale bonus.",
    "Sierra Singularity has been through more Singularity Events than anyone.\n\nShe remembers every one of them, "
    "and brings back a few more Singularity Cubes each time.",
    "Monsieur Thumb is a very small gentleman with a very green thumb.\n\nHe grows Gamma in window boxes, prunes its "
    "prices, and pays you in G-Points for the privilege.",
    "Cranium Craig has the biggest head in the sector.\n\nIt is full of research. There is no room left for "
    "anything else, including his hat.",
    "Gomi Shushu tidies up after everyone.\n\nWhat others throw away she turns back into Beta, Epsilon and Fenix. "
    "Nothing is wasted on her watch.",
    "Lila paints the stars she passes.\n\nHelion and Ixion glow a little brighter for it, and the paintings are not "
    "bad either.",
    "Stotch is the finest negotiator in the outer rim.\n\nScientists, Solutions, Emblems and radars: he gets them "
    "all for less, and never says how.",
    "Horus watches the sky with one eye and the ledger with the other.\n\nCeti rises, trinkets pile up, and the "
    "rebirthologists work overtime.",
    "Cerise grows particles like cherries: slowly, and then all at once.\n\nDelta and Juno ripen under her care.",
    "Snek is a snake. Snek is also the strongest companion anyone has ever enlisted.\n\nEnergy, buyers, Alpha, "
    "Data Cubes, Ouroboros shares: Snek makes all of it better. Snek is very proud.",
};

}  // namespace

// The view points into string literals, which last as long as the program, so a caller may keep it
// without copying. The card must lie between 1 and CompanionCount, as it does in the loop of
// Companions::SetAllInitialTexts; the number is used as given, with no range check.
std::string_view CompanionLore(int card) {
    // Cards count from 1 and the array from 0: card 1 reads Lore[0], card 7 reads Lore[6], and
    // card CompanionCount reads the last element. Card 0 would read in front of the array.
    return Lore[card - 1];
}

// Builds a new string on each call, unlike the other two functions, so the caller owns the result;
// a string_view made from the temporary would dangle once the statement ends.
std::string CompanionPortrait(int card) {
    // The number is padded with a zero to at least two digits: card 7 gives "companion-07" and
    // card 35 gives "companion-35". The width is a minimum, so a three-digit card would keep all
    // its digits. Picture names have to follow the same padding to be found.
    return fmt::format("companion-{:02}", card);
}

// Gives only the noun, not the direction or size of the effect: an output and its cost divider can
// return the same word, so a caller that must tell them apart needs the total itself. As with the
// lore, the view refers to literals and stays valid for the whole run.
std::string_view CompanionTarget(CompanionTotal total) {
    // There is no default label, so compilers that check switches over enums can warn when a new
    // CompanionTotal has no word here. Adding a default would silence that. The using declaration
    // inside the braces lets the cases use bare names without spilling them into the rest of the
    // namespace.
    switch (total) {
        using enum CompanionTotal;
        // The ten particle outputs run from Alpha to Juno, the same set and order as the Outputs
        // table that Companions::TotalOutput reads.
        case AlphaOutput: return "Alpha";
        case BetaOutput: return "Beta";
        case CetiOutput: return "Ceti";
        case DeltaOutput: return "Delta";
        case EpsilonOutput: return "Epsilon";
        case FenixOutput: return "Fenix";
        case GammaOutput: return "Gamma";
        case HelionOutput: return "Helion";
        case IxionOutput: return "Ixion";
        case JunoOutput: return "Juno";
        // Only Beta to Helion have a cost divider. Companions::TotalCostDivider returns 1 for
        // Alpha, Ixion and Juno, so there is no total to name for them.
        case BetaCostDivider: return "Beta";
        case CetiCostDivider: return "Ceti";
        case DeltaCostDivider: return "Delta";
        case EpsilonCostDivider: return "Epsilon";
        case FenixCostDivider: return "Fenix";
        case GammaCostDivider: return "Gamma";
        case HelionCostDivider: return "Helion";
        // A total of its own, not the sum or product of the ten above: Companions::TotalOutput
        // doesn't include it, and formulas get it through TotalAllParticlesOutput.
        case AllParticlesOutput: return "all particles";
        case EnergyPrice: return "Energy price";
        case EPCostDivider: return "Energy price";
        case BuyersAmount: return "buyers";
        case BuyersCostDivider: return "buyers";
        // Stacked labels share the return below them, so the bonus and the cost divider of one
        // thing can't drift apart in wording. A total that needs its own word has to be taken out
        // of its stack and given its own return.
        case EquipmentBonus:
        case EquipmentCostDivider: return "equipment";
        case MoraleBonus:
        case MoraleCostDivider: return "morale";
        case TrinketsBonus:
        case TrinketsCostDivider: return "trinkets";
        case OutpostBonus:
        case OutpostCostDivider: return "outposts";
        case DNAInfusionBonus:
        case DNAInfuseCostDivider: return "DNA infusion";
        case InstitutesBonus:
        case FoundCostDivider: return "foundations";
        case ArtifactsBonus:
        case ArtifactsCostDivider: return "artifacts";
        case SolutionsBonus:
        case SolutionsCostDivider: return "Solutions";
        case CoTOutputBonus: return "City output";
        case RPBonus: return "research";
        case ScientistsBonus:
        case ScientistsCostDivider: return "scientists";
        case ArchBotsBonus: return "arch-bots";
        case RebirthologistsBonus: return "rebirthologists";
        case DCBonus: return "Data Cubes";
        // One letter apart from DCBonus but a different total: that one concerns the cubes
        // themselves, this one the count of milestones.
        case DCPBonus: return "milestones";
        case InfinityUpgrBonus: return "infinity upgrades";
        case SCBonus: return "Singularity Cubes";
        case GPGainedBonus: return "G-Points";
        case ExtractionsDoneBonus: return "extractions";
        case RadarCostDivider: return "radar";
        // Three separate totals end in this one word. Each still has its own product in
        // Companions; only the wording is shared.
        case EmblemsBonus:
        case EmblemsOutputBonus:
        case EmblemsCostDivider: return "Emblems";
        case SharesCostDivider: return "shares";
        case TasksDoneBonus: return "tasks";
    }
    // Reached only when no case matches, such as a number cast to CompanionTotal that has no
    // enumerator. It also gives every path through the function a return value, since an enum may
    // hold values outside its named ones.
    return "";
}

}  // namespace orvak
