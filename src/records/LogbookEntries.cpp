/*
 * Builds the journal's fixed table of entries once and answers for each where its state lives,
 * what its body says and how its date reads. The table holds no progress itself: an entry carries
 * member pointers, a group and number, or a function, and Of turns these into pointers into the
 * state it is given. Position carries meaning, as PersonalEntry computes an index and Body derives
 * a tutorial from an entry's address, so the build order in MakeEntries must not change on its
 * own. Texts made of parts go through CleanUpText before they are shown.
 */
#include "records/LogbookEntries.h"

#include <fmt/format.h>

#include "records/Tutorial.h"

namespace orvak {
namespace {

using enum LogGroup;

// The tutorial entries, in the order of Tutorial, with their places among entries of the same second.
struct TutorialEntry {
    std::string_view Name;
    int Offset;
};
// The offsets and not the rows decide between equal stamps: institute at 210 comes before gcorp at
// 220, though its row is later. Every offset must be unique and leave the next number free for the
// entry's body.
constexpr Numbered<TutorialEntry, Tutorial::FirstTime, Tutorial::Chests> TutorialEntries{{
    {"beginning", 0},      {"market", 90},      {"automation", 20},       {"tasks", 160},
    {"particles", 100},    {"upgrades", 170},   {"egetuarium", 50},       {"beta", 30},
    {"lab", 80},           {"archive", 10},     {"research", 110},        {"cot", 40},
    {"achievements", 190}, {"shop", 130},       {"tokens", 180},          {"camera", 200},
    {"expansion", 60},     {"ultima", 70},      {"reset-sim", 120},       {"singularity", 140},
    {"talents", 150},      {"gcorp", 220},      {"institute", 210},       {"perks", 230},
    {"companions", 240},   {"me-talents", 250}, {"t4-achievements", 260}, {"chests", 270},
}};

struct GroupOfNotes {
    std::string_view Name, Title;
    int Offset;
};
// Rows follow LogGroup, whose value is the index. Steps of ten leave room for three notes with
// their bodies: alpha's titles take 1000, 1002 and 1004, its bodies 1001, 1003 and 1005. All
// offsets must stay above the tutorials' and below 5000, where the conversations begin.
constexpr Numbered<GroupOfNotes, Alpha, Ouroboros> Groups{{
    {"alpha", "Alpha", 1000},
    {"beta", "Beta", 1010},
    {"ceti", "Ceti", 1020},
    {"delta", "Delta", 1030},
    {"epsilon", "Epsilon", 1040},
    {"fenix", "Fenix", 1050},
    {"gamma", "Gamma", 1060},
    {"helion", "Helion", 1070},
    {"ixion", "Ixion", 1080},
    {"juno", "Juno", 1090},
    {"research", "Research", 1110},
    {"lab", "The Beta Lab", 1120},
    {"ege", "Son-Egetuar", 1130},
    {"arch", "Wasta", 1140},
    {"sing", "The Singularity", 1150},
    {"cot", "City of Tomorrow", 1160},
    {"inst", "Fenix Institute", 1170},
    {"gcorp", "Gamma Corporation", 1180},
    {"corvus", "Corvus", 1190},
    {"tiberius", "Tiberius", 1200},
    {"excen", "Expedition Centre", 1210},
    {"colossus", "Colossus", 1220},
    {"ouroboros", "Ouroboros", 1230},
}};

constexpr std::string_view Numerals[] = {"I", "II", "III"};

template <LogGroup group, int number>
LogEntry& Note(GameState& state) {
    return state.PersonalLog[group][number];
}

// Tutorials must come first and then three notes for each group in the order of LogGroup, since
// PersonalEntry and Body count on these places.
std::vector<LogbookEntry> MakeEntries() {
    std::vector<LogbookEntry> entries;
    for (int index = 0; index < TutorialEntries.Count; ++index) {
        const auto sequence = static_cast<Tutorial>(index);
        const TutorialRow& row = Tutorials()[sequence];
        entries.push_back({.Name = std::string(TutorialEntries[sequence].Name),
                           .Title = std::string(row.Title),
                           .Kind = LogKind::Tutorial,
                           .Offset = TutorialEntries[sequence].Offset,
                           .Flag = row.Flag,
                           .Stamp = row.Stamp});
    }
    for (int group = 0; group < Groups.Count; ++group) {
        const auto about = static_cast<LogGroup>(group);
        for (int number = 1; number <= 3; ++number) {
            entries.push_back({.Name = fmt::format("{}-{}", Groups[about].Name, number),
                               .Title = fmt::format("{} {}", Groups[about].Title, Numerals[number - 1]),
                               .Kind = LogKind::Personal,
                               .Offset = Groups[about].Offset + 2 * (number - 1),
                               .Readable = about != ExCen,
                               .Group = about,
                               .Number = number});
        }
    }
    // Takes a function and not a member pointer, because some conversations sit at an index inside
    // a member, which a member pointer can't name. The lambdas passed in must capture nothing to
    // convert to it.
    const auto event = [&](std::string_view name, std::string_view title, int offset, LogEntry& (*of)(GameState&)) {
        entries.push_back({.Name = std::string(name),
                           .Title = std::string(title),
                           .Kind = LogKind::Event,
                           .Offset = offset,
                           .Entry = of,
                           .Readable = true});
    };
    // clang-format off
    event("archeus-1", "Elder Archeus", 5000, [](GameState& s) -> LogEntry& { return s.LogEvent_Archeus1; });
    event("zen-gukz-1", "Zen Gukz", 5010, [](GameState& s) -> LogEntry& { return s.LogEvent_ZenGukz1; });
    event("mo-kuthz-1", "Mo Kuthz", 5020, [](GameState& s) -> LogEntry& { return s.LogEvent_MoKuthz1; });
    event("ubcx-1", "Ubcx", 5030, [](GameState& s) -> LogEntry& { return s.LogEvent_Ubcx1; });
    event("emperor-epsilon-1", "Emperor Epsilon I", 5040, [](GameState& s) -> LogEntry& { return s.LogEvent_Emperor[1]; });
    // The offset puts this between the Emperor's first and second conversation when their stamps
    // are equal.
    event("chad-from-sales-1", "Chad from Sales", 5042, [](GameState& s) -> LogEntry& { return s.LogEvent_Chad[1]; });
    event("emperor-epsilon-2", "Emperor Epsilon II", 5044, [](GameState& s) -> LogEntry& { return s.LogEvent_Emperor[2]; });
    event("emperor-epsilon-3", "Emperor Epsilon III", 5046, [](GameState& s) -> LogEntry& { return s.LogEvent_Emperor[3]; });
    event("gebblob-1", "Gebblob", 5050, [](GameState& s) -> LogEntry& { return s.LogEvent_Gebblob1; });
    // clang-format on
    return entries;
}

// Goes over the text once and doesn't look again at what it has put in: with two spaces replaced
// by one, four spaces become two. `from` must not be empty, or the search would never move on.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(from, start)) != std::string::npos; start = found + from.size())
        result.append(text, start, found - start).append(to);
    return result.append(text, start);
}

// The range from tab to carriage return also takes in newline, vertical tab and form feed.
bool IsSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Trims ASCII white space and the no-break and other wide spaces that a text may carry.
std::string Trim(std::string_view text) {
    constexpr std::string_view Wide[] = {"\u00A0", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
                                         "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029",
                                         "\u202F", "\u205F", "\u3000", "\u0085", "\u1680"};
    // One pass takes at most one ASCII space, from the front or else the back, but may take
    // several wide ones, so passes repeat until one removes nothing. Space, no-break space, space
    // before a word needs two passes and a third to stop.
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        if (IsSpace(text.front())) {
            text.remove_prefix(1);
            trimmed = true;
        } else if (IsSpace(text.back())) {
            text.remove_suffix(1);
            trimmed = true;
        }
        // Wide spaces are several bytes long and are compared whole, so no other character is cut
        // in half.
        for (std::string_view space : Wide) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return std::string(text);
}

std::string Reflow(std::string_view part) {
    // Blank lines go first, so that one becomes a single space; replacing single newlines first
    // would leave two.
    std::string text = ReplaceAll(std::string(part), "\n\n", " ");
    text = ReplaceAll(ReplaceAll(text, "\n", " "), "\t", " ");
    return text;
}

}  // namespace

