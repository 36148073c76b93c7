// The statistics menu: a row for each resource, and the counters under them.

#include <fmt/format.h>

#include "kit/Basics.h"
#include "kit/Theme.h"
#include "loop/OfflineIncome.h"
#include "records/Statistics.h"
#include "shops/DailyRewards.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using RowKind = StatisticRow::Kind;

// A start before this is no start: the save is older than the stamp.
constexpr std::int64_t EarliestNewGame = 1499999999;

// The order of the calls is the order on screen, and the index of a row here is its index in
// StatisticsWidgets::Rows. Both lists are walked side by side, so the screen must build its rows
// from this one.
std::vector<StatisticRow> MakeRows() {
    std::vector<StatisticRow> rows;
    // The getter is a plain function pointer, so the lambdas passed in can't capture the particle.
    // Its index is stored in the row instead, and handed back to the getter on each read.
    const auto add = [&](std::string name, std::string title, Motif look, const Statistic* (*of)(const GameState&, int),
                         int index = 0, RowKind is = RowKind::Plain) {
        rows.push_back({std::move(name), std::move(title), look, is, of, index});
    };
    const auto of = [](Particle particle) { return theme::Particles[IndexOf(particle)]; };
    // clang-format off
    add("cash", "Cash", theme::Cash, [](const GameState& s, int) { return &s.Cash_Gained; });
    for (Particle particle : EveryParticle) {
        // IndexOf on the way in and EveryParticle[i] on the way out have to undo each other, or a
        // row would show another particle's total.
        add(NodeName(ResourceName[particle]), std::string(ResourceName[particle]), of(particle),
            [](const GameState& s, int i) { return &s.Gained[EveryParticle[i]]; }, IndexOf(particle));
    }
    add("data-cubes", "Data Cubes", theme::DataCubes, [](const GameState& s, int) { return &s.DC_Gained; }, 0, RowKind::DataCubes);
    add("artifacts", "Artifacts", theme::Egetuarium, [](const GameState& s, int) { return &s.Art_Gained; });
    for (Particle particle : ArtifactParticles) {
        // The index is the particle's place in EveryParticle, not in the shorter list being looped
        // over, because the getter looks it up there. The solutions and emblems below do the same.
        add(fmt::format("{}-artifacts", NodeName(ParticleName[particle])), fmt::format("{} Artifacts", ParticleName[particle]), of(particle),
            [](const GameState& s, int i) { return &s.Art_GainedWith[EveryParticle[i]]; }, IndexOf(particle));
    }
    add("solutions", "Solutions", theme::Laboratory, [](const GameState& s, int) { return &s.Sol_Gained; });
    for (Particle particle : EveryParticle) {
        if (!PerSolution<int>::Has(particle)) continue;
        add(fmt::format("{}-solutions", NodeName(ParticleName[particle])), fmt::format("{} Solutions", ParticleName[particle]), of(particle),
            [](const GameState& s, int i) { return &s.Sol_GainedWith[EveryParticle[i]]; }, IndexOf(particle));
    }
    add("g-points", "G-Points", theme::GPoints, [](const GameState& s, int) { return &s.GPnts_Gained; });
    // The conversions are plain fields of the state with no Statistic behind them, so the getter
    // is null. Code that reads a row has to test its kind before calling Of.
    add("g-point-conversions", "G-Point conversions", {theme::GPoints.Accent, "currency_exchange"}, nullptr, 0, RowKind::Conversions);
    add("extractions", "Extractions", {theme::Tiberius.Accent, "hardware"}, [](const GameState& s, int) { return &s.Ext_Gained; }, 0, RowKind::Extractions);
    add("emblems", "Emblems", theme::Corvus, [](const GameState& s, int) { return &s.Emb_Gained; });
    for (Particle particle : EmblemParticles) {
        add(fmt::format("{}-emblems", NodeName(ParticleName[particle])), fmt::format("{} Emblems", ParticleName[particle]), of(particle),
            [](const GameState& s, int i) { return &s.Emb_GainedWith[EveryParticle[i]]; }, IndexOf(particle));
    }
    add("penrose", "Penrose", theme::Ouroboros, [](const GameState& s, int) { return &s.J_Penrose_Gained; }, 0, RowKind::Penrose);
    // clang-format on
    for (StatisticRow& row : rows) row.HiddenAtOpen = row.Name == "gamma-artifacts" || row.Name == "helion-emblems";
    return rows;
}

