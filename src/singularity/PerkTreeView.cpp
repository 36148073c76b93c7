#include <algorithm>

#include "core/MaxBuyCircle.h"
#include "reset/DCU.h"
#include "singularity/PerkLayout.h"
#include "singularity/PerkTexts.h"
#include "singularity/PerksSingularity.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"
#include "ui/ButtonRecoloring.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

// The tree's screen: what it shows of the perks, kept in line with them as it opens and after each purchase.

namespace orvak {
namespace {

using enum Perk;

constexpr int VaultItem = 3;  // the Singularity item that builds the vortex vault

// The coloured perks owned before a path shows. Red, blue and white show from the first.
bool PathRevealed(const PathRow& path, int colouredOwned) {
    return colouredOwned >= path.Threshold;
}

bool IsLastOfPath(const PerkRow& row) {
    return row.Kind == PerkKind::Coloured && row.Number == (row.Path == PerkPath::White ? 10 : 7);
}

}  // namespace

void PerksSingularity::HookUpTree() {
    for (const PerkRow& row : PerkRows()) {
        const Perk perk = row.Id;
        widgets.Nodes[static_cast<int>(perk)].Open->OnClick += [this, perk] { TapNode(perk); };
    }
    PerkTooltipWidgets& tooltip = widgets.Tooltip;
    tooltip.Buy->OnClick += [this] {
        if (shownTooltip) (void)Purchase(*shownTooltip);
    };
    tooltip.Close->OnClick += [this] { CloseAllTooltips(); };
    widgets.RapidBuy->OnToggled += [this](bool on) {
        if (on)
            RapidBuyEnable();
        else
            RapidBuyDisable();
    };
    widgets.Zoom->OnClick += [this] { PerkTreeZoom(); };
    // Not recorded as an opener while no button leads into the tree, which the tools would have to pass through.
    widgets.Help->OnClick += [this] { OpenPerkFAQs(); };
    widgets.Respec->OnClick += [this] { SpendYourChargeBeforeRefunding(); };
    widgets.Vortex->OnClick += [this] { mm.SD->OpenVortexMenu(); };
    widgets.Pad->OnDrag += [this](Point by) { Pan(by); };
    widgets.Pad->OnZoom += [this](float factor) {
        // A pinch or a turn of the wheel switches to the zoom it points at.
        if ((factor > 1) == mm.PerkTreeIsZoomedOut) PerkTreeZoom();
    };
}

void PerksSingularity::Start() {
    mm.MN->Attach(Menu::PerkTree, {.Widgets = widgets.Panel,
                                   .Opened = [this] { OpenSingularityTreeBatcher(); },
                                   .Closed = [this] { ClosedTree(); }});
    mm.MN->Leads(*widgets.Vortex, Menu::VortexVault);
    CheckEverything();
}

void PerksSingularity::OpenSingularityTreeBatcher() {
    PerkTreeIsOpen = true;
    PerksCounterCalc();
    CheckAllPerkBools();
    CostSetter();
    CheckAllProgresslines();
    mm.SD->CheckAccess();
    CheckPerkTreeStuff();
    CheckChargedPrism();
    CheckRespecAndRapidBuyButtons();
    for (const int tier : {25, 26, 27, 28, 29}) mm.DCU->TierBonusSetter(tier);
    CheckAllAccess();
    widgets.SummaryExtrasBox->SetActive(!mm.SE_inProgress);
    UpdateOwnedPerksText();
    // The owned-perk boxes start folded away, whatever the last opening left.
    for (Node* box : widgets.OwnedBoxes) box->Hide();
    widgets.HideBoxes->Hide();
    widgets.ExpandBoxes->Show();
    CloseAllTooltips();
}

// A hold on a perk ends with the tree, and the Singularity menu under it shows at once what was bought: its texts, the
// dot and the doors' locks.
void PerksSingularity::ClosedTree() {
    PerkTreeIsOpen = false;
    mm.MBC->StopMaxBuy();
    mm.Sing->ETAFunction();
    CloseAllTooltips();
    SetPerkTreeNotification();
    mm.Sing->CheckNavigationButtonAccess();
}

void PerksSingularity::RefreshTree() {
    CheckChargedPrism();
    CheckRespecAndRapidBuyButtons();
    CloseAllTooltips();
    CostSetter();
    CheckAllAccess();
}

void PerksSingularity::CheckAllPerkBools() {
    if (!PerkTreeIsOpen) return;
    for (const PerkRow& row : PerkRows()) widgets.Nodes[static_cast<int>(row.Id)].Owned->SetActive(Owns(mm, row.Id));
}

// One test for every perk: owned, out of reach or not, the label and the tint follow the prisms alone.
void PerksSingularity::CostSetter() {
    const bool ready = mm.ChargedPrisms >= 1;
    widgets.Tooltip.CostText->SetText(ready ? "PRISM READY" : "PRISM NOT READY");
    TintReached(*widgets.Tooltip.Buy, ready, theme::PerkTints);
}

// A line is drawn while both its ends are owned; the one into a perk that only one perk opens, while that perk is.
void PerksSingularity::CheckAllProgresslines() {
    for (const PerkLineWidgets& line : widgets.Lines) line.Static->SetActive(LineShown(line));
}

bool PerksSingularity::LineShown(const PerkLineWidgets& line) const {
    if (!Owns(mm, line.To)) return false;
    return RowOf(line.To).AnyOfCount <= 1 || Owns(mm, line.From);
}

namespace {

// The links a purchase sets besides the one into the perk from the perk before it: lit always, or only while the
// perk at the other end is owned. Any other link of the perk bought is left as it is, for that other perk's purchase.
struct LitLink {
    Perk Bought, Other;
    bool Always = false;
};
constexpr LitLink LitLinks[] = {
    {B5, B7}, {B7, B5}, {B7, B6, true}, {Y6, Y4, true}, {Y6, Y5, true}, {L5, L7}, {L7, L6, true}, {L7, L5},
    {G5, G7}, {G7, G5}, {G7, G6},       {T2, T5},       {T3, T6},       {T3, T5}, {T4, T6},       {T5, T2},
    {T5, T3}, {T5, T7}, {T6, T3},       {T6, T4},       {T7, T5},       {T7, T6},
};

}  // namespace

// A purchase lights the lines into the perk bought; the static ones catch up at the next opening. Of a perk that can
// also be reached from beyond (Y4 from Y6, G5 from G7), the line from the perk before it lights, whichever way it came.
void PerksSingularity::LightLines(Perk bought) {
    const PerkRow& row = RowOf(bought);
    if (row.Kind == PerkKind::Infinity) return;
    for (const PerkLineWidgets& line : widgets.Lines) {
        if (line.To != bought && line.From != bought) continue;
        const Perk other = line.To == bought ? line.From : line.To;
        const auto link = std::ranges::find_if(
            LitLinks, [&](const LitLink& lit) { return lit.Bought == bought && lit.Other == other; });
        if (link != std::end(LitLinks))
            line.Lit->SetActive(link->Always || Owns(mm, other));
        else if (line.To == bought && (row.AnyOfCount == 0 || line.From == row.AnyOf[0]))
            line.Lit->Show();
    }
}

bool PerksSingularity::ShownUnavailable(Perk perk) const {
    const PerkRow& row = RowOf(perk);
    switch (row.Kind) {
        case PerkKind::Infinity:
            if (perk == INF1) return !(ColoredPerksOwned >= 50 && mm.Perk_W[7]);
            return !(mm.PItem[100] && Owns(mm, perk == INF2 ? R7 : perk == INF3 ? B7 : Y7) && T() >= 100);
        case PerkKind::Attachment:
            return t.requirement_InfinityAttachments[row.Number] > mm.InfPLvl[InfinityNumberOf(row.Path)];
        case PerkKind::Coloured: break;
    }
    switch (perk) {
        case Bu1: return !mm.Perk_W[5];
        case T1: return !mm.Perk_W[7];
        case B5:
        case B6: return !(mm.Perk_B[4] || mm.Perk_B[7]);
        case W10: return !(mm.Perk_W[9] || ColoredPerksOwned >= 50);
        default: break;
    }
    if (row.AnyOfCount == 0) return false;
    return !RequirementMet(mm, t, perk, T());
}

void PerksSingularity::CheckAllAccess() {
    for (const PerkRow& row : PerkRows()) {
        const PerkNodeWidgets& node = widgets.Nodes[static_cast<int>(row.Id)];
        const bool unavailable = ShownUnavailable(row.Id);
        switch (row.Kind) {
            case PerkKind::Attachment: node.Unavailable->SetActive(unavailable); break;
            case PerkKind::Infinity: node.Body->SetActive(!unavailable); break;
            case PerkKind::Coloured: {
                const bool hidden = !PathRevealed(PathOf(row.Path), ColoredPerksOwned);
                node.Body->SetActive(!(IsLastOfPath(row) ? unavailable : hidden));
                break;
            }
        }
    }
    if (shownTooltip) FillTooltip(*shownTooltip);
}

void PerksSingularity::TapNode(Perk perk) {
    if (mm.Sing->RapidBuyEnabled) {
        (void)Purchase(perk);
        return;
    }
    if (mm.MBC->MBCDelay()) return;
    shownTooltip = perk;
    FillTooltip(perk);
    CostSetter();
    widgets.Tooltip.Panel->Show();
}

void PerksSingularity::FillTooltip(Perk perk) {
    const PerkTooltipWidgets& tooltip = widgets.Tooltip;
    const PerkTexts texts = PerkTooltipText(mm, perk);
    tooltip.Title->SetText(texts.Title);
    tooltip.MainText->SetText(texts.Main);
    for (int line = 1; line <= 4; ++line) {
        tooltip.BonusTexts[line]->SetText(texts.Bonus[line]);
        tooltip.BonusTexts[line]->SetActive(!texts.Bonus[line].empty());
    }
    const bool unavailable = ShownUnavailable(perk);
    tooltip.Unavailable->SetActive(unavailable);
    const PerkRow& row = RowOf(perk);
    tooltip.Requirement->SetText(row.Kind == PerkKind::Attachment ? AttachmentRequirementText(t, row.Path, row.Number)
                                                                  : texts.Requirement);
    const bool owned = RowOf(perk).Kind != PerkKind::Infinity && Owns(mm, perk);
    tooltip.Purchased->SetActive(owned);
}

void PerksSingularity::CloseAllTooltips() {
    shownTooltip.reset();
    widgets.Tooltip.Panel->SetActive(false);
}

// The Singularity Cubes held, and the zoom the player left the tree at.
void PerksSingularity::CheckPerkTreeStuff() {
    widgets.Cubes->SetText(mm.Numbers.NumberToString(mm.SC_Amt, {.DecimalPlaces = 2}));
    widgets.CentreBonus->SetText("+" + mm.Numbers.NumberToString(DCBonus(), {.DecimalPlaces = 2}) + "% Data Cubes");
    ShowZoom();
}

void PerksSingularity::PerkTreeZoom() {
    mm.PerkTreeIsZoomedOut = !mm.PerkTreeIsZoomedOut;
    panned = {};
    ShowZoom();
}

void PerksSingularity::ShowZoom() {
    widgets.Zoom->SetCaption(mm.PerkTreeIsZoomedOut ? "ZOOM IN" : "ZOOM OUT");
    Pan({});
}

// Drags move the tree, as far as keeps some of it in the window.
void PerksSingularity::Pan(Point by) {
    const float scale = mm.PerkTreeIsZoomedOut ? PerkLayout::ZoomedOut : PerkLayout::ZoomedIn;
    const float reach = (PerkLayout::ViewSide * scale - PerkLayout::ViewSide) / 2;
    panned = {std::clamp(panned.X + by.X, -reach, reach), std::clamp(panned.Y + by.Y, -reach, reach)};
    widgets.Canvas->SetPose({.Offset = panned, .Scale = scale});
}

void PerksSingularity::CheckChargedPrism() {
    widgets.Prisms->SetText(mm.Numbers.NumberToString(mm.ChargedPrisms));
    widgets.PrismState->SetText(mm.ChargedPrisms < 1 ? "DISCHARGED" : "FULLY CHARGED");
}

void PerksSingularity::CheckRespecAndRapidBuyButtons() {
    widgets.Respec->SetActive(mm.ChargedPrisms != 0 || ColoredPerksOwned != 0);
    const bool rapid = mm.Sing->RapidBuyEnabled;
    if (mm.ChargedPrisms > 1 || (mm.ChargedPrisms == 1 && rapid)) widgets.RapidBuyBox->Show();
    widgets.RapidBuy->SetOn(rapid);
    widgets.Vortex->SetActive(mm.PItemClaimed[VaultItem]);
    widgets.Vortex->SetInteractable(mm.Sing->vortexVaultUnlocked());
}

void PerksSingularity::RapidBuyEnable() {
    mm.Sing->RapidBuyEnabled = mm.ChargedPrisms > 1;
    widgets.RapidBuy->SetOn(mm.Sing->RapidBuyEnabled);
}

void PerksSingularity::RapidBuyDisable() {
    mm.Sing->RapidBuyEnabled = false;
    widgets.RapidBuy->SetOn(false);
}

// A respec while prisms wait would waste them: the tree says so first.
void PerksSingularity::SpendYourChargeBeforeRefunding() {
    widgets.SpendFirst->SetActive(mm.ChargedPrisms >= 1);
}

// The Singularity's help comes up over the tree, which stays as it is beneath.
void PerksSingularity::OpenPerkFAQs() {
    mm.MN->OpenAlone(Menu::SingularityFAQ);
}

void PerksSingularity::SetPerkTreeNotification() {
    if (widgets.Dot) widgets.Dot->SetActive(mm.ChargedPrisms > 0);
}

}  // namespace orvak
