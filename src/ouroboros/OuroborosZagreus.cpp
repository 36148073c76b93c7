#include "ouroboros/OuroborosZagreus.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ProgressFill.h"
#include "engine/Scene.h"
#include "kit/Basics.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/ZagreusTree.h"
#include "progression/LoadoutsHandler.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The one-point nodes, in the order the dots try them.
constexpr int OnePointNodes[] = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};
constexpr int Hubs[] = {4, 8, 12, 16};
constexpr int JunoNode = 11;  // its bonus is raised to Juno's exponent with the rest of Juno's output

// The node's code with its short name beside it: "ZAT1 · Data Cubes".
std::string Code(int node) {
    return fmt::format("ZAT{} \u00B7 {}", node, ZagreusNodeAt(node).Short);
}

std::string PointsText(int points) {
    return fmt::format("{} point{}", points, points == 1 ? "" : "s");
}

}  // namespace

OuroborosZagreus::OuroborosZagreus(MM& mm, const ZagreusWidgets& widgets, const ZagreusTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    widgets.Unlock->OnClick += [this] { UnlockZagreusProject(); };
    widgets.OpenTree->OnClick += [this] { OpenTree(); };
    widgets.Tree.Close->OnClick += [this] { OnReturnButton(); };
    widgets.Tooltip.Close->OnClick += [this] { OnReturnButton(); };
    widgets.Tooltip.Buy->OnClick += [this] {
        if (tooltipNode >= 0) (void)BuyZAT(tooltipNode);
    };
    widgets.Respec->OnToggled += [this](bool on) { ToggleRespec(on); };
    for (int node = 0; node < ZagreusNodes; ++node)
        widgets.Nodes[node].Face->OnClick += [this, node] { OpenTooltip(node); };
}

void OuroborosZagreus::Start() {
    mm.MN->Attach(Menu::Zagreus, {.Widgets = widgets.Panel,
                                  .Opened = [this] { Initialize(), CheckNotificationDots(); },
                                  .Closed =
                                      [this] {
                                          widgets.Tooltip.Panel->Hide();
                                          widgets.Tree.Panel->Hide();
                                          tooltipNode = -1;
                                      }});
    mm.MN->Leads(*widgets.OpenTree, *widgets.Tree.Panel);
    mm.MN->HideOnLoad(*widgets.Tree.Panel);
    mm.MN->HideOnLoad(*widgets.Tooltip.Panel);
    // A face weighs the points on hand alone, also on a node bought to its last level: it greys and lights with the
    // others, and the node's own marks say that it is maxed or waits for the one before it.
    for (int node = 0; node < ZagreusNodes; ++node) {
        mm.MN->Leads(*widgets.Nodes[node].Face, *widgets.Tooltip.Panel);
        mm.BR->Add(Tints::Zagreus, TintRow{.Target = widgets.Nodes[node].Face,
                                           .Affordable = [this, node] { return Affordable(node); },
                                           .Gate = [this] { return widgets.Tree.Panel->IsActive(); }});
    }
    Initialize();
}

BD OuroborosZagreus::FinalLoopRequirement() const {
    return LoopRequirement(tuning, mm.OuroCycles);
}

// Juno's Stones are only counted: the loop spends none of them.
void OuroborosZagreus::TryPerformLoop() {
    if (mm.SharesBought < mm.OB->ZagreusSharesReq()) return;
    if (mm.Gained[Particle::Juno].AllTime >= FinalLoopRequirement()) {
        ++mm.OuroCycles;
        ++mm.Penrose_Amt;
        SetColoredButtonOuroborosZagreus();
    }
    SetLoopFill();
    SetZagreusLoopTexts();
}

BD OuroborosZagreus::ZATBonus(int node) const {
    return ZagreusBonus(node, tuning.Nodes[node], mm.ZATLevel[node], mm.OLT->TotalLevel(), mm.SharesBought);
}

int OuroborosZagreus::Price(int node) const {
    return ZagreusPrice(node, tuning.Nodes[node]);
}

// The tint asks only for the price; the dots below ask a hub for more.
bool OuroborosZagreus::Affordable(int node) const {
    return mm.Penrose_Amt >= Price(node);
}

WholeQuote OuroborosZagreus::Quote(int node) {
    const std::optional<int> needs = ZagreusNodeAt(node).Needs;
    return {.Currency = &mm.Penrose_Amt,
            .Price = Price(node),
            .Allowed = (!needs || mm.ZATLevel[*needs] >= 1) && mm.ZATLevel[node] < MaxLevel(node)};
}

bool OuroborosZagreus::BuyZAT(int node) {
    if (node < 0 || node >= ZagreusNodes) return false;
    if (!Pay(Quote(node), [this, node] { ++mm.ZATLevel[node]; })) return false;
    SetZATTexts(node);
    SetPenroseTexts();
    SetAllFills();
    SetAllSkeletons();
    CheckAllMaxOverlays();
    CheckAllBuyPreviousOverlays();
    if (tooltipNode >= 0) SetTooltipTexts();
    SetColoredButtonOuroborosZagreus();
    return true;
}