// An unknown name gives the number of rows, one past the end, and the callers index with the
// result unchecked. Pass only names that MakeRows produces.
std::size_t RowNamed(std::string_view name) {
    const auto& rows = StatisticRows();
    return std::ranges::find(rows, name, &StatisticRow::Name) - rows.begin();
}

}  // namespace

// Built on the first call and kept, so the reference stays good and the indices never shift while
// the game runs.
const std::vector<StatisticRow>& StatisticRows() {
    static const std::vector<StatisticRow> rows = MakeRows();
    return rows;
}

// As with the rows, the position here is the position in StatisticsWidgets::Counters. The lambdas
// that spell out "-> double" need it: without a capture they turn into the Value pointer only if
// the return type matches exactly. Tickets used are worked out, not counted: 40 gained with 12
// still held shows 28.
const std::vector<StatisticCounter>& StatisticsCounters() {
    // clang-format off
    static const std::vector<StatisticCounter> counters{
        {"crystals", "Crystals gained", [](const GameState& s) -> double { return s.AllTimePremiumGained; }},
        {"tokens", "Tokens gained", [](const GameState& s) { return s.AllTimeTokensGained; }, 2},
        {"task-tickets", "Task tickets gained", [](const GameState& s) -> double { return s.AllTimeTaskTicketsGained; }},
        {"task-tickets-used", "Task tickets used",
         [](const GameState& s) -> double { return s.AllTimeTaskTicketsGained - s.TaskTickets; }},
        {"tasks-done", "Tasks done", [](const GameState& s) -> double { return s.BaseTasksDone; }},
        {"memory-card-tasks", "Memory Card tasks", [](const GameState& s) -> double { return s.TotalMemoryCardTasks; }},
        {"password-tasks", "Enter Password tasks", [](const GameState& s) -> double { return s.TotalEnterPasswordTasks; }},
        {"input-data-tasks", "Input Data tasks", [](const GameState& s) -> double { return s.TotalInputDataTasks; }},
        {"quiz-tasks", "Quiz tasks", [](const GameState& s) -> double { return s.TotalQuizTasks; }},
        {"game-bro-tasks", "GameBro tasks", [](const GameState& s) -> double { return s.TotalGameBroTasks; }},
        {"simbot-says-tasks", "Simbot Says tasks", [](const GameState& s) -> double { return s.TotalSimbotSaysTasks; }, 0, true},
        {"small-time-skips", "Small time skips", [](const GameState& s) -> double { return s.Total03TimeSkipsGained; }},
        {"medium-time-skips", "Medium time skips", [](const GameState& s) -> double { return s.Total05TimeSkipsGained; }},
        {"large-time-skips", "Large time skips", [](const GameState& s) -> double { return s.Total12TimeSkipsGained; }},
        {"huge-time-skips", "Huge time skips", [](const GameState& s) -> double { return s.Total60TimeSkipsGained; }, 0,
         true},
    };
    // clang-format on
    return counters;
}

// A year is a flat 365 days, and minutes are dropped. For 34,578,000 seconds, days is a little
// over 400 and whole is 400, which gives 1 year and 35 days; 9,605 hours modulo 24 leaves 5.
// Exactly 365 days reads "Y: 1 D: 0 H: 0".
std::string StatisticsDuration(std::int64_t seconds) {
    const double days = static_cast<double>(seconds) / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    if (days >= 365) {
        const auto whole = static_cast<std::int64_t>(days);
        return fmt::format("Y: {} D: {} H: {}", whole / 365, whole % 365, hours);
    }
    return fmt::format("D: {} H: {}", static_cast<std::int64_t>(days), hours);
}

