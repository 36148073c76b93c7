/*
 * Fills and toggles three panels beside the perk tree (overview, player summary, active bonuses)
 * and folds the per-path count boxes away and back. HookUpPanels ties the buttons to the methods
 * here, so the widget pointers must be bound before it runs. Each opening handler copies the
 * current state from mm and the perk counters into the labels, then shows its panel. The nodes are
 * built in PerkPanelsScreen.cpp, and the two files must agree on the array positions, since a
 * widget is found by index alone.
 */
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/TimeText.h"
#include "loop/StartGameSetter.h"
#include "singularity/PerksSingularity.h"
#include "singularity/Singularity.h"
#include "ui/ButtonRecoloring.h"

// The panels beside the tree. They only show: nothing here changes the game.

namespace orvak {
namespace {

using enum Perk;

constexpr PerkPath Attached[] = {PerkPath::White, PerkPath::Red, PerkPath::Blue, PerkPath::Yellow};

// Tiers count from 1, so slot 0 of the four arrays is not read. WhatBarsToShow uses the answer for
// bars that list no perk of their own.
bool AnyAttachment(const MM& mm) {
    for (int tier = 1; tier <= 3; ++tier)
        if (mm.WIA[tier] || mm.RIA[tier] || mm.BIA[tier] || mm.YIA[tier]) return true;
    return false;
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    // Text that is empty or all whitespace leaves here, because the length sum below needs a real
    // first and last position.
    if (first == std::string_view::npos) return {};
    // The + 1 keeps the last character: for two spaces, "v1" and a line feed, first is 2 and last
    // is 3, so the length is 2.
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

}  // namespace

// The tier is used directly as an index into the tuning's requirements, so it has to be a tier
// that array holds.
std::string AttachmentRequirementText(const PerkTuning& tuning, PerkPath colour, int tier) {
    std::string_view suffix;
    switch (colour) {
        case PerkPath::Red: suffix = " LEVELS IN:\r\nRED INFINITY PERK"; break;
        case PerkPath::Blue: suffix = " LEVELS IN:\r\nBLUE INFINITY PERK"; break;
        case PerkPath::Yellow: suffix = " LEVELS IN:\r\nYELLOW INFINITY PERK"; break;
        // White has no case of its own and is covered here, as is a path that has no infinity
        // perk.
        default: suffix = " LEVELS IN:\r\nWHITE INFINITY PERK"; break;
    }
    return fmt::format("REQUIRES {}{}", tuning.requirement_InfinityAttachments[tier], suffix);
}

// The handlers keep the this pointer, so this object has to live as long as the buttons can be
// clicked.
void PerksSingularity::HookUpPanels() {
    PerkPanelWidgets& panels = widgets.Panels;
    // The texts are written before the panel shows, so the player does not see those of the last
    // opening.
    panels.OpenOverview->OnClick += [this] {
        UpdateOwnedPerksText();
        widgets.Panels.Overview.Panel->Show();
    };
    panels.Overview.Close->OnClick += [this] { widgets.Panels.Overview.Panel->Hide(); };
    panels.OpenSummary->OnClick += [this] { OpenPerkSummaryPanel(); };
    panels.Summary.Close->OnClick += [this] { widgets.Panels.Summary.Panel->Hide(); };
    panels.OpenBonuses->OnClick += [this] { OpenActivePerksBonusesPanel(); };
    panels.Bonuses.Close->OnClick += [this] { CloseActivePerksBonusesPanel(); };
    // The group is captured by value; each tab must remember its own number after the loop
    // variable has moved on.
    for (int group = 0; group < PerkStatGroups; ++group)
        panels.Bonuses.Tabs[group]->OnClick += [this, group] { PerkStats_Show(static_cast<PerkStatGroup>(group)); };
    widgets.HideBoxes->OnClick += [this] { HideButtonClicked(); };
    widgets.ExpandBoxes->OnClick += [this] { ExpandButtonClicked(); };
    // The first path's bonuses are the ones shown until the player picks another.
    PerkStats_Show(PerkStatGroup::R);
}

void PerksSingularity::UpdateOwnedPerksText() {
    const PerkOverviewWidgets& overview = widgets.Panels.Overview;
    const Converter& numbers = mm.Numbers;
    // The total adds unspent prisms to the perks owned: 3 prisms and 20 perks show as 23. The
    // summary panel uses the same sum.
    overview.TotalSE->SetText(numbers.NumberToString(mm.ChargedPrisms + TotalPerksOwnedCounter));
    overview.TotalPerksText->SetText(numbers.NumberToString(ColoredPerksOwned) + "/"
                                     + std::to_string(TotalPerksAvailable()));
    // Both arrays follow PerkPath. The sizes go by particle name, so Alpha stands beside Red, Beta
    // beside Blue and Gamma beside Green; a swapped entry would pair a count with another path's
    // size.
    const int owned[PathCount] = {RedPerks,    BluePerks,  YellowPerks, LimePerks,     PurplePerks,
                                  OrangePerks, WhitePerks, GreenPerks,  BurgundyPerks, TealPerks};
    const int sizes[PathCount] = {t.AlphaPerksAvailable, t.BetaPerksAvailable,    t.CetiPerksAvailable,
                                  t.DeltaPerksAvailable, t.EpsilonPerksAvailable, t.FenixPerksAvailable,
                                  t.WhitePerksAvailable, t.GammaPerksAvailable,   t.HelionPerksAvailable,
                                  t.IxionPerksAvailable};
    for (int path = 0; path < PathCount; ++path)
        overview.PathTexts[path]->SetText(numbers.NumberToString(owned[path]) + "/" + std::to_string(sizes[path]));
    // The infinity rows depend on coloured perks only. At 49 they are all hidden; at 50 the white
    // row and the attachment count show, even with a level of 0.
    if (ColoredPerksOwned >= 50) {
        overview.InfPanels[1]->Show();
        overview.TotalInfMasteryNodesPanel->Show();
        // Twelve is four colours with three tiers each.
        overview.TotalInfMasteryNodesBought->SetText(std::to_string(INFAttachmentPerks) + "/12");
        overview.TotalIPLevels[1]->SetText("Lv. " + numbers.NumberToString(InfinityPerkCounter_White));
        if (mm.PItemClaimed[100]) {
            // The two leading zeros let the infinity perk's own number, 2 to 4, serve as the
            // index.
            const int levels[] = {0, 0, InfinityPerkCounter_Alpha, InfinityPerkCounter_Beta, InfinityPerkCounter_Ceti};
            // Each row shows while its own infinity perk has a level.
            for (int perk = 2; perk <= 4; ++perk) {
                overview.TotalIPLevels[perk]->SetText("Lv. " + numbers.NumberToString(levels[perk]));
                overview.InfPanels[perk]->SetActive(mm.InfPLvl[perk] > 0);
            }
        } else {
            // Only rows 2 to 4 are hidden, as the white row was shown just above and does not
            // depend on this item.
            for (int perk = 2; perk <= 4; ++perk) overview.InfPanels[perk]->Hide();
        }
    } else {
        overview.TotalInfMasteryNodesPanel->Hide();
        for (int perk = 1; perk <= 4; ++perk) overview.InfPanels[perk]->Hide();
    }
    overview.RevAmtTxt->SetText(mm.ChargedPrisms >= 1 ? "x" + numbers.NumberToString(mm.ChargedPrisms) : "");
    overview.CurrentDCBonusText->SetText("+" + numbers.NumberToString(DCBonus(), TwoDecimals) + "%");
    SetMilestonesInPerkOverview();
    SetInfAttachementsInPerkOverview();
}

void PerksSingularity::SetMilestonesInPerkOverview() {
    const PerkOverviewWidgets& overview = widgets.Panels.Overview;
    for (int k = 1; k <= 14; ++k) {
        overview.MilestoneTexts[k]->SetText(std::to_string(mm.SCMilestone[k]) + "/10");
        // A milestone at level 0 reads "0/10" under its overlay; the first level uncovers it.
        overview.MilestoneOverlays[k]->SetActive(mm.SCMilestone[k] < 1);
    }
}

// The twelve marks lie in one array, three a colour, in the order white, red, blue, yellow. RIA2
// is at 3 + 2 - 1 = 4. OverviewScreen binds them by the same sum.
void PerksSingularity::SetInfAttachementsInPerkOverview() {
    const PerkOverviewWidgets& overview = widgets.Panels.Overview;
    for (int tier = 1; tier <= 3; ++tier) {
        overview.AttachmentOverlays[tier - 1]->SetActive(mm.WIA[tier]);
        overview.AttachmentOverlays[3 + tier - 1]->SetActive(mm.RIA[tier]);
        overview.AttachmentOverlays[6 + tier - 1]->SetActive(mm.BIA[tier]);
        overview.AttachmentOverlays[9 + tier - 1]->SetActive(mm.YIA[tier]);
    }
}

void PerksSingularity::OpenPerkSummaryPanel() {
    const PerkSummaryWidgets& summary = widgets.Panels.Summary;
    const Converter& numbers = mm.Numbers;
    // A player's name is shown as it stands, never read as markup.
    summary.Username->SetText(mm.Username);
    summary.SE->SetText(numbers.NumberToString(mm.ChargedPrisms + TotalPerksOwnedCounter));
    summary.PlayerLevel->SetText(numbers.NumberToString(mm.PlayerLevel));
    summary.SimResets->SetText(numbers.NumberToString(mm.SRsThisSE));
    const DateTime begun{std::chrono::seconds(mm.TimeofNewGame)};
    // A game begun again after a hard reset has its date in a warmer colour.
    const std::string_view colour = mm.HardResetsDone > 0 ? "<color=#CC8F8F>" : "<color=#8FB8CC>";
    summary.NewGameDate->SetText(std::string(colour) + FormatShortDate(begun) + "</color>");
    summary.GameVer->SetText(Trimmed(mm.SGS->VersionText()));
    // An infinity perk without a level gets an empty text instead of a 0.
    for (int perk = 1; perk <= 4; ++perk)
        summary.IP[perk]->SetText(mm.InfPLvl[perk] == 0 ? "" : numbers.NumberToString(mm.InfPLvl[perk]));
    // Boxes has a slot for every perk, but SummaryScreen binds only the coloured ones. Without the
    // test on the kind, the loop would reach the null slots of the infinity perks and attachments.
    for (const PerkRow& row : PerkRows())
        if (row.Kind == PerkKind::Coloured) summary.Boxes[static_cast<int>(row.Id)]->SetActive(Owns(mm, row.Id));
    mm.Sing->UpdateTimeSinceLastSE();
    // Before the first event there is no span to give, so both labels keep the text they have.
    if (SENumber() > 0) {
        summary.TimeSinceSE->SetText(SpanText(mm.Sing->SecondsSinceSE));
        summary.ActiveTimeSinceSE->SetText(SpanText(mm.Sing->TicksSinceSE));
    }
    summary.Panel->Show();
    SetInfAttachementsInPerkOverview();
    SetMilestonesInPerkOverview();
}

void PerksSingularity::OpenActivePerksBonusesPanel() {
    // The choice of bars and their texts are both settled before the panel shows.
    WhatBarsToShow();
    SetTexts();
    widgets.Panels.Bonuses.Panel->Show();
}

void PerksSingularity::CloseActivePerksBonusesPanel() {
    widgets.Panels.Bonuses.Panel->Hide();
}

// Switches exactly one group on and the rest off, which matters because the groups are stacked in
// the same place. It leaves the bars inside a group to WhatBarsToShow.
void PerksSingularity::PerkStats_Show(PerkStatGroup shown) {
    const ActiveBonusWidgets& bonuses = widgets.Panels.Bonuses;
    for (int group = 0; group < PerkStatGroups; ++group) {
        const bool lit = group == static_cast<int>(shown);
        bonuses.Groups[group]->SetActive(lit);
        TintReached(*bonuses.Tabs[group], lit);
    }
}

void PerksSingularity::WhatBarsToShow() {
    const ActiveBonusWidgets& bonuses = widgets.Panels.Bonuses;
    const std::span<const PerkBar> bars = PerkBars();
    std::array<bool, PerkStatGroups> any{};
    const bool attached = AnyAttachment(mm);
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const PerkBar& bar = bars[index];
        // A bar that lists no perks hangs on the attachments: one owned attachment of any colour
        // shows it. Otherwise one owned perk from its list is enough.
        bool shown = bar.Count == 0 && attached;
        for (int of = 0; of < bar.Count; ++of) shown = shown || Owns(mm, bar.AnyOf[of]);
        bonuses.Bars[index]->SetActive(shown);
        any[static_cast<int>(bar.Group)] = any[static_cast<int>(bar.Group)] || shown;
    }
    // The note of an empty group is the reverse of its bars: a single shown bar hides it.
    for (int group = 0; group < PerkStatGroups; ++group) bonuses.Empty[group]->SetActive(!any[group]);
    // A card whose bars are all hidden goes too, rather than stand empty above the others or the group's note.
    std::vector<std::pair<Node*, bool>> cards;
    // This pass reads back what the first loop set, so it has to come second. Bars with the same
    // parent share a card, and one shown bar keeps the whole card.
    for (std::size_t index = 0; index < bars.size(); ++index) {
        // A heading's node is a section whose parent is the group itself. Counted as a card, that
        // group would be switched on or off here, against the tab the player picked.
        if (bars[index].Heading) continue;
        Node* card = bonuses.Bars[index]->Parent();
        const auto known =
            std::find_if(cards.begin(), cards.end(), [&](const auto& seen) { return seen.first == card; });
        const bool shown = bonuses.Bars[index]->IsActive();
        if (known == cards.end())
            cards.emplace_back(card, shown);
        else
            known->second = known->second || shown;
    }
    for (const auto& [card, shown] : cards) card->SetActive(shown);
}

void PerksSingularity::HideButtonClicked() {
    // The active button tells which state the boxes are in, so a click that arrives after the swap
    // does nothing.
    if (!widgets.HideBoxes->IsActive()) return;
    for (Node* box : widgets.OwnedBoxes) box->Hide();
    widgets.HideBoxes->Hide();
    widgets.ExpandBoxes->Show();
}

void PerksSingularity::ExpandButtonClicked() {
    if (!widgets.ExpandBoxes->IsActive()) return;
    // The counts are written anew at each expansion, in the order of PerkPath, since they may have
    // changed while the boxes were hidden.
    const int owned[PathCount] = {RedPerks,    BluePerks,  YellowPerks, LimePerks,     PurplePerks,
                                  OrangePerks, WhitePerks, GreenPerks,  BurgundyPerks, TealPerks};
    for (int path = 0; path < PathCount; ++path) {
        const PathRow& row = PathOf(static_cast<PerkPath>(path));
        // White has ten perks and each other path seven, as the rows in PerkTable.cpp do. Three
        // red perks give "Red 3/7".
        widgets.OwnedBoxTexts[path]->SetText(
            fmt::format("{} {}/{}", row.Name, owned[path], row.Path == PerkPath::White ? 10 : 7));
        widgets.OwnedBoxes[path]->Show();
    }
    widgets.ExpandBoxes->Hide();
    widgets.HideBoxes->Show();
}

}  // namespace orvak
