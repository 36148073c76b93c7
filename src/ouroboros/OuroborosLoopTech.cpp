/*
 * Prices, sells and shows the loop techs, and works out the bonuses their levels in mm.LTLevel
 * give. LTCurrentCost remembers one price a tech, and UpdateCostHolders copies the prices for the
 * bulk amount into costHolders, which the markers' tint rule compares with Juno. Code that changes
 * a level or the bulk amount therefore has to call UpdateCostHolders before it tints the markers.
 * Opening the menu, a new bulk amount and a purchase each end in that order.
 */
#include "ouroboros/OuroborosLoopTech.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/Payment.h"
#include "engine/Scene.h"
#include "facilities/Research.h"
#include "kit/Buttons.h"
#include "ouroboros/LoopTechTable.h"
#include "ouroboros/OuroborosBase.h"
#include "particles/BulkBuy.h"
#include "progression/PlayerManager.h"
#include "reset/DCU.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Juno's exponent with no tech bought: a hundredth, as single precision holds it.
constexpr float BaseJunoExponent = 0.01f;

}  // namespace

// The buttons are dereferenced in this body, so the screen must have bound every node and tooltip
// before the manager is made.
OuroborosLoopTech::OuroborosLoopTech(MM& mm, const LoopTechWidgets& widgets, const LoopTechTunings& tunings)
    : Manager(mm), widgets(widgets), tunings(tunings) {
    for (int tech = 0; tech < LoopTechCount; ++tech) {
        widgets.Nodes[tech].Open->OnClick += [this, tech] { OpenTooltip(tech); };
        widgets.Tooltips[tech].Close->OnClick += [this] { CloseAllTooltips(); };
    }
}

void OuroborosLoopTech::Start() {
    mm.MN->Attach(
        Menu::LoopTechs,
        {.Widgets = widgets.Panel, .Opened = [this] { Initializer(); }, .Closed = [this] { CloseAllTooltips(); }});
    for (int tech = 0; tech < LoopTechCount; ++tech) {
        mm.MN->Leads(*widgets.Nodes[tech].Open, *widgets.Tooltips[tech].Panel);
        mm.Lines->Add({.Group = Tints::Ouroboros,
                       .Button = widgets.Tooltips[tech].Buy,
                       .Currency = &mm.J_Amt(),
                       .Price = [this, tech](int count) { return LTCurrentCost(tech, count); },
                       .Owned = [this, tech] { return Maxed(tech); },
                       .Buy = [this, tech](int count) { BuyLT(tech, count); }});
        // At the last level there is nothing left to price and the stored cost is 0, which Juno on
        // hand would always cover; the Maxed test keeps such a marker from looking affordable.
        mm.BR->Add(Tints::LoopTechCostIndicators,
                   TintRow{.Target = widgets.Nodes[tech].Marker,
                           .Affordable = [this, tech] { return !Maxed(tech) && mm.J_Amt() >= costHolders[tech]; }});
    }
    mm.BB->OnChanged += [this] {
        // The flag stays set when the share panel gives way to this layer, so the test holds in
        // both. Changes skipped here are caught up by Initializer when a menu opens.
        if (!mm.OB->OuroIsOpen()) return;
        UpdateCostHolders();
        SetAllTexts();
        mm.BR->SetColoredButtons(Tints::LoopTechCostIndicators);
    };
    Initializer();
}

// Bonuses.

BD OuroborosLoopTech::LTBonus(int tech, int bonus) const {
    if (tech == 0) return LT0Bonus1();
    // Bonuses are numbered from 1 but stored from 0. A factor of 1.1 at level 2 gives 1.21.
    return Pow(tunings[tech].BonusExponent[bonus - 1], std::int64_t{mm.LTLevel[tech]});
}