void Statistics::Start() {
    mm.MN->Attach(Menu::Statistics, {widgets.Panel, [this] { OpenStatisticsMenu(); }, [] {}});
    for (std::size_t row = 0; row < widgets.Rows.size(); ++row) {
        // The row is captured by value, since the loop variable is gone by the time of a click.
        // The box's own visibility is the only record of open or closed, so there is no flag to
        // keep in step.
        widgets.Rows[row].SubbarsButton->OnClick += [this, row] {
            if (widgets.Rows[row].BoxLastSim->IsActive()) {
                CloseSubbars(row);
            } else {
                OpenSubbars(row);
            }
        };
    }
}

bool Statistics::StatisticsMenuIsOpen() const {
    return mm.MN->IsOpen(Menu::Statistics);
}

// Runs as the menu's opening callback. The two text updates return at once unless the navigator
// already reports the menu as open, so it has to do so before calling this.
void Statistics::OpenStatisticsMenu() {
    // Judged anew at each opening, so a hard reset, which zeroes AllTime, hides this row again. No
    // row is given the name "stones" outright; it has to come out of NodeName in the particle
    // loop.
    widgets.Rows[RowNamed("stones")].Box->SetActive(mm.Gained[Particle::Juno].AllTime > 0);
    widgets.Rows[RowNamed("penrose")].Box->SetActive(mm.OuroCycles > 0);
    for (std::size_t row = 0; row < widgets.Rows.size(); ++row) {
        // Only hides: nothing in this method shows such a row again.
        if (StatisticRows()[row].HiddenAtOpen) widgets.Rows[row].Box->Hide();
    }
    for (std::size_t counter = 0; counter < widgets.Counters.size(); ++counter) {
        if (StatisticsCounters()[counter].HiddenAtOpen) widgets.Counters[counter].Box->Hide();
    }
    UpdateAllMainStatisticsTexts();
    SetAllPreviousStatTexts();
    CloseAllSubbars();
}

