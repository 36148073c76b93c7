// The respec, and the panel where the player asks for it.

#include <fmt/format.h>

#include "progression/LoadoutsHandler.h"
#include "progression/TalentTrees.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// From the widest to the narrowest. Chosen returns the first that is set, so this order decides
// which one holds.
constexpr Refund EveryRefund[] = {Refund::All, Refund::R4to6, Refund::R6, Refund::None};
// The choice takes this row and all below it. For None it is one past the last row, so that no
// talent is reached.
constexpr PerRefund<int> FirstRefundedRow{{1, 4, 6, TalentRows + 1}};

// Lets the save's separate flags be read and written by tree and choice. The rows follow the order
// of Tree, the columns that of Refund.
constexpr PerTree<PerRefund<bool TalentState::*>> OptionFlags{{
    {{&MM::LPRefund_PP_All, &MM::LPRefund_PP_R4to6, &MM::LPRefund_PP_R6, &MM::LPRefund_PP_None}},
    {{&MM::LPRefund_IC_All, &MM::LPRefund_IC_R4to6, &MM::LPRefund_IC_R6, &MM::LPRefund_IC_None}},
}};

// Where an old save has several set, the widest holds.
std::optional<Refund> Chosen(const TalentState& state, Tree tree) {
    for (const Refund refund : EveryRefund) {
        if (state.*OptionFlags[tree][refund]) return refund;
    }
    return std::nullopt;
}

// A tree without a choice counts as None and gives nothing back.
int FirstChosenRow(const TalentState& state, Tree tree) {
    return FirstRefundedRow[Chosen(state, tree).value_or(Refund::None)];
}

// Sets one flag and clears the other three, so that a single choice is left for the tree.
void Choose(TalentState& state, Tree tree, Refund choice) {
    for (const Refund refund : EveryRefund) state.*OptionFlags[tree][refund] = refund == choice;
}

}  // namespace

void TalentTrees::HookUpRefunds() {
    widgets.OpenRefund->OnClick += [this] { OpenLPRefundPanel(); };
    widgets.Refunds.Respec->OnToggled += [this](bool on) {
        mm.RespecTalents = on;
        CheckRespecToggle();
    };
    for (const Tree tree : BothTrees) {
        for (const Refund refund : EveryRefund) {
            widgets.Refunds.Options[tree][refund].Choose->OnClick += [this, tree, refund] {
                // The choice is stored first, because the amounts are worked out from the flags.
                Choose(mm, tree, refund);
                CalculateLPRefundAmount();
            };
        }
    }
}

// Takes no notice of the chosen rows. Levels and spent points go together, or the unspent points
// would no longer fit the levels.
void TalentTrees::ClearTalents() {
    mm.PPLVL = mm.ICLVL = {};
    mm.MELVL = {};
    mm.LevelPointsSpent = 0;
}

// It opens the menu once talents are unlocked, so that the player sees the points come back. All is set for the PP
// tree beside whatever else was chosen: the widest choice is the one read.
void TalentTrees::TalentsReset() {
    // Set directly and not through Choose, so a narrower flag may stay set until the next choice
    // clears it.
    mm.LPRefund_PP_All = true;
    ClearTalents();
    CloseSubMenus();
    if (mm.TalentsP) mm.MN->Open(Menu::Talents);
    // Comes after the clearing, which would wipe any levels set before it.
    if (mm.currentTalentLoadout != NoLoadout) mm.Loadouts->ApplyTalentLoadout();
}

void TalentTrees::RespecIfRequested() {
    // The request is taken back as it is read, so one request gives one respec.
    if (!std::exchange(mm.RespecTalents, false)) return;
    TalentsReset();
    CheckRespecToggle();
}

void TalentTrees::CheckRespecToggle() {
    widgets.Refunds.Respec->SetOn(mm.RespecTalents);
    widgets.OpenRefund->SetCaption(mm.RespecTalents ? "Refund pending" : "Refund LP");
}

void TalentTrees::OpenLPRefundPanel() {
    // Only PP is asked. If it has no choice, All is set for each tree, over any choice that IC
    // had.
    if (!Chosen(mm, Tree::PP)) {
        for (const Tree tree : BothTrees) Choose(mm, tree, Refund::All);
        mm.LPRefund_ME_All = true;
    }
    CalculateLPRefundAmount();
    widgets.Refunds.Panel->Show();
}

void TalentTrees::CalculateLPRefundAmount() {
    const TalentRefundWidgets& panel = widgets.Refunds;
    const auto text = [this](std::int64_t points) { return mm.Numbers.NumberToString(points); };

    std::int64_t refunded = 0;
    std::string kept;
    for (const Tree tree : BothTrees) {
        const int firstRow = FirstChosenRow(mm, tree);
        for (const Refund refund : EveryRefund) {
            // The tile for None has no text for points, hence the test.
            const auto& [button, spent] = panel.Options[tree][refund];
            // The four first rows differ, so one tile per tree is outlined.
            button->SetOutline(FirstRefundedRow[refund] == firstRow ? theme::LevelPoints.Accent : Clear);
            if (spent) spent->SetText("LP SPENT: " + text(CurrentProgress(tree, FirstRefundedRow[refund])));
        }
        // With 120 LP in a tree, 80 of them from row 4 down, "Rows 4-6" adds 80 to the refund and
        // lists 40 as kept.
        const std::int64_t points = CurrentProgress(tree, firstRow);
        refunded += points;
        kept += fmt::format("{}: {}   ", TreeCode[tree], text(CurrentProgress(tree) - points));
    }
    panel.LPToRefundText->SetText(text(refunded));
    panel.LPStillSpentText->SetText(kept + "Total: " + text(mm.LevelPointsSpent - refunded));

    // The message covers the switch.
    const bool impossible = RefundIsImpossible();
    panel.ErrorMsg->SetActive(impossible);
    // The request is dropped as well, since the player could not reach the covered switch to take
    // it back.
    if (impossible) mm.RespecTalents = false;
    CheckRespecToggle();
}

// Whether a talent that is kept would ask for more points spent than are kept.
bool TalentTrees::RefundIsImpossible() const {
    // Kept points are summed over both trees, but the needs are not: the highest one decides. With
    // 30 LP kept and a talent asking for 40 the answer is yes, with 40 kept it is no. If nothing
    // is kept, 0 is not above 0, and the refund is possible.
    std::int64_t kept = 0;
    int needed = 0;
    for (const Tree tree : BothTrees) {
        for (const Talent& talent : TalentTable[tree]) {
            if (talent.Row() >= FirstChosenRow(mm, tree) || Level(talent) <= 0) continue;
            kept += std::int64_t{Level(talent)} * talent.LPPerLevel();
            needed = std::max(needed, LPReq(talent));
        }
    }
    return needed > kept;
}

}  // namespace orvak
