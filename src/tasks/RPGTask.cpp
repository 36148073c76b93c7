/*
 * Keeps the state of an auto-battle through five stages. An opening draws an enemy and resets the
 * player; from then on currentStage, foe and player change together. Pick applies a boon and goes
 * on through Continue, which grows the enemy a stage, while PlayerDeath takes a stage back; both
 * end by redrawing the texts. One roll, randomNumber, is kept for the whole opening and settles
 * both the enemy and the boons that LevelUp offers.
 */
#include "tasks/RPGTask.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/Platform.h"
#include "engine/Widgets.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {
namespace {

using Foe = RPGTask::Foe;

// As each enemy comes, and what a stage won adds to it; a death takes the same away again.
constexpr Numbered<Foe, 1, 3> Arrival{{
    {.EnemyHealthCurrent = 12,
     .EnemyHealthMax = 12,
     .EnemyDamage = 1,
     .EnemyHeal = 1,
     .EnemyDamageCD = 1.2f,
     .EnemyHealCD = 8,
     .SpecialCD = 15,
     .Special = 2},
    {.EnemyHealthCurrent = 18,
     .EnemyHealthMax = 18,
     .EnemyDamage = 7,
     .EnemyHeal = 4,
     .EnemyDamageCD = 6,
     .EnemyHealCD = 12,
     .SpecialCD = 15,
     .Special = 15},
    {.EnemyHealthCurrent = 14,
     .EnemyHealthMax = 14,
     .EnemyDamage = 2,
     .EnemyHeal = 7,
     .EnemyDamageCD = 3,
     .EnemyHealCD = 9,
     .SpecialCD = 15,
     .Special = 1,
     .SpiderVenomInterval = 0.5f},
}};
// A value left out of a row is 0 and so stays as it arrived: the brute keeps its damage and heal
// cooldowns through all stages. The dire wolf, after four steps, has 12 + 4 × 4 = 28 health and
// strikes for 1 + 4 × 0.3 = 2.2.
constexpr Numbered<Foe, 1, 3> PerStage{{
    {.EnemyHealthMax = 4,
     .EnemyDamage = 0.3f,
     .EnemyHeal = 0.2f,
     .EnemyDamageCD = -0.05f,
     .EnemyHealCD = -0.5f,
     .SpecialCD = -1,
     .Special = 1},
    {.EnemyHealthMax = 8, .EnemyDamage = 1, .EnemyHeal = 1, .SpecialCD = -1, .Special = 1},
    {.EnemyHealthMax = 6,
     .EnemyDamage = 1,
     .EnemyDamageCD = -0.2f,
     .EnemyHealCD = -0.5f,
     .SpecialCD = -1,
     .Special = 0.1f},
}};

// Indexed by the Enemy value itself, so the empty first entry stands for None and the order must
// follow the enum.
constexpr std::array<std::string_view, 4> EnemyNames{"", "DIRE WOLF", "BRUTE", "SPIDER"};

// The three boons a level-up offers, by the opening's roll in steps of 20.
constexpr std::array<std::array<Boon, 3>, 5> BoonsOffered{{
    {Boon::Damage, Boon::Heal, Boon::MaxHP},
    {Boon::DamageCD, Boon::HealCD, Boon::BlockCD},
    {Boon::BlockCD, Boon::MaxHP, Boon::Damage},
    {Boon::HealCD, Boon::Heal, Boon::HPRegen},
    {Boon::DamageCD, Boon::Damage, Boon::Heal},
}};

}  // namespace

RPGTask::RPGTask(MM& mm, const RPGWidgets& widgets)
    : Component(mm.MainScene, *widgets.Panel), mm(mm), widgets(widgets) {
    // The loop takes HPRegen for the last boon; one added after it would get no click handler
    // here.
    for (int boon = 0; boon <= static_cast<int>(Boon::HPRegen); ++boon) {
        const Boon picked = static_cast<Boon>(boon);
        widgets.Boons[picked]->OnClick += [this, picked] { Pick(picked); };
    }
}

// Every opening starts clean: one enemy drawn over the table's weights, and the player as new.
void RPGTask::Shown() {
    // False means that a flawless run earns no second reward roll.
    mm.TSR->MiniGameStarted(false);
    const int total = std::accumulate(table.begin(), table.end(), 0);
    randomNumber = platform.RandomInt(0, total);
    // The roll runs from 0 to 99: up to 33 is the wolf, 34 to 66 the brute, 67 and above the
    // spider. The bounds are written out, so a change to the table has to be made here too.
    enemy = randomNumber <= 33 ? Enemy::DireWolf : randomNumber <= 66 ? Enemy::Brute : Enemy::Spider;
    foe = Arrival[static_cast<int>(enemy)];
    player = {};
    currentStage = 1;
    widgets.LevelUpPanel->Hide();
    for (int kind = 1; kind <= 3; ++kind) widgets.EnemyIcon[kind]->SetActive(kind == static_cast<int>(enemy));
    ShowStage();
}