void Statistics::UpdateAllMainStatisticsTexts() {
    if (!StatisticsMenuIsOpen()) return;
    const Converter& numbers = mm.Numbers;
    for (std::size_t index = 0; index < widgets.Rows.size(); ++index) {
        const StatisticRow& row = StatisticRows()[index];
        const StatisticRowWidgets& texts = widgets.Rows[index];
        // Comes before the dereference below, because Of is null for this kind.
        if (row.Is == RowKind::Conversions) {
            texts.TextThisSR->SetText(numbers.NumberToString(mm.GpConversionsThisSR, TwoDecimals));
            texts.TextThisSE->SetText(numbers.NumberToString(mm.GpConversionsThisSE, TwoDecimals));
            texts.TextAllTime->SetText(numbers.NumberToString(mm.AllTimeGpConversions, TwoDecimals));
            continue;
        }
        const Statistic& statistic = *row.Of(mm, row.Index);
        switch (row.Is) {
            case RowKind::DataCubes:
                // Data Cubes have no figure for a single simulation, so the column gets fixed
                // words while the other two are read as usual.
                texts.TextThisSR->SetText("N/A");
                texts.TextThisSE->SetText(numbers.NumberToString(statistic.ThisSE, TwoDecimals));
                texts.TextAllTime->SetText(numbers.NumberToString(statistic.AllTime, TwoDecimals));
                break;
            case RowKind::Extractions:
                texts.TextThisSR->SetText(numbers.NumberToString(statistic.ThisSR, TwoDecimals));
                // Until a rollover the running simulation is not yet in ThisSE, nor either of them
                // in AllTime, so they are added for display. With 5, 10 and 100 stored, the row
                // reads 5, 15 and 115, and 115 is also what AllTime holds after both rollovers.
                // Adding these sums for another kind would count its gains twice if its totals are
                // already kept up to date.
                texts.TextThisSE->SetText(numbers.NumberToString(statistic.ThisSE + statistic.ThisSR, TwoDecimals));
                texts.TextAllTime->SetText(
                    numbers.NumberToString(statistic.AllTime + statistic.ThisSE + statistic.ThisSR, TwoDecimals));
                break;
            case RowKind::Penrose:
                texts.TextThisSR->SetText(numbers.NumberToString(statistic.ThisSR));
                texts.TextThisSE->SetText(numbers.NumberToString(statistic.ThisSE));
                // All time comes from the cycle counter, the same value that decides whether the
                // row is shown, and not from the Statistic.
                texts.TextAllTime->SetText(numbers.NumberToString(mm.OuroCycles));
                break;
            default:
                texts.TextThisSR->SetText(numbers.NumberToString(statistic.ThisSR, TwoDecimals));
                texts.TextThisSE->SetText(numbers.NumberToString(statistic.ThisSE, TwoDecimals));
                texts.TextAllTime->SetText(numbers.NumberToString(statistic.AllTime, TwoDecimals));
        }
    }

    for (std::size_t index = 0; index < widgets.Counters.size(); ++index) {
        const StatisticCounter& counter = StatisticsCounters()[index];
        // Decimals comes from the counter's entry: 2 for tokens, 0 for the rest.
        widgets.Counters[index].Text->SetText(
            numbers.NumberToString(counter.Value(mm), {.DecimalPlaces = counter.Decimals}));
    }

    if (mm.TimeofNewGame > EarliestNewGame) {
        widgets.TimeSinceNewGameText->SetText(StatisticsDuration(mm.OI->UnixNow() - mm.TimeofNewGame));
    } else {
        widgets.TimeSinceNewGameText->SetText("\u00AF\\_(\u30C4)_/\u00AF");
        // This refresh writes to the game state. The shrug stands until the next refresh, which
        // counts from LaunchDate provided that date passes the test above.
        mm.TimeofNewGame = DailyRewards::LaunchDate;
    }
    // The tick count goes in as seconds, so this line is right only while a tick lasts one second.
    widgets.TotalTimePlayedText->SetText(StatisticsDuration(mm.TicksAllTime));
}

// Kept apart from the running totals because the previous values change at a rollover or a hard
// reset, not with each tick.
void Statistics::SetAllPreviousStatTexts() {
    if (!StatisticsMenuIsOpen()) return;
    for (std::size_t index = 0; index < widgets.Rows.size(); ++index) {
        const StatisticRow& row = StatisticRows()[index];
        const StatisticRowWidgets& texts = widgets.Rows[index];
        if (row.Is == RowKind::Conversions) {
            texts.TextLastSim->SetText(mm.Numbers.NumberToString(mm.GPConversionsLastSR, TwoDecimals));
            texts.TextLastSE->SetText(mm.Numbers.NumberToString(mm.GPConversionsLastSE, TwoDecimals));
        } else {
            texts.TextLastSim->SetText(mm.Numbers.NumberToString(row.Of(mm, row.Index)->LastSR, TwoDecimals));
            texts.TextLastSE->SetText(mm.Numbers.NumberToString(row.Of(mm, row.Index)->LastSE, TwoDecimals));
        }
    }
}

// The Penrose row stays as it was left.
void Statistics::CloseAllSubbars() {
    for (std::size_t row = 0; row < widgets.Rows.size(); ++row) {
        if (StatisticRows()[row].Is != RowKind::Penrose) CloseSubbars(row);
    }
}

// The box and the arrow have to change together. A click looks only at the box, so an arrow
// changed elsewhere would point the wrong way.
void Statistics::OpenSubbars(std::size_t row) {
    widgets.Rows[row].BoxLastSim->Show();
    widgets.Rows[row].Arrow->SetPicture("expand_less");
}

void Statistics::CloseSubbars(std::size_t row) {
    widgets.Rows[row].BoxLastSim->Hide();
    widgets.Rows[row].Arrow->SetPicture("expand_more");
}

}  // namespace orvak
