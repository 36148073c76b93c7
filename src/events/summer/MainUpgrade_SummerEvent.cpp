/*
 * Sells the cruise ship's levels and keeps her box in step with the level and the plinkies on
 * hand. A click goes through BuyUpgrade, which pays, raises the level and then calls the
 * PlinkiesChanged hook; that hook brings control back to SetMainUpgrade, as does a payment by a
 * guest. The milestone table has to be filled by Initialize before the first such redraw, since
 * the texts are looked up in it.
 */
#include "events/summer/MainUpgrade_SummerEvent.h"

#include <fmt/format.h>

#include "core/MM.h"
#include "core/Payment.h"
#include "engine/Widgets.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "kit/Buttons.h"

namespace orvak {

using enum MainUpgradeMilestoneEnums;

MainUpgrade_SummerEvent::MainUpgrade_SummerEvent(Cruise& cruise, const ShipWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets) {
    cruise.Ship = this;
    widgets.buyButton->OnClick += [this] { BuyUpgrade(); };
    cruise.hooks.Start.Add(CruiseStart::Ship, [this] { Initialize(); });
    cruise.hooks.OnOpen(CruisePlace::Ship) += [this] { SetMainUpgrade(); };
    cruise.hooks.PlinkiesChanged += [this] { SetMainUpgrade(); };
}

void MainUpgrade_SummerEvent::Initialize() {
    // Must come first: SetMainUpgrade reads the table with `at`, which throws while it is empty.
    SetListOfLevelMilestones();
    SetBonusBox();
    SetMainUpgrade();
}

void MainUpgrade_SummerEvent::SetListOfLevelMilestones() {
    const SummerCruiseTuning& tuning = cruise.tuning;
    // Every key in ShipMilestones needs a line here, or the `opens.at` below throws as the visit
    // starts.
    const std::map<MainUpgradeMilestoneEnums, std::string> opens{
        {buildCruiseShip, "BUILD CRUISE SHIP"},
        {unlockTheArtificalSun, "UNLOCK THE ARTIFICIAL SUN"},
        {unlockTheUpgradeMenu, "UNLOCK THE UPGRADE MENU"},
        {unlockGroups, "GUESTS CAN ARRIVE IN GROUPS"},
        {overallRatingMult, "YOUR OVERALL REVIEW RATING BECOMES A MULTIPLIER TO STARS EARNED"},
        {plinkiesCrit, fmt::format("{}% CHANCE TO CRIT X{} PLINKIES PER GUEST", tuning.baseCritPlinkiesChance,
                                   tuning.baseCritPlinkiesMult)},
    };
    mainUpgradeMilestones.clear();
    for (const ShipMilestone& milestone : ShipMilestones)
        mainUpgradeMilestones[milestone.key] = {static_cast<double>(milestone.levelRequirement), BD(milestone.cost),
                                                opens.at(milestone.key)};
}

// Relies on ShipMilestones being sorted by rising level, since the first one above the level is
// taken as the nearest. A requirement equal to the level counts as reached: with milestones at 1,
// 10 and 25 and the ship at level 10, the next is the one at 25 and the one before it is the one
// at 10.
MainUpgradeMilestoneEnums MainUpgrade_SummerEvent::GetMilestoneKey(KeyType type) const {
    const int level = Level();
    const auto ahead = std::ranges::find_if(
        ShipMilestones, [level](const ShipMilestone& milestone) { return milestone.levelRequirement > level; });
    if (ahead == ShipMilestones.end()) return buildCruiseShip;
    // Below the first milestone there is none before it to step back to, so either type gets the
    // first.
    if (type == KeyType::next || ahead == ShipMilestones.begin()) return ahead->key;
    return std::prev(ahead)->key;
}

// Level 7 with a requirement of 10 gives 3 levels to go. The requirement should lie above the
// level, as nothing here stops a zero or negative count.
std::string MainUpgrade_SummerEvent::LevelsToGo(int level, int requirement) {
    return fmt::format("Get an additional {} levels in the Main Upgrade.", requirement - level);
}

void MainUpgrade_SummerEvent::BuyUpgrade() {
    const Quote quote{.Currency = &cruise.state.plinkies_SummerEvent,
                      .Price = cruise.Calc.MainUpgradeCost(),
                      .Allowed = Level() < Calculations_SummerEvent::mainUpgradeMaxLevel};
    // The level rises only inside the payment, so a refused purchase changes nothing here and
    // returns before any hook, tutorial or mission hears of it.
    if (!Pay(quote, [this] { ++cruise.state.mainUpgradeLevel_SummerEvent; })) return;

    // The box, the locks and the plinkies on show follow the payment.
    cruise.hooks.PlinkiesChanged();
    // Asked after every purchase from that level on, not just the one that reaches it. The level
    // read here already includes the one just bought.
    if (Reached(unlockTheArtificalSun, Level()))
        cruise.Tutorial->CheckTutorial(TutorialName_SummerEvent::particleTutorial, false,
                                       TutorialName_SummerEvent::introTutorial);
    if (Reached(unlockTheUpgradeMenu, Level()))
        cruise.Tutorial->CheckTutorial(TutorialName_SummerEvent::upgradesTutorial, false,
                                       TutorialName_SummerEvent::introTutorial);
    cruise.Missions->UpdateMissionProgress(MissionType_SummerEvent::buyMainUpgradeLevel, BD(1), true);
}

// Runs on each change of the plinkies, so the button wakes as soon as the next level can be paid
// for.
void MainUpgrade_SummerEvent::SetMainUpgrade() {
    SetTexts();
    SetButtonState();
    SetBonusBox();
    SetMaxOverlay();
}

void MainUpgrade_SummerEvent::SetTexts() {
    // A finished ship keeps the texts she had.
    if (Level() >= Calculations_SummerEvent::mainUpgradeMaxLevel) return;
    const MainUpgrade& next = mainUpgradeMilestones.at(GetMilestoneKey(KeyType::next));
    widgets.levelText->SetText(fmt::format("{} / {}", Level(), Calculations_SummerEvent::mainUpgradeMaxLevel));
    widgets.buyButton->SetCaption(mm.Numbers.NumberToString(cruise.Calc.MainUpgradeCost()));
    widgets.levelRequirementText->SetText(fmt::format("AT LEVEL {}:", next.levelRequirement));
    widgets.bonusText->SetText(next.bonusString);
    // The tuning holds what a level adds on top of the whole, so a bonus of 1 is shown as X2.
    widgets.perLevelBonusText->SetText(
        fmt::format("X{} PLINKIES PER GUEST", cruise.tuning.baseMainUpgradePerLevelBonus + 1));
}

void MainUpgrade_SummerEvent::SetButtonState() {
    // The same limits as the quote in BuyUpgrade, and the two should change together. Having
    // exactly the price is enough.
    widgets.buyButton->SetInteractable(cruise.state.plinkies_SummerEvent >= cruise.Calc.MainUpgradeCost()
                                       && Level() < Calculations_SummerEvent::mainUpgradeMaxLevel);
}

void MainUpgrade_SummerEvent::SetBonusBox() {
    // Just one of the two boxes shows: the building offer at level 0, the bonus from level 1 on.
    widgets.buildShipUpgradeBox->SetActive(Level() < 1);
    widgets.bonusUpgradeBox->SetActive(Level() >= 1);
}

void MainUpgrade_SummerEvent::SetMaxOverlay() {
    widgets.maxOverlay->SetActive(Level() >= Calculations_SummerEvent::mainUpgradeMaxLevel);
}

}  // namespace orvak
