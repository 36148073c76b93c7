/*
 * Builds the three dialogs that PerkPanels.cpp fills: what is held in the tree, the player's card,
 * and the bonuses in force. Each builder describes its dialog as a tree of views and, through
 * Bind, ties nodes to the pointers in the widget structs. Those pointers are the only link between
 * the layout and the code that sets texts and visibility, so the index a widget is bound under
 * must be the one used there. PerkPanelsScreen stacks the three results.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "singularity/PerkLayout.h"
#include "singularity/PerkWidgets.h"

// The panels beside the tree: the overview of what is held, the player's card, and the bonuses in force.

namespace orvak {
namespace {

constexpr Color Accent = theme::Prisms.Accent;
// The face, the fill and the stack round them share this size, so that the fill covers the face
// exactly.
constexpr float Mark = theme::Touch * 0.64f;

// A small square in a path's colour, dim until `owned` is shown over it.
View MarkBox(std::string name, std::string_view text, Color ink, Node*& owned) {
    // The face stays visible at all times and carries the dim text on a card with a coloured line.
    const View face = Box({.Base = theme::Card, .Line = ink, .LineWidth = theme::Hairline, .Corner = theme::Round},
                          {Small(text).Ink(theme::QuietText).Centered()})
                          .Padding(0, 0)
                          .Width(Mark)
                          .Height(Mark);
    // The fill repeats the text on solid colour, floats over the face and starts hidden. Its node
    // goes to the caller's slot, so showing a perk as owned takes one SetActive and no restyling.
    const View fill = Box({.Base = ink, .Corner = theme::Round}, {Small(text).Ink(theme::Backdrop).Centered()})
                          .Padding(0, 0)
                          .Named("owned")
                          .Floating()
                          .Width(Mark)
                          .Height(Mark)
                          .Hidden()
                          .Bind(owned);
    return Stack({face, fill}).Named(std::move(name)).Width(Mark).Height(Mark);
}

// Each path's row is named after its particle, in the order of `PerkPath`.
constexpr std::string_view PathRows[PathCount] = {
    "TotalAlphaPerks", "TotalBetaPerks",  "TotalCetiPerks",  "TotalDeltaPerks",  "TotalEpsilonPerks",
    "TotalFenixPerks", "TotalWhitePerks", "TotalGammaPerks", "TotalHelionPerks", "TotalIxionPerks"};
// Infinity perks are numbered from 1, so the first name is a filler. The order is white, red,
// blue, yellow, the same as InfinityNumberOf gives, and not that of PerkPath.
constexpr std::string_view InfinityRows[] = {"", "TotalWhiteInfPanel", "TotalAlphaInfPanel", "TotalBetaInfPanel",
                                             "TotalCetiInfPanel"};

// The rows, overlays and marks are bound under the indices that UpdateOwnedPerksText and its two
// helpers use.
View OverviewScreen(PerkOverviewWidgets& widgets) {
    Views facts{Fact("events", "Singularity Events", widgets.TotalSE),
                Fact("perks", "Perks owned", widgets.TotalPerksText)};
    // The path number picks the node's name, the caption and the label slot together, so PathRows
    // has to follow PerkPath.
    for (int path = 0; path < PathCount; ++path) {
        const PathRow& row = PathOf(static_cast<PerkPath>(path));
        facts.push_back(Fact(std::string(PathRows[path]), fmt::format("{} path", row.Name), widgets.PathTexts[path]));
    }
    constexpr std::string_view infinity[] = {"", "White", "Red", "Blue", "Yellow"};
    for (int perk = 1; perk <= 4; ++perk) {
        // Two bindings are made for each row: the label for its level, and the row itself so that
        // it can vanish with its caption. It starts hidden until UpdateOwnedPerksText decides.
        facts.push_back(Fact(std::string(InfinityRows[perk]), fmt::format("{} infinity perk", infinity[perk]),
                             widgets.TotalIPLevels[perk])
                            .Hidden()
                            .Bind(widgets.InfPanels[perk]));
    }
    facts.push_back(Fact("attachments", "Infinity attachments", widgets.TotalInfMasteryNodesBought)
                        .Hidden()
                        .Bind(widgets.TotalInfMasteryNodesPanel));
    facts.push_back(Fact("prisms", "Charged prisms", widgets.RevAmtTxt));
    facts.push_back(Fact("bonus", "Tree bonus to Data Cubes", widgets.CurrentDCBonusText));

    Views milestones;
    for (int k = 1; k <= 14; ++k) {
        // Unlike the owned marks, this cover is not hidden at first. A milestone looks unbought
        // until SetMilestonesInPerkOverview finds a level of 1 or more.
        const View cover = Box({.Base = theme::Scrim, .Corner = theme::Round})
                               .Named("unbought")
                               .Floating()
                               .Bind(widgets.MilestoneOverlays[k]);
        // The cover comes second in the stack, so that it lies over both the number and the level.
        milestones.push_back(Stack({Column({Small(fmt::format("M{}", k)).Ink(theme::QuietText),
                                            Strong().Named("level").Bind(widgets.MilestoneTexts[k])})
                                        .Padding(theme::SmallGap, theme::SmallGap),
                                    cover})
                                 .Named(fmt::format("milestone-{}", k)));
    }
    Views attachments;
    // This order fixes the places in AttachmentOverlays. SetInfAttachementsInPerkOverview writes
    // white, red, blue and yellow at offsets 0, 3, 6 and 9, so the two must change together.
    constexpr PerkPath colours[] = {PerkPath::White, PerkPath::Red, PerkPath::Blue, PerkPath::Yellow};
    for (int colour = 0; colour < 4; ++colour) {
        const std::string_view letter = PathOf(colours[colour]).Letter;
        for (int tier = 1; tier <= 3; ++tier) {
            // The code doubles as node name and visible text. For yellow and tier 2 it is "YIA2",
            // and its slot is 3 * 3 + 2 - 1 = 10.
            const std::string code = fmt::format("{}IA{}", letter, tier);
            attachments.push_back(MarkBox(code, code, PerkLayout::InkOf(colours[colour]),
                                          widgets.AttachmentOverlays[colour * 3 + tier - 1]));
        }
    }
    return Dialog("perk-overview",
                  {.Title = "OVERVIEW",
                   .Accent = Accent,
                   .Body = {FactList(facts), Heading("Singularity Cube milestones", Accent), Grid(7, milestones),
                            Heading("Infinity attachments", Accent), Grid(6, attachments)},
                   .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

// Apart from the marks, which sit in a grid for each path, the values here are labels that
// OpenPerkSummaryPanel writes on opening.
View SummaryScreen(PerkSummaryWidgets& widgets) {
    // A player's name is shown as it stands, never read as markup.
    const View name =
        Row({Quiet("Player").Grow(), Strong().Named("username").Plain().TextAlign(Align::End).Bind(widgets.Username)})
            .Gap(theme::Gap)
            .MinHeight(92);
    const Views facts{name,
                      Fact("events", "Singularity Events", widgets.SE),
                      Fact("level", "Player level", widgets.PlayerLevel),
                      Fact("resets", "Simulation Resets since the event", widgets.SimResets),
                      Fact("new-game", "New game begun", widgets.NewGameDate),
                      Fact("version", "Game version", widgets.GameVer),
                      Fact("since", "Since the last event", widgets.TimeSinceSE),
                      Fact("active-since", "Played since the last event", widgets.ActiveTimeSinceSE)};
    constexpr std::string_view infinity[] = {"", "INF1", "INF2", "INF3", "INF4"};
    Views levels;
    // The label slots run from 1 to 4, matching the levels in InfPLvl; the empty first caption is
    // skipped.
    for (int perk = 1; perk <= 4; ++perk)
        levels.push_back(Column({Small(infinity[perk]).Ink(theme::QuietText),
                                 Strong().Named(fmt::format("infinity-{}", perk)).Bind(widgets.IP[perk])})
                             .Grow());
    Views paths;
    for (int path = 0; path < PathCount; ++path) {
        const PerkPath colour = static_cast<PerkPath>(path);
        Views boxes;
        // The whole table is read once for each path. As it is in enum order, the boxes of a path
        // come out by number, R1 to R7.
        for (const PerkRow& row : PerkRows()) {
            // Infinity perks and attachments also carry a path, so the path alone would let them
            // in. Their slots in Boxes stay null.
            if (row.Kind != PerkKind::Coloured || row.Path != colour) continue;
            boxes.push_back(MarkBox(std::string(row.Code), row.Code, PerkLayout::InkOf(colour),
                                    widgets.Boxes[static_cast<int>(row.Id)]));
        }
        // Ten is the length of the longest path, white; the others have seven and use the same
        // grid size.
        paths.push_back(Grid(10, boxes).Gap(theme::SmallGap));
    }
    return Dialog("perk-summary", {.Title = "SUMMARY",
                                   .Accent = Accent,
                                   .Body = {FactList(facts), Row(levels).Gap(theme::Gap),
                                            Heading("Perks owned", Accent), Column(paths).Gap(theme::SmallGap)},
                                   .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

View BonusesScreen(ActiveBonusWidgets& widgets) {
    // The position is the number of the PerkStatGroup that the tab opens. White comes before
    // yellow here, unlike in PerkPath, so a path number cannot stand in for a group number.
    constexpr std::string_view tabNames[PerkStatGroups] = {"R", "B", "W", "Y", "L", "P", "O", "G", "Bu", "T", "Inf"};
    constexpr std::string_view tabTexts[PerkStatGroups] = {"Red",    "Blue",  "White",    "Yellow", "Lime",    "Purple",
                                                           "Orange", "Green", "Burgundy", "Teal",   "Infinity"};
    Views tabs;
    for (int group = 0; group < PerkStatGroups; ++group)
        tabs.push_back(SmallButton(std::string(tabNames[group]), tabTexts[group]).Bind(widgets.Tabs[group]));
    // A group is a card of facts; a heading bar starts a new card under its title, and the two show and hide
    // together, as the heading's bar does. The heading's section has no name, so that its bars are found beside the
    // others.
    struct Section {
        // Null marks the untitled section that opens each group. Index has a meaning only when
        // this is set.
        const PerkBar* Heading = nullptr;
        std::size_t Index = 0;
        Views Facts;
    };
    std::array<std::vector<Section>, PerkStatGroups> sections;
    // Each group gets its untitled section first, so back() below is valid even for a bar that
    // comes before any heading.
    for (auto& group : sections) group.emplace_back();
    const std::span<const PerkBar> all = PerkBars();
    // Both vectors get their full size before an element is bound, because growing them later
    // would move the slots. Sharing the size of PerkBars() lets one index find a bar, its node and
    // its label.
    widgets.Bars.resize(all.size());
    widgets.Values.resize(all.size());
    for (std::size_t index = 0; index < all.size(); ++index) {
        const PerkBar& bar = all[index];
        std::vector<Section>& group = sections[static_cast<int>(bar.Group)];
        if (bar.Heading) {
            // The heading's slot in Bars is bound later, to the whole section. It has no value of
            // its own, so its slot in Values stays null.
            group.push_back({.Heading = &bar, .Index = index});
            continue;
        }
        // A bar joins the section opened last, so the order of PerkBars() decides which heading it
        // falls under. Each row starts hidden until WhatBarsToShow finds something owned for it.
        group.back().Facts.push_back(
            Fact(std::string(bar.Text.empty() ? "value" : bar.Text), bar.Label, widgets.Values[index])
                .Named(std::string(bar.Name))
                .Hidden()
                .Bind(widgets.Bars[index]));
    }
    Views groups;
    for (int group = 0; group < PerkStatGroups; ++group) {
        Views body;
        for (const Section& section : sections[group]) {
            if (section.Heading == nullptr) {
                body.push_back(FactList(section.Facts));
                continue;
            }
            // The section's column takes the heading's slot, so hiding the heading hides its facts
            // as well. Its parent is the group, which is why WhatBarsToShow leaves headings out
            // when it looks for cards.
            body.push_back(Column({Heading(section.Heading->Label, Accent).Named(std::string(section.Heading->Name)),
                                   FactList(section.Facts)})
                               .Gap(theme::SmallGap)
                               .Hidden()
                               .Bind(widgets.Bars[section.Index]));
        }
        body.push_back(Note("Nothing of this path is owned yet.").Named("empty").Bind(widgets.Empty[group]));
        // All groups start hidden; HookUpPanels then shows the first.
        groups.push_back(Column(body)
                             .Gap(theme::Gap)
                             .Named(fmt::format("group-{}", tabNames[group]))
                             .Hidden()
                             .Bind(widgets.Groups[group]));
    }
    // The groups are stacked, not listed, so they take up the same place and only one may be
    // active at a time.
    return Dialog("perk-bonuses", {.Title = "ACTIVE BONUSES",
                                   .Accent = Accent,
                                   .Body = {Grid(4, tabs).Named("tabs").Gap(theme::SmallGap), Stack(groups)},
                                   .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

}  // namespace

// The three buttons that open these dialogs are not bound by any of the builders, yet HookUpPanels
// needs them set as well.
View PerkPanelsScreen(PerkPanelWidgets& widgets) {
    return Stack({OverviewScreen(widgets.Overview), SummaryScreen(widgets.Summary), BonusesScreen(widgets.Bonuses)});
}

}  // namespace orvak