bool OuroborosZagreus::CheckZATPurchased(int node) const {
    return node >= 0 && node < ZagreusNodes && mm.ZATLevel[node] >= 1;
}

int OuroborosZagreus::TotalAdvancementLevels() const {
    int total = 0;
    for (int node = 0; node < ZagreusNodes; ++node) total += mm.ZATLevel[node];
    return total;
}

int OuroborosZagreus::MaxAdvancementLevels() const {
    int total = 0;
    for (const ZagreusNodeTuning& node : tuning.Nodes) total += node.MaxLevel;
    return total;
}

void OuroborosZagreus::ToggleRespec(bool on) {
    mm.ZATRespec = on;
    CheckRespecObjects();
}

void OuroborosZagreus::RespecZAT() {
    if (!mm.ZATRespec) return;
    mm.ZATRespec = false;
    int refund = 0;
    for (int node = 0; node < ZagreusNodes; ++node) refund += std::max(mm.ZATLevel[node], 0) * Price(node);
    mm.Penrose_Amt += refund;
    mm.ZATLevel = {};
    mm.OB->OnExitBatcher();
    SetPenroseTexts();
    Initialize();
    if (mm.currentZATLoadout != NoLoadout) mm.Loadouts->ApplyZATLoadout();
}

// The loops count from the shares on; the button only opens the tree, its respec and its loadouts.
void OuroborosZagreus::UnlockZagreusProject() {
    if (mm.SharesBought < mm.OB->ZagreusSharesReq()) return;
    mm.ZagreusUnlocked = true;
    Initialize();
    CheckNotificationDots();
}

// A hub lights the dots only with more than its price, though a balance of exactly its price buys it.
void OuroborosZagreus::CheckNotificationDots() {
    bool shown = false;
    if (mm.Penrose_Amt >= 1) {
        for (int node : OnePointNodes) {
            const std::optional<int> needs = ZagreusNodeAt(node).Needs;
            if (!CheckZATPurchased(node) && (!needs || CheckZATPurchased(*needs))) {
                shown = true;
                break;
            }
        }
    }
    for (int hub : Hubs) shown = shown || mm.Penrose_Amt > Price(hub);
    dotShown = shown;
    widgets.TreeDot->SetActive(shown && mm.ZagreusUnlocked);
    mm.OB->SetNotificationDotsZAT(shown);
}

void OuroborosZagreus::Initialize() {
    SetLoopFill();
    SetZagreusLoopTexts();
    // A game kept out of sight (the bot weighs its purchases in one) never shows them: its loads leave them be.
    if (mm.MainScene.Root().IsActive()) SetAllZATTexts();
    SetAllFills();
    SetAllSkeletons();
    CheckAllBuyPreviousOverlays();
    CheckAllMaxOverlays();
    CheckRespecObjects();
    const bool offered = !mm.ZagreusUnlocked && mm.SharesBought >= mm.OB->ZagreusSharesReq();
    widgets.UnlockBox->SetActive(!mm.ZagreusUnlocked);
    widgets.Unlock->Play(offered ? &theme::Pulse : nullptr);
    SetAvailable(*widgets.Unlock, offered);
    widgets.TreeBox->SetActive(mm.ZagreusUnlocked);
    if (tooltipNode >= 0) SetTooltipTexts();
}

void OuroborosZagreus::SetLoopFill() {
    widgets.Dial->SetFill(BDFill(mm.Gained[Particle::Juno].AllTime, FinalLoopRequirement()));
}

void OuroborosZagreus::SetZagreusLoopTexts() {
    widgets.LoopProgress->SetText(mm.Numbers.NumberToString(mm.Gained[Particle::Juno].AllTime, TwoDecimals) + " / "
                                  + mm.Numbers.NumberToString(FinalLoopRequirement(), TwoDecimals));
    widgets.Cycles->SetText(fmt::format("Cycles Done: {0}", mm.Numbers.NumberToString(mm.OuroCycles)));
    SetTotalAdvancementsText();
    SetPenroseTexts();
}

void OuroborosZagreus::SetTotalAdvancementsText() {
    const std::string total = fmt::format("{} / {}", TotalAdvancementLevels(), MaxAdvancementLevels());
    widgets.Advancements->SetText(total);
    widgets.TreeAdvancements->SetText(total);
}

void OuroborosZagreus::SetPenroseTexts() {
    const std::string points = mm.Numbers.NumberToString(mm.Penrose_Amt);
    widgets.Penrose->SetText(points);
    widgets.TreePenrose->SetText(points);
    mm.OB->SetPenroseTexts();
}

// Juno's node says as well what it makes of Juno's output once raised to Juno's exponent.
void OuroborosZagreus::SetZATTexts(int node) {
    const BD bonus = ZATBonus(node);
    std::string text = "x" + mm.Numbers.NumberToString(bonus, TwoDecimals);
    if (node == JunoNode) text += " (x" + mm.Numbers.NumberToString(Pow(bonus, mm.OLT->LT0Bonus1()), TwoDecimals) + ")";
    widgets.Nodes[node].Bonus->SetText(text);
    SetTotalAdvancementsText();
}

