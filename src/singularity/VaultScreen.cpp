/*
 * Builds the vortex vault: a page of milestones and a page of dump pots, stacked in one place
 * behind two tabs. The helpers bind their parts to VaultWidgets, whose pointers start null and are
 * filled as the views are built. That makes the order in VaultScreen matter, since the tabs need
 * the page pointers and the dots need the tabs. Pots count from 0 with the energy price first, and
 * milestones count from 1.
 */
#include "singularity/VaultScreen.h"

#include "kit/Kit.h"
#include "singularity/SCMilestones.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::SingularityCubes.Accent;

// Pot 0 is the energy price, so particle pots sit one higher than their particle: pot 3 takes
// Particles[2]. The energy test must come first, or pot 0 would read index -1.
const Motif& PotMotif(int pot) {
    return pot == EnergyPricePot ? theme::Cash : theme::Particles[pot - 1];
}

// Gives the lower-case end of a pot's view name, so pot 0 becomes "pot-energy". The cast to
// unsigned char is needed because std::tolower is undefined for negative values.
std::string PotName(int pot) {
    if (pot == EnergyPricePot) return "energy";
    std::string name(ParticleName[Particle(pot - 1)]);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

// A milestone, covered until it is unlocked; the cover's button unlocks it once the milestone before has a level.
View MilestoneRow(VaultWidgets& widgets, int milestone) {
    VaultWidgets::Milestone& row = widgets.Milestones[milestone];
    // Milestones 2 to 11 belong to the ten particles in order, so milestone 5 takes Particles[3].
    // The rest wear the cubes' own motif.
    const Motif motif = milestone >= 2 && milestone <= 11 ? theme::Particles[milestone - 2] : theme::SingularityCubes;
    const View shop =
        ShopRow(fmt::format("milestone-{}", milestone), NumberedTitle(milestone, SCMilestoneTitle(milestone)), motif,
                theme::SingularityCubes, "", row.Row);
    // Milestone 1 is never covered, so its LockedOverlay, Unlock and LockedNote stay null.
    if (milestone == 1) return shop;
    const View cover = PriceCover({Icon("lock", theme::QuietText),
                                   Column({Strong(SCMilestoneTitle(milestone)).Ink(theme::QuietText),
                                           Note().Named("note").Bind(row.LockedNote)})
                                       .Grow(),
                                   SmallButton("unlock", "Unlock", Accent).Bind(row.Unlock)})
                           .Gap(theme::Margin)
                           .Named("unlock-cover")
                           .Bind(row.LockedOverlay);
    return shop.With({cover});
}

View MilestonesPage(VaultWidgets& widgets) {
    Views rows;
    // Starts at 1 to match the array, whose entry 0 is never bound.
    for (int milestone = 1; milestone <= SCMilestoneCount; ++milestone)
        rows.push_back(MilestoneRow(widgets, milestone));
    return List(rows).Grow().Bind(widgets.MilestonesPage);
}

View Pot(VaultWidgets& widgets, int pot, std::string_view title) {
    VaultWidgets::Pot& shown = widgets.Pots[pot];
    // ShareBox holds the button with its percentage and preview, so all three can be hidden while
    // DUMP ALL stays.
    const View share = Row({SmallButton("share", "DUMP", Accent).Bind(shown.DumpShare),
                            Column({Small().Named("share-percent").Bind(shown.SharePercent),
                                    Small().Named("share-preview").Ink(theme::QuietText).Bind(shown.NextBonusShare)})})
                           .Gap(theme::SmallGap)
                           .Grow()
                           .Bind(shown.ShareBox);
    const View all =
        Row({SmallButton("all", "DUMP ALL", Accent).Bind(shown.DumpAll),
             Column({Small("All held"), Small().Named("all-preview").Ink(theme::QuietText).Bind(shown.NextBonusAll)})})
            .Gap(theme::SmallGap)
            .Grow();
    return Card({Row({Icon(PotMotif(pot)), Strong(title).Grow(), Value().Named("bonus").Bind(shown.CurrentBonus)})
                     .Gap(theme::Gap),
                 Row({Quiet("In the pot").Grow(), Small().Named("dumped").Bind(shown.Dumped)}),
                 Row({share, all}).Gap(theme::Gap)})
        .Gap(theme::SmallGap)
        .Named("pot-" + PotName(pot))
        .Bind(shown.Panel);
}

View FirstButtons(VaultWidgets& widgets) {
    std::vector<Segments::Choice> choices;
    for (const std::string_view share : {"1%", "5%", "10%", "25%", "33%", "50%"}) {
        // The name drops the percent sign, so "25%" becomes "share-25". The list must keep
        // DumpFractions entries, six, as a choice is known by its place.
        choices.push_back({fmt::format("share-{}", share.substr(0, share.size() - 1)), std::string(share)});
    }
    const View section =
        Column({Quiet("What a DUMP button gives of the cubes held"), Tabs(choices, Accent).Bind(widgets.Fractions),
                TextButton("even", "Share all held evenly", "scatter_plot").Bind(widgets.AllocateEvenly)})
            .Gap(theme::SmallGap)
            .Bind(widgets.FirstButtonSection);
    const View cover = PriceCover({Icon("lock", theme::QuietText), Note("Shares and the even split").Grow(),
                                   SmallButton("unlock", "Unlock", Accent).Bind(widgets.UnlockFirstButtons)})
                           .Gap(theme::Margin)
                           .Bind(widgets.FirstButtonSectionOverlay);
    // The cover lies over the card, not inside the section, so FirstButtonSection and its overlay
    // can be switched separately.
    return Stack({Card({section}), cover}).Named("first-buttons");
}

View DumpPage(VaultWidgets& widgets) {
    Views rows{
        Card({Row({Badge({Accent, "smart_toy"}), Body().Named("bot").Wrapping().Grow().Bind(widgets.botText)})
                  .Gap(theme::Gap)}),
        FirstButtons(widgets),
        Note("The seventh perk of each coloured path opens a particle's pot. A perk respec gives every cube back.")
            .Wrapping()
            .Named("more-to-come")
            .Bind(widgets.moreDumpsToComeText),
        Pot(widgets, EnergyPricePot, "Energy price"),
    };
    for (const Particle particle : EveryParticle) {
        // The + 1 skips the energy pot and is undone by the pot - 1 in PotMotif and PotName. The
        // formatted title lives only through this statement, so Pot must not keep the view.
        rows.push_back(Pot(widgets, IndexOf(particle) + 1, fmt::format("{} output", ParticleName[particle])));
    }
    return List(rows).Grow().Bind(widgets.DumpPage);
}

}  // namespace

View VaultScreen(VaultWidgets& widgets) {
    // Both pages come before the tabs because building them fills MilestonesPage and DumpPage,
    // which the tabs are given; the other way round they would get null.
    const View milestones = MilestonesPage(widgets);
    const View dump = DumpPage(widgets);
    const View tabs =
        Tabs({{"milestones", "Milestones", widgets.MilestonesPage}, {"dump", "Dump", widgets.DumpPage}}, Accent)
            .Bind(widgets.Tabs);
    // Needs the Bind above to have set widgets.Tabs. The indexes follow the order of the tabs, so
    // swapping those means swapping the dots too.
    widgets.Tabs->At(0).Add(Dot().Bind(widgets.MilestonesDot));
    widgets.Tabs->At(1).Add(Dot().Bind(widgets.DumpDot));
    return FullMenu("vortex-vault",
                    {.Title = "VORTEX VAULT",
                     .Header = {AmountChip("Singularity Cubes", theme::SingularityCubes, widgets.CurrentSC)},
                     .Body = {tabs, Stack({milestones, dump}).Grow()}},
                    widgets.Panel);
}

}  // namespace orvak
