/*
 * Lays out the journal screen and fills LogbookWidgets with the nodes the Logbook class drives.
 * Each entry becomes two neighbours in the list, a title bar and a body, both hidden until the
 * Logbook shows them. The Logbook copies the widgets when it is constructed, so the screen has to
 * be built before it.
 */
#include "kit/Kit.h"
#include "records/Logbook.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::Experience.Accent;

// Tutorials and conversations must return before the group is read, as they have none. The first
// ten groups index the particle themes directly; groups without a theme listed here, such as Sing
// and ExCen, share the last look.
Motif LookOf(const LogbookEntry& entry) {
    using enum LogGroup;
    if (entry.Kind == LogKind::Tutorial) return {theme::Accent, "school"};
    if (entry.Kind == LogKind::Event) return {theme::Experience.Accent, "forum"};
    const int group = static_cast<int>(*entry.Group);
    if (group < 10) return theme::Particles[group];
    switch (*entry.Group) {
        case Research: return theme::Research;
        case Lab: return theme::Laboratory;
        case Ege: return theme::Egetuarium;
        case Arch: return theme::Archive;
        case CoT: return theme::CoT;
        case Inst: return theme::Institute;
        case GCorp: return theme::GCorp;
        case Corvus: return theme::Corvus;
        case Tiberius: return theme::Tiberius;
        case Ouroboros: return theme::Ouroboros;
        default: return {theme::SingularityCubes.Accent, "edit_note"};
    }
}

Views EntryOf(const LogbookEntry& entry, LogEntryWidgets& widgets) {
    const View words = Column({Strong(entry.Title).Named("title"), Small().Named("date").Bind(widgets.Date)}).Gap(4);
    Views aside;
    // Tutorials have no read flag and get no dot, so their NotificationDot stays null and must not
    // be touched.
    if (entry.Kind != LogKind::Tutorial) aside.push_back(Dot().Bind(widgets.NotificationDot).Hidden());
    // Only these two groups get a quest dot; for the rest the pointer stays null. An entry without
    // a group compares unequal to both.
    if (entry.Group == LogGroup::Arch || entry.Group == LogGroup::Sing) {
        aside.push_back(Dot().Named("quest").AlignX(Align::Start).Bind(widgets.QuestDot).Hidden());
    }
    const View title = AsRowCard(Tappable(entry.Name, CardSurface(),
                                          {Badge(LookOf(entry), theme::SmallTouch), words.Grow(),
                                           Icon("expand_more", theme::QuietText).Named("arrow").Bind(widgets.Arrow)}))
                           .With(aside)
                           .Bind(widgets.TitlePanel)
                           .Hidden();
    const View body = Card({Paragraph().Named("text").Bind(widgets.Text)})
                          .Named(entry.Name + "-body")
                          .Padding(theme::Inset, theme::Gap)
                          .Bind(widgets.PanelBox)
                          .Hidden();
    // The body is a sibling of the title and not its child, so the Logbook has to move, show and
    // hide the two separately.
    return {title, body};
}

}  // namespace

View LogbookScreen(LogbookWidgets& widgets, Node* dot, Node* questDot) {
    widgets.LogNotificationDot = dot;
    widgets.LogNotificationDot_Quest = questDot;

    const View list = List().Gap(theme::SmallGap).Bind(widgets.List);
    // Sized once before the loop, so the fields handed to Bind are not moved by a growing vector.
    widgets.Entries.resize(LogbookEntries().size());
    for (std::size_t index = 0; index < widgets.Entries.size(); ++index)
        list.With(EntryOf(LogbookEntries()[index], widgets.Entries[index]));

    // The switches and the fold buttons stay outside the list, whose last place SortLogEntries
    // uses as the end of the entries.
    const View shown = Row({SmallSwitch("tutorials", "Tutorials").Bind(widgets.TutsOn),
                            SmallSwitch("notes", "Notes").Bind(widgets.PersOn),
                            SmallSwitch("conversations", "Conversations").Bind(widgets.EventsOn)})
                           .Gap(theme::Gap)
                           .Padding(theme::SmallGap, 0);
    const View folding =
        FoldAllRow(Heading("ENTRIES", Accent).Padding(theme::SmallGap, 0), widgets.OpenAll, widgets.CloseAll);
    return FullMenu("logbook", {.Title = "LOGBOOK", .Body = {shown, folding, list.Grow()}}, widgets.Panel);
}

}  // namespace orvak
