/*
 * Drives the auto-battle through its panel and by direct calls, and checks the enemy drawn, the
 * stage and the fighters' numbers after each. A fixed roll on opening decides the enemy and also
 * the boons of a level-up, so each test begins by choosing one. Winning moves the stage up and
 * makes the enemy grow; dying moves both back.
 */
#include "tasks/RPGTask.h"
#include "tasks/TaskFixture.h"

namespace orvak {
namespace {

// Nothing in the game opens the auto-battle yet, so these open its panel directly.
struct AutoBattle : TaskGame {
    // Hidden first, so that showing it counts as a new opening even when it was already up. The
    // roll is set before the panel shows, since the opening uses it.
    void Open(int roll) {
        game.Find("auto-battle").Hide();
        NextDraw(roll, 0, 100);
        game.Find("auto-battle").Show();
    }
    RPGTask& battle() { return mm.TSR->AutoBattle(); }
};

TEST_F(AutoBattle, EachOpeningDrawsOneEnemyAndStartsThePlayerAfresh) {
    Open(33);
    EXPECT_EQ(battle().Drawn(), RPGTask::Enemy::DireWolf);
    EXPECT_FALSE(game.Shows("auto-battle/level-up"));
    battle().Continue();
    battle().Continue();
    // The wolf grows twice: 12 + 2 × 4 health, 1 + 2 × 0.3 damage, 15 − 2 specials' cooldown.
    EXPECT_EQ(battle().CurrentStage(), 3);
    EXPECT_FLOAT_EQ(battle().Enemies().EnemyHealthMax, 20);
    EXPECT_FLOAT_EQ(battle().Enemies().EnemyHealthCurrent, 20);
    EXPECT_FLOAT_EQ(battle().Enemies().EnemyDamage, 1.6f);
    EXPECT_FLOAT_EQ(battle().Enemies().SpecialCD, 13);
    EXPECT_EQ(game.Text("auto-battle/stage"), "STAGE 3 OF 5");
    // One stage back takes one growth away: 12 + 4 = 16 health. The player returns with 50 health,
    // where an opening gives 100.
    battle().PlayerDeath();
    EXPECT_EQ(battle().CurrentStage(), 2);
    EXPECT_FLOAT_EQ(battle().Enemies().EnemyHealthMax, 16);
    EXPECT_FLOAT_EQ(battle().Player().PlayerHealthCurrent, 50);

    struct Case {
        int roll;
        RPGTask::Enemy enemy;
        float health, damage;
    };
    // The rolls sit on the edges of the bands: 33 above is still the wolf, 34 to 66 the brute, 67
    // to 99 the spider.
    for (const auto& [roll, enemy, health, damage] :
         {Case{34, RPGTask::Enemy::Brute, 18, 7}, Case{66, RPGTask::Enemy::Brute, 18, 7},
          Case{67, RPGTask::Enemy::Spider, 14, 2}, Case{99, RPGTask::Enemy::Spider, 14, 2}}) {
        Open(roll);
        EXPECT_EQ(battle().Drawn(), enemy) << roll;
        EXPECT_EQ(battle().CurrentStage(), 1);
        EXPECT_FLOAT_EQ(battle().Enemies().EnemyHealthMax, health);
        EXPECT_FLOAT_EQ(battle().Enemies().EnemyDamage, damage);
        // The first pass follows the death above, which left 50, so a full 100 shows that the
        // opening resets the player.
        EXPECT_FLOAT_EQ(battle().Player().PlayerHealthCurrent, 100);
        EXPECT_FLOAT_EQ(battle().Player().PlayerDamageCD, 4);
    }
}

TEST_F(AutoBattle, TheStageStaysWithinOneAndFive) {
    Open(50);
    // Seven steps from stage 1 would reach 8. The growth has to stop with the stage: four growths
    // make 50 health, seven would make 74.
    for (int stage = 0; stage < 7; ++stage) battle().Continue();
    EXPECT_EQ(battle().CurrentStage(), 5);
    EXPECT_FLOAT_EQ(battle().Enemies().EnemyHealthMax, 18 + 4 * 8);
    for (int stage = 0; stage < 7; ++stage) battle().PlayerDeath();
    EXPECT_EQ(battle().CurrentStage(), 1);
    EXPECT_FLOAT_EQ(battle().Enemies().EnemyHealthMax, 18);
}

// The opening's roll picks the level-up's three boons: 30 offers the three cooldowns.
TEST_F(AutoBattle, ALevelUpOffersThreeBoonsAndAPickMovesOn) {
    Open(30);
    battle().LevelUp();
    EXPECT_TRUE(game.Shows("auto-battle/level-up/faster-attacks"));
    EXPECT_TRUE(game.Shows("auto-battle/level-up/faster-heals"));
    EXPECT_TRUE(game.Shows("auto-battle/level-up/faster-blocks"));
    EXPECT_FALSE(game.Shows("auto-battle/level-up/+1-damage"));
    game.Tap("auto-battle/level-up/faster-heals");
    EXPECT_FLOAT_EQ(battle().Player().PlayerHealCD, 9);
    EXPECT_EQ(battle().CurrentStage(), 2);
    EXPECT_FALSE(game.Shows("auto-battle/level-up"));

    // The fight must end with the closing call itself, before another frame runs; the refresh is
    // only for what the panel shows.
    battle().RPGTaskIsOpen();
    game.Run(3s);
    EXPECT_TRUE(battle().Fighting());
    battle().RPGTaskIsClosed();
    EXPECT_FALSE(battle().Fighting());
    game.Refresh();
    EXPECT_FALSE(game.Shows("auto-battle"));
}

}  // namespace
}  // namespace orvak
