#pragma once

#include <array>
#include <optional>

#include "core/MM.h"
#include "engine/Component.h"
#include "tasks/MiniGameWidgets.h"

namespace orvak {

// The frame of an auto-battle over five stages against a dire wolf, a brute or a spider: the enemy and its values,
// the player's, how the enemy grows from stage to stage and shrinks back at a death, and the boons of a level-up. The
// battle itself is still to come, so nothing in the game opens it.
class RPGTask : public Component {
public:
    RPGTask(MM& mm, const RPGWidgets& widgets);

    enum class Enemy { None, DireWolf, Brute, Spider };
    struct Foe {
        float EnemyHealthCurrent = 0, EnemyHealthMax = 0, EnemyDamage = 0, EnemyHeal = 0, EnemyDamageCD = 0,
              EnemyHealCD = 0, SpecialCD = 0;
        float Special = 0;              // DireWolfRapidStrikesDMG, BruteSmashDMG or SpiderVenomDMG
        float SpiderVenomInterval = 0;  // the spider's alone
    };
    struct Fighter {
        float PlayerHealthCurrent = 100, PlayerHealthMax = 100, PlayerDamage = 3, PlayerHeal = 5,
              PlayerBlockLength = 1.5f, PlayerDamageCD = 4, PlayerBlockCD = 8, PlayerHealCD = 10, PlayerRegen = 0;
    };

    void Continue();
    void PlayerDeath();
    void LevelUp();
    void Pick(Boon boon);
    void DamageBoonPicked() { Pick(Boon::Damage); }
    void DamageCDBoonPicked() { Pick(Boon::DamageCD); }
    void HealBoonPicked() { Pick(Boon::Heal); }
    void HealCDBoonPicked() { Pick(Boon::HealCD); }
    void BlockCDBoonPicked() { Pick(Boon::BlockCD); }
    void MaxHPBoonPicked() { Pick(Boon::MaxHP); }
    void RegenBoonPicked() { Pick(Boon::HPRegen); }
    void StartBM() { RPGTaskIsOpen(); }
    void StopBM() { RPGTaskIsClosed(); }
    void RPGTaskIsOpen();
    void RPGTaskIsClosed();

    static constexpr int Stages = 5;
    int CurrentStage() const { return currentStage; }
    Enemy Drawn() const { return enemy; }
    const Foe& Enemies() const { return foe; }
    const Fighter& Player() const { return player; }
    bool Fighting() const { return battle.IsRunning(); }
    bool RPGTaskIsOpened = false;

private:
    void Shown() override;
    void Grow(float direction);
    void ShowStage();
    void ShowValues();
    Routine BattleManagerRoutine();

    MM& mm;
    const RPGWidgets widgets;
    static constexpr std::array<int, 3> table{33, 33, 34};
    static constexpr std::array<int, 5> tableBoon{20, 20, 20, 20, 20};
    Enemy enemy = Enemy::None;
    Foe foe;
    Fighter player;
    int randomNumber = 0;
    int currentStage = 1;
    RoutineHandle battle;
};

}  // namespace orvak
