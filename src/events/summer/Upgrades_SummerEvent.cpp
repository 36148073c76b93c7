/*
 * Sells the cruise's upgrades for sun output and keeps the shop's entries in step with the levels
 * bought. The levels live in `mm`, while `upgrades` holds each entry's widgets with its bonus and
 * price as last worked out; one index serves the balance, the levels and the entries alike.
 * `InitializeUpgrades` has to size the levels and make the entries before anything reads them by
 * index. A purchase goes through `UpgradeQuote` and `Pay`, raises the level, works out bonus and
 * price again, and then redraws what they touch.
 */
#include "events/summer/Upgrades_SummerEvent.h"

#include <fmt/format.h>

#include "core/MM.h"
#include "core/ProgressFill.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "kit/Buttons.h"
#include "ui/ButtonRecoloring.h"

namespace orvak {
namespace {

// "+" for what adds, "-" for what takes away, "x" for what multiplies.
std::string_view Sign(CalculationType kind) {
    switch (kind) {
        case CalculationType::additive: return "+";
        case CalculationType::subtractive: return "-";
        case CalculationType::exponential:
        case CalculationType::multiplicative: return "x";
    }
    return "";
}

// A step of the balance as it was written: 1.2, 0.05, 20.
std::string Plain(double value) {
    // Six significant digits without trailing zeros; from a million on it turns to an exponent, so
    // 1234567 gives 1.23457e+06.
    return fmt::format("{:.6g}", value);
}

}  // namespace

Upgrades_SummerEvent::Upgrades_SummerEvent(Cruise& cruise, const ShopWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets), calc(cruise.Calc) {
    cruise.Shop = this;
    // The start and each opening run the full refresh. In between, a change of sun output touches
    // the buy buttons alone, and a change of stars the locks alone.
    cruise.hooks.Start.Add(CruiseStart::Shop, [this] { InitializeUpgrades(); });
    cruise.hooks.OnOpen(CruisePlace::Shop) += [this] { InitializeUpgrades(); };
    cruise.hooks.SunOutputChanged += [this] { SetAllBuyButtonsState(); };
    cruise.hooks.StarsChanged += [this] { UpdateAllLockedOverlays(); };
}

int Upgrades_SummerEvent::Level(int index) const {
    return mm.upgradeLevels_SummerEvent[index];
}

bool Upgrades_SummerEvent::Locked(int index) const {
    // Strictly less, so an entry opens at the required level itself: with a requirement of 10 it
    // is locked at 9 and open at 10.
    return mm.mainUpgradeLevel_SummerEvent < calc.Tuning().Upgrades[index].mainUpgradeLevelRequirement;
}

void Upgrades_SummerEvent::SetLists() {
    // Levels already bought keep their values, and upgrades the list doesn't reach yet start at 0.
    // Without this, `Level` could read past the end.
    mm.upgradeLevels_SummerEvent.resize(calc.Tuning().Upgrades.size(), 0);
}

void Upgrades_SummerEvent::InitializeUpgrades() {
    SetLists();
    const int count = static_cast<int>(calc.Tuning().Upgrades.size());
    for (int k = 0; k < count; ++k) {
        // On the first run the list's size equals k here, so entry k lands at index k; once the
        // list is full, nothing more is made. An entry already there keeps the bonus and price it
        // holds, which `InitializeClass` and `BuyUpgrade` work out.
        if (static_cast<int>(upgrades.size()) < count) upgrades.push_back(InitializeClass(k));
        SetStaticUpgradeTexts(k);
        SetDynamicUpgradeTexts(k);
        SetBuyButton(k);
        SetLockedOverlay(k);
        SetLockedRequirementText(k);
        SetMaxOverlay(k);
        SetFill(k);
    }
}

Upgrades_SummerEvent::Upgrade Upgrades_SummerEvent::InitializeClass(int index) {
    const UpgradeSO_SummerEvent& definition = calc.Tuning().Upgrades[index];
    Upgrade upgrade{
        .index = index, .currentBonus = calc.CurrentUpgradeBonusCalc(index), .cost = calc.UpgradeCost(index)};
    // `ShopEntry` fills `upgrade.widgets`, so it has to come before the lines that use the button
    // and the icon.
    std::shared_ptr<Node> entry = ShopEntry(NodeName(definition.upgradeName), upgrade.widgets);
    if (widgets.layoutGroup) widgets.layoutGroup->Add(entry);
    // The click keeps the index, not the entry's address: `upgrade` is a local that is returned,
    // and the vector moves its entries as it grows.
    upgrade.widgets.buyButton->OnClick += [this, index] { BuyUpgrade(index); };
    upgrade.widgets.icon->SetPicture(definition.icon);
    return upgrade;
}

std::string Upgrades_SummerEvent::BonusDescription(int index) const {
    const UpgradeSO_SummerEvent& definition = calc.Tuning().Upgrades[index];
    // A multiplicative step of 0.2 reads x1.2, an additive one of 5 reads +5.
    const double step = definition.bonusPerLevel + ShownAbove(definition.calculationType);
    return std::string(Sign(definition.calculationType)) + Plain(step) + " " + definition.bonusDescription;
}

// The factors, exponential and multiplicative, are written one above what they are, in the description and the bonus
// alike: a factor of 1.44 reads x2.44. It is the shop's own way of writing them, kept as it is.
double Upgrades_SummerEvent::ShownAbove(CalculationType kind) {
    return kind == CalculationType::exponential || kind == CalculationType::multiplicative ? 1 : 0;
}

std::string Upgrades_SummerEvent::GetBonusAsString(int index) const {
    const CalculationType kind = calc.Tuning().Upgrades[index].calculationType;
    return std::string(Sign(kind))
           + mm.Numbers.NumberToString(upgrades[index].currentBonus + ShownAbove(kind), TwoDecimals);
}

void Upgrades_SummerEvent::SetStaticUpgradeTexts(int index) {
    const UpgradeSO_SummerEvent& definition = calc.Tuning().Upgrades[index];
    const ShopEntryWidgets& entry = upgrades[index].widgets;
    entry.nameText->SetText(definition.upgradeName);
    entry.loreDescriptionText->SetText(definition.loreDescription);
    entry.bonusDescriptionText->SetText(BonusDescription(index));
}

void Upgrades_SummerEvent::SetDynamicUpgradeTexts(int index) {
    const Upgrade& upgrade = upgrades[index];
    upgrade.widgets.currentBonusText->SetText(GetBonusAsString(index));
    upgrade.widgets.costText->SetText(mm.Numbers.NumberToString(upgrade.cost, TwoDecimals));
    upgrade.widgets.levelText->SetText(fmt::format("{}/{}", Level(index), calc.Tuning().Upgrades[index].maxLevel));
}

void Upgrades_SummerEvent::SetLockedRequirementText(int index) {
    if (!Locked(index)) return;
    // With a requirement of 15 and the ship at level 12, the text asks for 3 more. An open entry
    // returned above and keeps its old text under the hidden cover.
    const int missing = calc.Tuning().Upgrades[index].mainUpgradeLevelRequirement - mm.mainUpgradeLevel_SummerEvent;
    upgrades[index].widgets.lockedOverlayRequirementText->SetText(
        fmt::format("Get an additional {} levels in the Main Upgrade.", missing));
}

void Upgrades_SummerEvent::SetLockedOverlay(int index) {
    upgrades[index].widgets.lockedOverlay->SetActive(Locked(index));
}

void Upgrades_SummerEvent::SetMaxOverlay(int index) {
    upgrades[index].widgets.maxOverlay->SetActive(Level(index) >= calc.Tuning().Upgrades[index].maxLevel);
}

void Upgrades_SummerEvent::SetFill(int index) {
    upgrades[index].widgets.fillImage->SetFill(
        FillProgressBar(double{0} + Level(index), double{0} + calc.Tuning().Upgrades[index].maxLevel));
}

void Upgrades_SummerEvent::SetBuyButton(int index) {
    // Lit by the sun output alone, whatever the level or the lock: the covers keep the taps that shouldn't buy.
    SolidButton& buy = *upgrades[index].widgets.buyButton;
    // Reads the price held in the entry, so that has to be brought up to date before this runs.
    // Holding exactly the price is enough.
    const bool affordable = mm.sunOutput_SummerEvent_Current >= upgrades[index].cost;
    buy.SetInteractable(affordable);
    TintReached(buy, affordable);
}

void Upgrades_SummerEvent::SetAllBuyButtonsState() {
    // Counts the entries made, not the balance's upgrades, so a change of sun output before the
    // first `InitializeUpgrades` does nothing.
    for (int k = 0; k < static_cast<int>(upgrades.size()); ++k) SetBuyButton(k);
}

void Upgrades_SummerEvent::UpdateAllLockedOverlays() {
    // A closed shop is brought up to date as it opens.
    if (cruise.Navigation && !cruise.Navigation->Widgets().upgradesMenuPanel.Panel->IsActive()) return;
    for (int k = 0; k < static_cast<int>(upgrades.size()); ++k) {
        SetLockedOverlay(k);
        SetLockedRequirementText(k);
    }
}

Quote Upgrades_SummerEvent::UpgradeQuote(int index) {
    return {.Currency = &mm.sunOutput_SummerEvent_Current,
            .Price = upgrades[index].cost,
            .Allowed = Level(index) < calc.Tuning().Upgrades[index].maxLevel};
}

bool Upgrades_SummerEvent::BuyUpgrade(int index) {
    // A refused payment leaves the level, the entry and the mission as they were.
    if (!Pay(UpgradeQuote(index), [this, index] { ++mm.upgradeLevels_SummerEvent[index]; })) return false;
    Upgrade& upgrade = upgrades[index];
    // Both are worked out from the level just raised, and before the redraws below, which show the
    // held values.
    upgrade.currentBonus = calc.CurrentUpgradeBonusCalc(index);
    upgrade.cost = calc.UpgradeCost(index);
    SetDynamicUpgradeTexts(index);
    // Every button is checked again, not just this one, because the sun output spent here may put
    // other entries out of reach.
    SetAllBuyButtonsState();
    SetMaxOverlay(index);
    SetFill(index);
    if (cruise.Missions) cruise.Missions->UpdateMissionProgress(MissionType_SummerEvent::buyUpgradesInShop, 1, true);
    return true;
}

}  // namespace orvak
