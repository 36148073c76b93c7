// The patch notes, as the station's assistant writes them up.

#include "kit/Theme.h"
#include "records/Changelog.h"

namespace orvak {
namespace {

using enum BehaviorEffects;

// Both sizes are handed on as a segment's Size, so neither may be 0, which would mean the normal
// size.
constexpr float Headline = theme::ValueSize;
constexpr float Aside = theme::SmallSize;

// A headline starts each version, and a heading each group of lines, after a blank line.
constexpr NoteSegment GroupHeading(std::string_view text, Color ink = theme::Accent) {
    // NewLine keeps its default of true, and the callers put a line break of their own in front of
    // the text: with "\nNew", the first break ends the line above and the second leaves the blank
    // one.
    return {.Text = text, .Size = theme::HeadingSize, .Ink = ink};
}

// The text brings its own dash. Size stays at 0 and Effect at none, so a line shows at the normal
// size and doesn't move.
constexpr NoteSegment Line(std::string_view text) {
    return {.Text = text, .Ink = theme::Text};
}

}  // namespace

// The order matters: CheckTextFromMostRecentChangelog asks for index 0, so a new version goes in
// front and moves the older ones down a place, v0.8.0 from 1 to 2.
std::vector<ChangelogSO> PatchNotes(std::string_view appVersion) {
    // The version is left out here and filled in below, so that the top entry takes its name from
    // appVersion. The opening line turns NewLine off, since it has no line above it to break from.
    ChangelogSO current = ComposeNotes(
        {}, {
                {.Text = "Help has arrived.", .NewLine = false, .Size = Headline, .Ink = theme::Accent, .Effect = wave},
                GroupHeading("\nNew"),
                Line("- A FAQ in the settings: the station, each particle you have unlocked, and the market."),
                Line("- A Singularity FAQ. Its chapters open as you get that far, not before."),
                Line("- This changelog. You are reading it."),
                Line("- The Fact Man now hands out a tip each time the settings open."),
                GroupHeading("\nChanged"),
                Line("- The Data Cube milestones are sorted into tiers that fold away."),
                Line("- The infinity multipliers have a tab of their own."),
                GroupHeading("\nFixed", theme::Good),
                Line("- Paging past the last page of the Singularity FAQ. There is nothing past it."),
                {.Text = "\nReading the notes is optional. Production does not wait for you.",
                 .Size = Aside,
                 .Ink = theme::QuietText},
            });
    // SetVersion adds the "v", so appVersion has to come without one: "0.9.0" gives "v0.9.0". The
    // older entries spell theirs out. This must come before the move below, after which current
    // can't be relied on.
    current.SetVersion(appVersion);
    return {
        std::move(current),
        ComposeNotes(
            "v0.8.0",
            {
                {.Text = "Simulation Resets.", .NewLine = false, .Size = Headline, .Ink = theme::DataCubes.Accent},
                GroupHeading("\nNew"),
                Line("- Reset the simulation for Data Cubes. Everything else starts over; the cubes stay."),
                Line("- Data Cube milestones, bought with the cubes, which keep their bonuses through every reset."),
                Line("- Talents, with points from your player level."),
                GroupHeading("\nChanged"),
                Line(
                    "- Time away is paid for up to the offline cap, and the welcome screen says exactly what it paid."),
                GroupHeading("\nKnown issue", theme::Notice),
                {.Text = "Resetting removes all particles. This is intended.", .Ink = theme::Danger, .Effect = shake},
            }),
        ComposeNotes(
            "v0.7.0",
            {
                {.Text = "The station opens.", .NewLine = false, .Size = Headline, .Ink = theme::Particles[0].Accent},
                GroupHeading("\nNew"),
                Line("- Ten particles, from Alpha to Juno, each with stats to level up."),
                Line("- The Energy market: sell Energy for Cash, hire buyers, raise the price."),
                Line("- Six save slots, and import and export as a piece of text."),
                Line("- Achievements, for those who like to be told they did well."),
                GroupHeading("\nFixed", theme::Good),
                Line("- Nothing yet. Nothing was broken yet."),
            }),
    };
}

}  // namespace orvak