BD OuroborosLoopTech::LT0Bonus1() const {
    // Every source is added to the exponent, none multiplies it. If ExponentPerLevel were 0.01,
    // ten levels with no other source would give about 0.11.
    BD exponent = static_cast<double>(BaseJunoExponent);
    exponent += static_cast<double>(tunings[0].ExponentPerLevel) * mm.LTLevel[0];
    exponent += mm.DCU->DCUBonus(75);
    exponent += mm.DCU->DCUBonus(78);
    exponent += mm.Rsch->AUBonus(115).ToBD();
    exponent += mm.Rsch->AUBonus(120).ToBD();
    exponent += mm.PM->RewardBonus(Boost::LoopTech0, 630).ToBD();
    exponent += mm.PM->RewardBonus(Boost::LoopTech0, 730).ToBD();
    exponent += mm.Rsch->AUBonus(130).ToBD();
    exponent += mm.Rsch->AUBonus(125).ToBD();
    return exponent;
}

int OuroborosLoopTech::TotalLevel() const {
    int total = 0;
    for (const int level : mm.LTLevel) total += level;
    return total;
}

bool OuroborosLoopTech::Maxed(int tech) const {
    // At or above, not equal, because a loaded level can lie beyond the last one.
    return mm.LTLevel[tech] >= LTMaxLevel(tech);
}

// Prices and purchases.

BD OuroborosLoopTech::LTCurrentCost(int tech, int count) const {
    // One price is kept a tech, and a different level or count replaces it; the -1 it starts with
    // matches no real level, so the first call always works it out. Level and count are enough as
    // a key only because the tunings are constant: a price that depended on anything else would go
    // stale here.
    Priced& last = priced[tech];
    const int level = mm.LTLevel[tech];
    if (last.Level != level || last.Count != count)
        last = {level, count, FinalLTCost(LoopTechRows()[tech], tunings[tech], count, level, LTMaxLevel(tech))};
    return last.Price;
}

void OuroborosLoopTech::BuyLT(int tech, int count) {
    int& level = mm.LTLevel[tech];
    const int maxLevel = LTMaxLevel(tech);
    // A save from a game whose techs went further keeps its levels until the next purchase.
    const bool overMax = level > maxLevel;
    // With a last level of 50, a bulk of 10 at level 48 buys and prices 2 levels. At 50 nothing is
    // allowed. At 55 it takes 0 levels at a price of 0, and the callback brings the level down to
    // 50.
    const int levels = overMax ? 0 : std::min(count, maxLevel - level);
    const bool paid =
        Pay({.Currency = &mm.J_Amt(), .Price = LTCurrentCost(tech, levels), .Allowed = overMax || levels > 0},
            [&level, levels, maxLevel] { level = std::min(level + levels, maxLevel); });
    if (!paid) return;
    CheckLTOverlay(tech);
    SetLTTexts(tech);
    mm.OB->SetJunoStonesText();
    // Called without a null check, so every row of the table needs its function. It runs after the
    // level has changed and so works from the new one.
    LoopTechRows()[tech].Batches(mm);
    // The tick above may already have tinted the markers against the prices from before this
    // purchase, so the prices are renewed first and the markers tinted once more at the end.
    UpdateCostHolders();
    mm.Lines->Refresh(Tints::Ouroboros);
    mm.BR->SetColoredButtons(Tints::LoopTechCostIndicators);
}

// The menu.

void OuroborosLoopTech::Initializer() {
    // Must come before the tinting below, which reads these prices.
    UpdateCostHolders();
    // A game kept out of sight (the bot weighs its purchases in one) never shows them: its loads leave them be.
    if (mm.MainScene.Root().IsActive()) SetAllTexts();
    CheckAllMaxOverlays();
    mm.BR->SetColoredButtons(Tints::LoopTechCostIndicators);
}

void OuroborosLoopTech::UpdateCostHolders() {
    for (int tech = 0; tech < LoopTechCount; ++tech) costHolders[tech] = LTCurrentCost(tech, mm.BB->BBval);
}