void OuroborosZagreus::SetAllZATTexts() {
    for (int node = 0; node < ZagreusNodes; ++node) SetZATTexts(node);
}

// A pip a level; an owned node shows what it gives where an unowned one shows its price.
void OuroborosZagreus::SetAllFills() {
    for (int node = 0; node < ZagreusNodes; ++node) {
        const ZagreusNodeWidgets& face = widgets.Nodes[node];
        const bool owned = CheckZATPurchased(node);
        for (int pip = 0; pip < static_cast<int>(face.Pips.size()); ++pip)
            face.Pips[pip]->SetColor(pip < mm.ZATLevel[node] ? theme::Ouroboros.Accent : theme::Line);
        face.Description->SetActive(owned);
        face.Price->SetActive(!owned);
        face.Price->SetText(PointsText(Price(node)));
    }
}

// Owned nodes are ringed, and a line lights once the node at its end is owned.
void OuroborosZagreus::SetAllSkeletons() {
    for (int node = 0; node < ZagreusNodes; ++node)
        widgets.Nodes[node].Face->SetOutline(CheckZATPurchased(node) ? theme::Ouroboros.Accent : Clear);
    for (const ZagreusLineWidgets& line : widgets.Lines) line.Lit->SetActive(CheckZATPurchased(line.To));
}

void OuroborosZagreus::CheckAllBuyPreviousOverlays() {
    for (int node = 0; node < ZagreusNodes; ++node) {
        const std::optional<int> needs = ZagreusNodeAt(node).Needs;
        widgets.Nodes[node].NeedsCover->SetActive(needs && !CheckZATPurchased(*needs));
    }
}

void OuroborosZagreus::CheckAllMaxOverlays() {
    for (int node = 0; node < ZagreusNodes; ++node)
        widgets.Nodes[node].Maxed->SetActive(mm.ZATLevel[node] >= MaxLevel(node));
}

void OuroborosZagreus::CheckRespecObjects() {
    widgets.Respec->SetOn(mm.ZATRespec);
}

void OuroborosZagreus::SetColoredButtonOuroborosZagreus() {
    mm.BR->SetColoredButtons(Tints::Zagreus);
    CheckNotificationDots();
}

void OuroborosZagreus::OpenTree() {
    if (!mm.ZagreusUnlocked) return;
    widgets.Tree.Panel->Show();
    Initialize();
    SetColoredButtonOuroborosZagreus();
}

void OuroborosZagreus::OpenTooltip(int node) {
    tooltipNode = node;
    SetTooltipTexts();
    widgets.Tooltip.Panel->Show();
    SetColoredButtonOuroborosZagreus();
}

// What the node gives now and at its next level, what it costs, and what keeps it from being bought.
void OuroborosZagreus::SetTooltipTexts() {
    const int node = tooltipNode;
    const ZagreusTooltipWidgets& tip = widgets.Tooltip;
    const ZagreusNode& row = ZagreusNodeAt(node);
    const int level = mm.ZATLevel[node];
    tip.Title->SetText(Code(node));
    tip.Boosts->SetText(fmt::format("Multiplies: {}", row.Boosts));
    tip.Grows->SetText(row.Formula == ZagreusFormula::Centre ? "Grows with the loop techs' levels and the shares held"
                                                             : "Grows with the loop techs' levels");
    tip.Level->SetText(fmt::format("{} / {}", level, MaxLevel(node)));
    tip.Description->SetActive(CheckZATPurchased(node));
    tip.Bonus->SetText(widgets.Nodes[node].Bonus->Text());
    const bool maxed = level >= MaxLevel(node);
    const BD next = ZagreusBonus(node, tuning.Nodes[node], level + 1, mm.OLT->TotalLevel(), mm.SharesBought);
    tip.Next->SetText(maxed ? "Its last level" : "Next level: x" + mm.Numbers.NumberToString(next, TwoDecimals));
    tip.Cost->SetText(mm.Numbers.NumberToString(Price(node)));
    const bool blocked = row.Needs && !CheckZATPurchased(*row.Needs);
    tip.MaxedCover->SetActive(maxed);
    tip.NeedsCover->SetActive(blocked && !maxed);
    if (row.Needs) tip.Needs->SetText("Needs " + Code(*row.Needs));
    TintReached(*tip.Buy, Quote(node).Affordable());
}

void OuroborosZagreus::OnReturnButton() {
    if (widgets.Tooltip.Panel->IsActive()) {
        widgets.Tooltip.Panel->Hide();
        tooltipNode = -1;
    } else if (widgets.Tree.Panel->IsActive()) {
        widgets.Tree.Panel->Hide();
        Initialize();
    } else {
        mm.MN->Close(Menu::Zagreus);
    }
}

}  // namespace orvak