// The vector is built on the first call and never changed, so spans, references and addresses
// taken from it stay valid.
std::span<const LogbookEntry> LogbookEntries() {
    static const std::vector<LogbookEntry> entries = MakeEntries();
    return entries;
}

// The number must be 1 to 3, as nothing is checked. With 28 tutorials in front, the third note of
// group 1 is at 28 + 3 + 3 - 1 = 33, which is beta-3.
const LogbookEntry& PersonalEntry(LogGroup group, int number) {
    return LogbookEntries()[TutorialEntries.Count + 3 * static_cast<int>(group) + number - 1];
}

// Read is null for a tutorial, so callers must check the kind or Readable before using it.
LogFields LogbookEntry::Of(GameState& state) const {
    if (Kind == LogKind::Tutorial) return {&(state.*Flag), nullptr, &(state.*Stamp)};
    LogEntry& entry = Group ? state.PersonalLog[*Group][Number] : Entry(state);
    return {&entry.Unlocked, &entry.Read, &entry.TimeStamp};
}

std::string LogbookEntry::Body(const GameState& state) const {
    // A note is returned as written, with its own line breaks; only the other two kinds are
    // reflowed.
    if (Kind == LogKind::Personal) return std::string(DiaryNote(*Group, Number));
    if (Kind == LogKind::Event) return CleanUpText(ConversationParts(Name, state));

    // The distance from the front of the list is the Tutorial value. This holds only for an entry
    // inside the list; on a copy the subtraction has no meaning.
    const TutorialRow& row = Tutorials()[static_cast<Tutorial>(&*this - LogbookEntries().data())];
    std::vector<std::optional<std::string_view>> parts;
    for (std::size_t page = 0; page < row.Pages.size(); ++page) {
        parts.emplace_back(row.Pages[page].Text);
        // Pages count from 0, so a FootnoteAfter of 1 puts the footnote after the second page.
        if (!row.Footnote.empty() && page == row.FootnoteAfter) parts.emplace_back(row.Footnote);
    }
    return CleanUpText(parts);
}