void OuroborosLoopTech::SetAllTexts() {
    for (int tech = 0; tech < LoopTechCount; ++tech) SetLTTexts(tech);
}

// Here `bonus` counts from 0, unlike in LTBonus, where it counts from 1. For OG0 the gain is a
// sum, so it is the step times the bulk; for the others it is the factor to the bulk.
BD OuroborosLoopTech::PerBulk(int tech, std::size_t bonus, int bulk) const {
    if (tech == 0) return static_cast<double>(tunings[0].ExponentPerLevel) * bulk;
    return Pow(tunings[tech].BonusExponent[bonus], std::int64_t{bulk});
}

void OuroborosLoopTech::SetLTTexts(int tech) {
    const Converter& numbers = mm.Numbers;
    const LoopTechRow& row = LoopTechRows()[tech];
    // Levels are counted in plain whole numbers, not in the player's notation.
    const std::string level = fmt::format("{} / {}", mm.LTLevel[tech], LTMaxLevel(tech));
    widgets.Nodes[tech].Level->SetText(level);
    const LoopTechTooltipWidgets& tip = widgets.Tooltips[tech];
    tip.Level->SetText(level);
    // OG0 adds to an exponent where the others multiply.
    const std::string_view times = tech == 0 ? "^" : "x";
    const std::string_view adds = tech == 0 ? "+" : "x";
    for (std::size_t bonus = 0; bonus < tip.Rows.size(); ++bonus) {
        // A tooltip has four rows whatever the tech; those past its last bonus are hidden and
        // their labels left alone.
        const bool used = bonus < row.Bonuses.size();
        tip.Rows[bonus]->SetActive(used);
        if (!used) continue;
        const BD value = LTBonus(tech, static_cast<int>(bonus) + 1);
        tip.Bonus[bonus]->SetText(std::string(times)
                                  + numbers.NumberToString(value, {.DecimalPlaces = row.Bonuses[bonus].Decimals}));
        tip.PerBulk[bonus]->SetText(std::string(adds)
                                    + numbers.NumberToString(PerBulk(tech, bonus, mm.BB->BBval), TwoDecimals));
    }
    // Written with each tech's texts, since a purchase sets the texts of one tech only and still
    // changes the sum.
    widgets.TotalLevels->SetText(std::to_string(TotalLevel()));
}

void OuroborosLoopTech::CheckLTOverlay(int tech) {
    widgets.Tooltips[tech].Maxed->SetActive(Maxed(tech));
}

void OuroborosLoopTech::CheckAllMaxOverlays() {
    for (int tech = 0; tech < LoopTechCount; ++tech) CheckLTOverlay(tech);
}

void OuroborosLoopTech::TextTick() {
    // This is reached on every Ouroboros tick, so a hidden panel costs just this test.
    if (!widgets.Panel.Panel->IsVisible()) return;
    widgets.Juno->SetText(mm.Numbers.NumberToString(mm.J_Amt(), TwoDecimals));
    if (TooltipOpen()) mm.BR->SetColoredButtons(Tints::LoopTechCostIndicators);
}

void OuroborosLoopTech::OpenTooltip(int tech) {
    // Closing the rest first keeps at most one tooltip open. The texts and the overlay are set
    // before the panel shows, so it never appears with old values.
    CloseAllTooltips();
    SetLTTexts(tech);
    CheckLTOverlay(tech);
    widgets.Tooltips[tech].Panel->Show();
    mm.Lines->Refresh(Tints::Ouroboros);
}

void OuroborosLoopTech::CloseAllTooltips() {
    for (const LoopTechTooltipWidgets& tip : widgets.Tooltips) tip.Panel->Hide();
    mm.BR->SetColoredButtons(Tints::LoopTechCostIndicators);
}

bool OuroborosLoopTech::TooltipOpen() const {
    return std::ranges::any_of(widgets.Tooltips,
                               [](const LoopTechTooltipWidgets& tip) { return tip.Panel->IsVisible(); });
}

}  // namespace orvak
