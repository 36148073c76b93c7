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
        float HealthCurrent = 0, HealthMax = 0, Damage = 0, Heal = 0, DamageCD = 0, HealCD = 0, SpecialCD = 0;
        float Special = 0;              // rapid strikes, smash or venom
        float SpiderVenomInterval = 0;  // the spider's alone
    };
    struct Fighter {
        float HealthCurrent = 100, HealthMax = 100, Damage = 3, Heal = 5, BlockLength = 1.5f, DamageCD = 4, BlockCD = 8,
              HealCD = 10, Regen = 0;
    };

    void Continue();
    void PlayerDeath();
    void LevelUp();
    void Pick(Boon boon);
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
