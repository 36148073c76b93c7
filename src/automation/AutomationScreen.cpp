/*
 * Builds the node trees of the automation menu and of its quick menu, and puts the nodes' pointers
 * into the caller's AutomationWidgets through Bind. AutomationScreen makes room for the lines'
 * widgets, then has RowCard build a card for each row; RowCard takes its texts and colours from
 * LookOf and a menu row's switches from LineSwitch. No rule of the game is applied here: covers,
 * notes and overlays that depend on its state start hidden, to be shown through the bound
 * pointers. Some pointers are bound just for certain kinds of row, so code that uses them has to
 * know which.
 */
#include <fmt/format.h>

#include "automation/Automation.h"
#include "kit/Kit.h"
#include "progression/OpeningLevels.h"

namespace orvak {
namespace {

// The texts are views and own nothing, so what they point at must outlive the RowLook: string
// literals and function-local statics do, a temporary string would not. An empty Requirement means
// that the row gets no lock cover.
struct RowLook {
    std::string_view Name, Title, Description, Requirement;
    Motif Look;
};

// Rows with fixed texts have a case of their own; the rest fall to the default, which takes them
// for particle rows. A new menu row without a case would therefore be handed to ParticleOf.
RowLook LookOf(AutoRow row) {
    switch (row) {
        case AutoRow::Sales: return {"sales", "Auto Sell", "Sells all the banked Energy for Cash.", {}, theme::Cash};
        case AutoRow::Market: {
            // Static because the result keeps a view of it. It is formatted once, at the first
            // call, so a later change of the level would not show.
            static const std::string requirement =
                fmt::format("Opens with the Market, at level {}", OpensAt.PlayerMenuAndMarket);
            return {"market", "Market", "Buys buyers, then the energy price.", requirement, theme::Cash};
        }
        case AutoRow::Research:
            return {"research", "Research",
                    "Buys one research each time it runs: the first not yet done in the groups switched on.",
                    "Opens with the first Singularity item", theme::Research};
        case AutoRow::Lab:
            return {"lab", "Laboratory", "Buys the Laboratory's lines.", "Opens once the Laboratory has been built",
                    theme::Laboratory};
        case AutoRow::Archive:
            return {"archive", "Archive", "Buys the Archive's lines.", "Opens once the Archive has been built",
                    theme::Archive};
        case AutoRow::Inst:
            return {"institute", "Fenix Institute", "Buys the Institute's lines.",
                    "Opens once the Fenix Institute has been built", theme::Institute};
        case AutoRow::Ege:
            return {"egetuarium", "Egetuarium", "Buys artifacts and trades.",
                    "Opens once the Egetuarium has been built", theme::Egetuarium};
        case AutoRow::CoT:
            return {"cot", "City of Tomorrow", "Invests in solutions.",
                    "Opens once the City of Tomorrow has been built", theme::CoT};
        case AutoRow::GCorp:
            return {"gcorp", "Gamma Corporation", "Buys the Gamma Corporation's upgrades.",
                    "Opens once the Gamma Corporation has been founded", theme::GCorp};
        case AutoRow::Corvus1:
            return {"corvus-1", "Corvus", "Buys extractions, radar and beacon.", "Opens once Corvus has been reached",
                    theme::Corvus};
        case AutoRow::Corvus2:
            return {"corvus-2", "Corvus projects", "Funds one group of projects each time it runs.",
                    "Opens once Corvus has been reached", theme::Corvus};
        case AutoRow::Tiberius1:
            return {"tiberius-1", "Tiberius emblems", "Buys emblems.",
                    "Opens once the Tiberius colony has been founded", theme::Tiberius};
        case AutoRow::Tiberius2:
            return {"tiberius-2", "Tiberius upgrades", "Buys emblem upgrades.",
                    "Opens once the Tiberius colony has been founded", theme::Tiberius};
        default: {
            const auto particle = ParticleOf(row);
            // Built once for all particles and kept, since the returned views point into the
            // table. Alpha opens by level, the others by the unlocking of the particle itself.
            static const PerParticle<std::string> requirements = [] {
                PerParticle<std::string> texts;
                for (const Particle each : EveryParticle)
                    texts[each] = each == Particle::Alpha
                                      ? fmt::format("Opens at level {}", OpensAt.Automations)
                                      : fmt::format("Opens once {} has been unlocked", ParticleName[each]);
                return texts;
            }();
            static const PerParticle<std::string> descriptions = [] {
                PerParticle<std::string> texts;
                for (const Particle each : EveryParticle)
                    texts[each] = fmt::format("Buys every line of {}, in order.", ParticleName[each]);
                return texts;
            }();
            // The particle's name serves as both Name and Title; RowCard passes Name through
            // NodeName before it names the card.
            return {ParticleName[particle], ParticleName[particle], descriptions[particle], requirements[particle],
                    theme::Particles[IndexOf(particle)]};
        }
    }
}

// Builds one line's column: its switch, then the optional parts. Buy, Locked and Cover are bound
// only if their part is made, so otherwise they keep the value they came with.
View LineSwitch(const AutomationLine& line, AutomationLineWidgets& widgets) {
    Views content{SmallSwitch("switch", line.Title).Bind(widgets.Switch)};
    // Groups from 2 up also get a hidden row with the title and a buy button, bound as Locked. A
    // line with ResearchGroup 1 gets the switch alone, unless it is Covered.
    if (line.ResearchGroup >= 2)
        content.push_back(Row({Small(line.Title).Grow(), BuyButton("buy", theme::Cash, theme::Cash.Accent)
                                                             .Width(theme::NarrowBuyWidth)
                                                             .Height(theme::SmallTouch)
                                                             .Bind(widgets.Buy)})
                              .Gap(theme::Gap)
                              .Hidden()
                              .Bind(widgets.Locked));
    // Independent of the research group: a line can have both the buy row and the cover.
    if (line.Covered)
        content.push_back(LockCover(fmt::format("{}: not open yet", line.Title)).Hidden().Bind(widgets.Cover));
    return Column(content).Named(std::string(line.Name));
}

View RowCard(AutoRow row, AutomationWidgets& widgets) {
    // A reference, so that the Binds below write to the caller's struct; with a copy the pointers
    // would be lost on return.
    AutomationRowWidgets& shown = widgets.Rows[row];
    const RowLook look = LookOf(row);
    // A menu row's level is priced in Data Cubes, a particle row's and that of Sales in Cash.
    const Motif currency = IsMenuRow(row) ? theme::DataCubes : theme::Cash;
    // The button and MAXED share one place of fixed size, so swapping one for the other does not
    // shift the heading beside them.
    const View buy = Stack({
                               BuyButton("buy", currency, look.Look.Accent).Bind(shown.Buy),
                               Heading("MAXED", theme::Legible(look.Look.Accent))
                                   .TextAlign(Align::Center)
                                   .Named("maxed")
                                   .Hidden()
                                   .Bind(shown.Maxed),
                           })
                         .Width(theme::BuyWidth)
                         .Height(theme::Touch);
    const View heading =
        Row({Icon(look.Look), Column({Strong(look.Title), Small().Named("level").Bind(shown.Level)}).Grow(), buy})
            .Gap(theme::Gap);

    const Slider::Colors colors{.Track = theme::Line, .Filled = look.Look.Accent, .Knob = theme::Text};
    Views settings{
        Row({OnOffSwitch("switch").Bind(shown.Switch).Grow(), Quiet("every"),
             Strong().Named("interval").Ink(theme::Legible(look.Look.Accent)).Bind(shown.Interval)})
            .Gap(theme::Gap),
        View::Of<Slider>(Slider::Range{0, 0, 1}, colors).Named("slider").Height(64).Bind(shown.IntervalSlider),
    };
    // Sales sells instead of buying, so it has no spending to tell of. Spend stays unbound for it
    // and for the menu rows.
    if (!IsMenuRow(row) && row != AutoRow::Sales)
        settings.push_back(Small().Named("spend").Ink(theme::Legible(theme::Cash.Accent)).Wrapping().Bind(shown.Spend));
    // Lock, AfterReset and the line switches exist for menu rows alone; for the other rows these
    // pointers are not bound here.
    if (IsMenuRow(row)) {
        settings.push_back(
            Row({SmallSwitch("lock", "Lock").Bind(shown.Lock), Quiet("After a reset").Grow(),
                 View::Of<Segments>(std::vector<Segments::Choice>{{"keep", "Keep"}, {"on", "On"}, {"off", "Off"}},
                                    look.Look.Accent, theme::Panel)
                     .Named("after-reset")
                     .Width(420)
                     .Bind(shown.AfterReset)})
                .Gap(theme::Gap));
        Views lines;
        // The index counts through the lines of all rows, and widgets.Lines uses the same one. A
        // row whose lines stand at 5 and 6 binds widgets.Lines[5] and [6], not [0] and [1], so the
        // two lists must keep the same order and length.
        for (std::size_t line = 0; line < AutomationLines().size(); ++line)
            if (AutomationLines()[line].Row == row)
                lines.push_back(LineSwitch(AutomationLines()[line], widgets.Lines[line]));
        // Pushed before the grid, so that it stands above the switches it explains.
        if (row == AutoRow::Research) settings.push_back(Quiet("Researches, by number"));
        settings.push_back(Grid(2, lines).Gap(theme::Gap).Named("lines"));
    }
    // Not bought yet, it shows its settings dimmed: buying a level then moves nothing.
    const View description = Small(look.Description).Named("description").Wrapping().Bind(shown.Description);
    const View card = Card({heading, InRoomOf(description, {std::string(look.Description)}),
                            Column(settings).Gap(theme::SmallGap).Named("settings").Bind(shown.Settings)})
                          .Gap(theme::SmallGap)
                          .Named(std::string(NodeName(look.Name)))
                          .Bind(shown.Row);
    // With's result is dropped and card itself returned, so this relies on a View being a handle
    // to its node. Sales has no requirement, which leaves its Requirement pointer unbound.
    if (!look.Requirement.empty()) card.With({LockCover(look.Requirement).Hidden().Bind(shown.Requirement)});
    return card;
}

View CautionCard() {
    return Card({Strong("Facility automations spend for you"),
                 Note("Each buys with the facility's own buttons, at the automations' bulk amount, whenever its "
                      "interval comes round, and it keeps spending while it is on. A lock keeps a row out of All on "
                      "and All off; after a reset a row is switched on or off as you chose, or left as it was.")
                     .Wrapping()})
        .Gap(theme::SmallGap)
        .Named("caution-note");
}

}  // namespace

// Fills widgets as it builds, so the pointers in it are of use only after this has run; a copy
// taken earlier would lack them.
View AutomationScreen(AutomationWidgets& widgets) {
    // Must come before the loop: LineSwitch's widgets are reached by index, which in an empty
    // vector would be out of bounds.
    widgets.Lines.resize(AutomationLines().size());
    Views particleRows, menuRows;
    // Steps through the enum by number, so the values from Sales to Tiberius2 must follow one
    // another without gaps. Their order is the order of the cards within a page, and a row placed
    // after Tiberius2 would get no card. Sales goes to the particle page, as it is not a menu row.
    for (AutoRow row = AutoRow::Sales; row <= AutoRow::Tiberius2; row = static_cast<AutoRow>(static_cast<int>(row) + 1))
        (IsMenuRow(row) ? menuRows : particleRows).push_back(RowCard(row, widgets));
    const View particles = List(particleRows).Gap(theme::Gap).Named("particles").Grow().Bind(widgets.ParticlePage);
    // Inserted after the loop but at the front, so the note stands above the menu cards.
    menuRows.insert(menuRows.begin(),
                    LinkRow("fast-buy-note", "Fast buy trade ratio",
                            "The automation trades as the fast buy does: set the ratio there", theme::Egetuarium)
                        .Hidden()
                        .Bind(widgets.FastBuyNote));
    // Both pages are in the menu's body and both grow, so this one starts hidden and leaves the
    // room to the particle page.
    const View menus = List(menuRows).Gap(theme::Gap).Named("menus").Grow().Hidden().Bind(widgets.MenuPage);
    const View tabs = View::Of<Segments>(std::vector<Segments::Choice>{{"particles", "Particles"}, {"menus", "Menus"}},
                                         theme::Accent, theme::Card)
                          .Named("tabs")
                          .Bind(widgets.Tabs);
    // The dot lies in one stack with the caution button, and the growing spacer pushes the slider
    // lock to the far end of the row.
    const View controls = Row({
                                  TextButton("all-on", "All on", "play_arrow").Bind(widgets.EnableAll),
                                  TextButton("all-off", "All off", "stop").Bind(widgets.DisableAll),
                                  Stack({IconButton("caution", "help_outline").Bind(widgets.Caution),
                                         Dot().Hidden().Bind(widgets.CautionDot)})
                                      .Named("help"),
                                  Spacer().Grow(),
                                  Icon("lock", theme::Notice, theme::SmallIcon).Hidden().Bind(widgets.SliderLockOn),
                                  SmallSwitch("slider-lock", "Lock sliders").Bind(widgets.SliderLock),
                              })
                              .Gap(theme::Gap);
    return FullMenu(
        "automation",
        {.Title = "AUTOMATION",
         .Body = {Wallet({{"Cash", theme::Cash, widgets.CashText}, {"Data Cubes", theme::DataCubes, widgets.DCText}}),
                  tabs, controls, CautionCard().Hidden().Bind(widgets.CautionNote), particles, menus}},
        widgets.Panel);
}

// The dialog and its two messages are separate nodes, each hidden or shown through its own
// pointer.
View AutomationQuickMenuScreen(AutomationWidgets& widgets) {
    Label* enabled = nullptr;
    Label* disabled = nullptr;
    // TimedMessage sets the label pointer it is given, here and in the next call. Both are null
    // until then, so the texts can be set only afterwards.
    const View enabledOverlay = TimedMessage("automations-on", theme::Cash, enabled).Bind(widgets.EnabledOverlay);
    const View disabledOverlay = TimedMessage("automations-off", theme::Cash, disabled).Bind(widgets.DisabledOverlay);
    enabled->SetText("Every bought automation is on");
    disabled->SetText("Every automation is off");
    const View quick =
        Dialog("automation-quick",
               {.Title = "AUTOMATIONS",
                .Body = {Paragraph("Switch every bought automation at once. A locked facility row keeps its switch.")
                             .Wrapping()},
                .Buttons = {CancelButton("Close").Bind(widgets.QuickClose),
                            ActionButton("all-off", "All off", theme::Danger).Bind(widgets.QuickDisableAll),
                            ActionButton("all-on", "All on").Bind(widgets.QuickEnableAll)}})
            .Hidden()
            .Bind(widgets.QuickMenu);
    // The messages are siblings of the dialog, not its children, so they can still show once the
    // dialog is hidden.
    return Stack({quick, enabledOverlay, disabledOverlay});
}

}  // namespace orvak
