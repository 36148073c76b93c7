// The summary: every line's level with a colour for how far it has come, every boost with a tick, the G-Point booster
// and the tasks done. A snapshot, filled as it opens.

#include <fmt/format.h>

#include "gcorp/GCorp.h"
#include "shops/CrystalLooks.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using enum CrystalLineName;

// The colour of a line's progress: at its cap, on the way, not begun.
Color ProgressColor(int level, int cap) {
    if (cap - level < 1) return theme::ShopLineMaxed;
    return level == 0 ? theme::TalentUnbought : theme::TalentBegun;
}

}  // namespace

// The summary covers a row by the shop's own rule, but for two: the all-particles output row shows from level 4, and
// the all-particles and energy-price cost rows are always covered. Older players know the page this way.
bool CrystalShop::SummaryCovers(CrystalLineName line) const {
    if (line == Out_AP) return !mm.L4CameraTasksToolbeltP;
    if (line == Out_EP) return false;
    if (line == Cost_AP || line == Cost_EP) return true;
    return !Opens(line);
}

void CrystalShop::OpenCrystalShopSummaryPanel() {
    CloseCrystalUpgradesHelpPanels();
    const CrystalSummaryWidgets& summary = widgets.Summary;
    summary.UserName->SetText(mm.Username);
    summary.SENumber->SetText(mm.Numbers.NumberToString(mm.PS->SENumber()));
    summary.PlayerLevel->SetText(mm.Numbers.NumberToString(mm.PlayerLevel));
    summary.CrystalsSpent->SetText(mm.Numbers.NumberToString(mm.AllTimePremiumSpent));

    ForEachLine([this, &summary](CrystalLineName line) {
        const CrystalSummaryLine& row = summary.Lines[line];
        row.Lock->SetActive(SummaryCovers(line));
        row.Fill->SetColor(ProgressColor(Level(line), Cap(line)));
        row.Level->SetText(OverTop(mm.Numbers.NumberToString(Level(line)), std::to_string(Cap(line))));
    });

    const int booster = mm.GpBoosterLevel;
    const int boosterMax = mm.GC->GpBoosterMaxLevel();
    summary.GPBoosterFill->SetColor(booster >= boosterMax ? theme::ShopLineMaxed
                                    : booster == 0        ? theme::TalentUnbought
                                                          : theme::TalentBegun);
    summary.GPBoosterLock->SetActive(!mm.GCorpPAT);
    summary.GPBooster->SetText(
        fmt::format("x{} /1024", mm.Numbers.NumberToString(mm.GC->GpBoosterMultiplier(), {.DecimalPlaces = 0})));
    summary.BaseTasks->SetText(mm.Numbers.NumberToString(mm.BaseTasksDone));

    // A boost is covered by the one-timer tab's own rule, the bundles' included; the Alpha boost never is.
    ForEachBoost([this, &summary](OneTimer boost) {
        const CrystalSummaryBoost& row = summary.Boosts[boost];
        row.Owned->SetActive(Owned(boost));
        row.Lock->SetActive(boost != OneTimer::OTB_A && !Opens(boost) && !Owned(boost));
    });
    summary.Panel->Show();
}

}  // namespace orvak
