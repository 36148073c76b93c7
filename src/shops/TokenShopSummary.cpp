// The summary: every line's level with a colour for how far it has come, and the counts of the side economy. A
// snapshot, filled as it opens.

#include <fmt/format.h>

#include "core/TimeText.h"
#include "shops/TokenShop.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

// The colour of a line's progress: at its top level, on the way, not begun.
Color ProgressColor(int level, int cap) {
    if (cap - level < 1) return theme::ShopLineMaxed;
    return level == 0 ? theme::TalentUnbought : theme::TalentBegun;
}

}  // namespace

void TokenShop::OpenTokenShopSummaryPanel() {
    const TokenSummaryWidgets& summary = widgets.Summary;
    const Converter& numbers = mm.Numbers;
    summary.UserName->SetText(mm.Username);
    summary.SENumber->SetText(numbers.NumberToString(mm.PS->SENumber()));
    summary.PlayerLevel->SetText(numbers.NumberToString(mm.PlayerLevel));
    summary.TokensSpent->SetText(numbers.NumberToString(mm.AllTimeTokensUsed));

    // An output line's colour follows its second tier: a full first tier that has none of the second is grey, with
    // its star.
    const int top = tuning.TokenOutBaseMax;
    for (int index = 0; index < PerTokenOutput<int>::Count; ++index) {
        const auto line = static_cast<TokenOutput>(index);
        const TokenSummaryLine& row = summary.Outputs[line];
        const bool second = SecondTier(line);
        row.Level->SetText(second ? fmt::format("{} / {}", TokenTier1Max + Level2(line), TokenTier1Max + top)
                                  : fmt::format("{} / {}", Level1(line), TokenTier1Max));
        row.Star->SetActive(second);
        row.Lock->SetActive(!Opens(line));
        row.Fill->SetColor(ProgressColor(Level2(line), top));
    }
    for (int index = 0; index < PerTokenBotLine<int>::Count; ++index) {
        const auto line = static_cast<TokenBotLineName>(index);
        const TokenSummaryLine& row = summary.Bots[line];
        row.Level->SetText(OverTop(Level(line), Cap(line)));
        row.Lock->SetActive(SummaryCovers(line));
        row.Fill->SetColor(ProgressColor(Level(line), Cap(line)));
    }

    summary.DailyClaims->SetText(numbers.NumberToString(mm.DaysClaimed));
    summary.TasksDone->SetText(numbers.NumberToString(mm.BaseTasksDone));
    const std::array tasks = {mm.TotalMemoryCardTasks, mm.TotalEnterPasswordTasks, mm.TotalInputDataTasks,
                              mm.TotalQuizTasks, mm.TotalSimbotSaysTasks};
    for (int kind = 0; kind < 5; ++kind) summary.Tasks[kind]->SetText(numbers.NumberToString(tasks[kind]));
    summary.Trophies->SetText(numbers.NumberToString(mm.AchievementTrophies));
    const std::array held = {mm.TimeSkip03, mm.TimeSkip05, mm.TimeSkip12, mm.TimeSkip60};
    const std::array gained = {mm.Total03TimeSkipsGained, mm.Total05TimeSkipsGained, mm.Total12TimeSkipsGained,
                               mm.Total60TimeSkipsGained};
    for (int size = 0; size < 4; ++size) {
        summary.SkipsHeld[size]->SetText(numbers.NumberToString(held[size]));
        summary.SkipsGained[size]->SetText(numbers.NumberToString(gained[size]));
    }
    const std::array chests = {mm.BasicChestClickedAmt, mm.RareChestClickedAmt, mm.EpicChestClickedAmt};
    for (int kind = 0; kind < 3; ++kind) summary.Chests[kind]->SetText(numbers.NumberToString(chests[kind]));

    // The start of a game after a hard reset is written in pale red.
    const std::string date = FormatShortDate(DateTime{std::chrono::seconds{mm.TimeofNewGame}});
    summary.StartGameDate->SetText(
        fmt::format("<color=#{}>{}</color>", mm.HardResetsDone != 0 ? "CC8F8F" : "CCCCCC", date));
    summary.Panel->Show();
}

}  // namespace orvak