std::string CleanUpText(std::span<const std::optional<std::string_view>> parts) {
    // An absent first part makes the whole result empty, whatever follows it; a later one is
    // merely skipped.
    if (parts.empty() || !parts.front()) return {};
    std::string result = Trim(ReplaceAll(Reflow(*parts.front()), "  ", " "));
    for (const std::optional<std::string_view>& part : parts.subspan(1)) {
        // Reflow has removed all newlines from the part, so those in the result only separate
        // parts.
        if (part) result += "\n" + Trim(Reflow(*part));
    }
    // Each pass halves a run of spaces, rounding up: 4 become 2 and then 1, while 5 become 3 and
    // then 2. The first part has had one pass more.
    return ReplaceAll(ReplaceAll(result, "  ", " "), "  ", " ");
}

std::string ConvertSecondsToDate(std::int64_t seconds, DateTime now) {
    using namespace std::chrono;
    // From the first second of the year 1 to the last of 4999, which is 9999 once shown.
    constexpr std::int64_t First = -62135596800, Last = 95617584000 - 1;
    // The range is checked before any calendar arithmetic, and the upper end keeps the shown year
    // to four digits.
    const sys_seconds moment = seconds >= First && seconds <= Last ? sys_seconds(std::chrono::seconds(seconds))
                                                                   : floor<std::chrono::seconds>(now);
    const sys_days day = floor<days>(moment);
    year_month_day date = year_month_day(day) + years(5000);
    // Adding years keeps month and day, which can give a 29 February that doesn't exist: 2000 is a
    // leap year but 7000 is not, so the date becomes 7000..02..28.
    if (!date.ok()) date = date.year() / date.month() / 28;
    // The day was rounded down and not toward zero, so the time is never negative: a stamp of -1
    // reads 6969..12..31..2359, and 0 reads 6970..01..01..0000.
    const hh_mm_ss time(moment - day);
    return fmt::format("{:04}..{:02}..{:02}..{:02}{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count());
}

}  // namespace orvak