// Direction is 1 for a stage won and -1 for a stage lost, so a step down undoes a step up. The
// enemy comes out of either with full health.
void RPGTask::Grow(float direction) {
    const Foe& step = PerStage[static_cast<int>(enemy)];
    foe.EnemyHealthMax += direction * step.EnemyHealthMax;
    foe.EnemyHealthCurrent = foe.EnemyHealthMax;
    foe.EnemyDamage += direction * step.EnemyDamage;
    foe.EnemyHeal += direction * step.EnemyHeal;
    foe.EnemyDamageCD += direction * step.EnemyDamageCD;
    foe.EnemyHealCD += direction * step.EnemyHealCD;
    foe.Special += direction * step.Special;
    foe.SpecialCD += direction * step.SpecialCD;
}

// A stage won: the enemy grows, and no further than the fifth stage.
void RPGTask::Continue() {
    // Hidden before the stage test, so that a boon picked in stage 5 closes the panel as well.
    widgets.LevelUpPanel->Hide();
    if (currentStage >= Stages) return;
    ++currentStage;
    Grow(1);
    ShowStage();
}

// A death costs a stage, down to the first, and half the player's health.
void RPGTask::PlayerDeath() {
    player.PlayerHealthCurrent = player.PlayerHealthMax / 2;
    if (currentStage > 1) {
        --currentStage;
        Grow(-1);
    }
    ShowStage();
}

void RPGTask::LevelUp() {
    widgets.LevelUpPanel->Show();
    for (Button* boon : widgets.Boons) boon->Hide();
    int totalBoon = 0;
    for (std::size_t step = 0; step < tableBoon.size(); ++step) {
        totalBoon += tableBoon[step];
        // A roll of 45 passes the sums 20 and 40 and stops at 60, the third row: block cooldown,
        // health and damage. The roll is the opening's, so later level-ups offer the same three.
        if (randomNumber > totalBoon) continue;
        for (const Boon boon : BoonsOffered[step]) widgets.Boons[boon]->Show();
        return;
    }
}

void RPGTask::Pick(Boon boon) {
    switch (boon) {
        case Boon::Damage: player.PlayerDamage += 1; break;
        case Boon::DamageCD: player.PlayerDamageCD -= 0.4f; break;
        case Boon::Heal: player.PlayerHeal += 1; break;
        case Boon::HealCD: player.PlayerHealCD -= 1; break;
        case Boon::BlockCD: player.PlayerBlockCD -= 1; break;
        case Boon::MaxHP:
            // Both values rise, so 50 of 100 becomes 70 of 120.
            player.PlayerHealthCurrent += 20;
            player.PlayerHealthMax += 20;
            break;
        case Boon::HPRegen: player.PlayerRegen += 0.5f; break;
    }
    Continue();
}

void RPGTask::RPGTaskIsOpen() {
    RPGTaskIsOpened = true;
    // Stopping first keeps a second opening from leaving two routines running.
    battle.Stop();
    battle = Run(BattleManagerRoutine());
}

void RPGTask::RPGTaskIsClosed() {
    RPGTaskIsOpened = false;
    battle.Stop();
}

// The battle's clock, once a second; the battle it will run is still to come.
Routine RPGTask::BattleManagerRoutine() {
    while (true) co_await Wait(1s);
}

void RPGTask::ShowStage() {
    // The cast keeps the division from being a whole-number one, which would give 0 until the last
    // stage. Stage 2 fills 0.4.
    widgets.Fill->SetFill(static_cast<float>(currentStage) / Stages);
    widgets.StageText->SetText(fmt::format("STAGE {} OF 5", currentStage));
    ShowValues();
}

void RPGTask::ShowValues() {
    widgets.EnemyText->SetText(fmt::format("{}\nHealth {:g} · damage {:g} every {:g} s · heals {:g} every {:g} s",
                                           EnemyNames[static_cast<int>(enemy)], foe.EnemyHealthMax, foe.EnemyDamage,
                                           foe.EnemyDamageCD, foe.EnemyHeal, foe.EnemyHealCD));
    widgets.PlayerText->SetText(fmt::format("YOU\nHealth {:g} of {:g} · damage {:g} every {:g} s · heals {:g}",
                                            player.PlayerHealthCurrent, player.PlayerHealthMax, player.PlayerDamage,
                                            player.PlayerDamageCD, player.PlayerHeal));
}

}  // namespace orvak
