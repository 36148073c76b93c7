// The Singularity FAQ's words. The top half of page k says entry k; the bottom half says entry 6 + k.

#include "kit/Basics.h"
#include "records/SnekFAQ.h"

namespace orvak {
namespace {

// The pictures that the descriptions show inline, each in the colour it has elsewhere.
const std::string PrismFull = InlineIcon({theme::Accent, "details"});
// PrismEmpty goes beside the words that a respec does not charge the prism, while PrismFull marks
// the charge that a reset pays. Swapping the two would turn the meaning of those entries around.
const std::string PrismEmpty = InlineIcon({theme::QuietText, "change_history"});
const std::string Chip = InlineIcon({theme::Notice, "memory"});
const std::string PerkAll = InlineIcon({theme::Text, "hexagon"});
const std::string PerkRed = InlineIcon({theme::Danger, "hexagon"});
// Blue, yellow, lime and purple are borrowed from the particles at indexes 1, 2, 6 and 4, so a
// branch keeps the colour of its particle when the theme changes. Reordering the theme's particles
// would recolour these icons without any error.
const std::string PerkBlue = InlineIcon({theme::Particles[1].Accent, "hexagon"});
const std::string PerkYellow = InlineIcon({theme::Particles[2].Accent, "hexagon"});
const std::string PerkLime = InlineIcon({theme::Particles[6].Accent, "hexagon"});
const std::string PerkPurple = InlineIcon({theme::Particles[4].Accent, "hexagon"});
// The whole motif is passed here, colour and icon together, where the perks take only the colour
// and share one hexagon.
const std::string Alpha = InlineIcon(theme::Particles[0]);
const std::string SCCube = InlineIcon(theme::SingularityCubes);
const std::string DCCube = InlineIcon(theme::DataCubes);
// The dump and the milestones take the accent of the Singularity Cubes they are paid with, and
// only the icon tells them apart.
const std::string SCDump = InlineIcon({theme::SingularityCubes.Accent, "delete_sweep"});
const std::string SCMilestone = InlineIcon({theme::SingularityCubes.Accent, "flag"});

}  // namespace

// Titles and descriptions are matched by index, twelve of each, so an entry must be added, moved
// or removed in both lists. Page 5 shows entry 5, the vault, above entry 11, the milestones.
// Entries 9 and 10 are empty because pages 3 and 4 have no second text, but they must keep their
// places or the milestones would move to an earlier page. The icon strings above are built when
// the program starts, so a TextResources may only be made after that. Neighbouring literals join
// before any plus is applied, which is why each plus has an icon string on at least one side.
TextResources::TextResources()
    : SingularityFAQ_TitleTexts{"Singularity Perks",
                                "Recommended Perks",
                                "Singularity Items",
                                "Active Bonuses",
                                "Singularity Cube Bonus",
                                "Vortex Vault",
                                "Perk Respecs",
                                "Perk Details",
                                "Singularity Items",
                                "",
                                "",
                                "SC Milestones <color=#ddeeff>(NEW)</color>"},
      SingularityFAQ_DescTexts{
          "Perks are bought with prism charge " + PrismFull + ", which each Singularity Reset pays. They are the "
              "<b>main meta progression</b>: the number of them you own is your <b>SE#</b>. The tree branches by "
              "colour, each colour one group of bonuses; the first three are " + PerkRed + " <b>Red</b>, " + PerkBlue
              + " <b>Blue</b> and " + PerkYellow + " <b>Yellow</b>.",
          "There is a best route, and it is written like <b>R1, R2, R3-2</b>: the branch's letter, then the step. "
              "Where a branch forks, the number after the dash counts the ways out <i>clockwise</i>.",
          "Passive bonuses " + Chip + " that open at higher singularities. Each must be <b>claimed</b> once it "
              "opens. They are named after the SE that opens them: <b>SI12</b> comes with SE 12.",
          "One overview of every perk effect " + PerkAll + " you own, with a tab for each branch: " + PerkRed
              + PerkBlue + PerkYellow + PerkLime + PerkPurple + " and the rest. A branch has the colour of the "
              "resource it boosts.",
          "Where your Singularity Cubes " + SCCube + " bonuses come from, source by source. SC bonuses charge the "
              "prism's battery <b>exponentially</b> faster, not just a little. Data Cubes " + DCCube + " have no say here.",
          "The vault holds the <b>SC Dump</b> " + SCDump + " and the <b>SC Milestones</b> " + SCMilestone + ". The "
              "dump turns Singularity Cubes into multipliers for the market and the particles, " + Alpha + " Alpha "
              "and the rest, with <b>no cap</b>.",
          "A respec is <b>free</b>, but it forces a Singularity Event at once, and that event does not charge the "
              "prism " + PrismEmpty + ". Use it to try a different route.",
          "Bonuses of one branch <b>add up</b>; bonuses of different branches <b>multiply</b>. So a perk's base "
              "bonus is not what it adds to the total: the overview shows both.",
          "Passive items come in two kinds: <b>content affixes</b>, and <b>particle and menu affixes</b>. Each kind "
              "runs from <color=#8E9AB3>common</color> to <color=#FFB020>legendary</color>.",
          "",
          "",
          "SC milestones trade Singularity Cubes " + SCCube + " for bonuses that are <b>capped</b> and get costly. "
              "Planned well, they beat the dump " + SCDump + " for the same cubes; bought at random, they don't."} {}

}  // namespace orvak
