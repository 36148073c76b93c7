// The task center with a task waiting, each of its games in play, the reward, the ticket shop with its confirmation,
// the reward center with and without the claimed rows, the toolbelt with a confirmation, the screen saver's panel and
// the auto-battle, which the game doesn't open yet.

#include "loop/CameraMode.h"
#include "shots/Shots.h"
#include "tasks/EnterPasswordTask.h"
#include "tasks/RPGTask.h"
#include "tasks/SimbotSaysTask.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {
namespace {

// The common ground of the setups here. It writes the fields directly and refreshes once at the
// end, so that the screens are brought up to date before a caller taps anything.
void Prepare(TestGame& game) {
    game.PassStartUp();
    MM& mm = game.mm;
    mm.PlayerLevel = 12;
    mm.L4CameraTasksToolbeltP = true;
    mm.TaskButtonActive = true;
    mm.hasOpenedTasks = true;
    mm.TaskTickets = 7;
    mm.Premium = 1'250;
    mm.BaseTasksDone = 27;
    mm.TimeSkip03 = 4;
    mm.TimeSkip05 = 2;
    mm.TimeSkip12 = 1;
    // Rewards are counted from 1, so the loop sets 1 to 5 and leaves index 0 alone.
    for (int reward = 1; reward <= 5; ++reward) mm.TR[reward] = true;
    game.Refresh();
}

// The draw of the start button: 0 to 100 memory cards, then tile order, data input and the quiz a hundred each.
auto Playing(int draw, std::function<void(TestGame&)> then = nullptr) {
    // Captures the follow-up by copy along with the draw, as both are used long after this call
    // has returned.
    return [=](TestGame& game) {
        Prepare(game);
        game.Tap("main/task");
        // Aims at the middle of the draw's slot among 401, so that rounding can't tip it into a
        // neighbour: 150 gives 150.5 / 401, about 0.3753, and that times 401 is 150.5, which cuts
        // down to 150. It is queued after the task center has opened and just before the tap that
        // is to use it.
        game.platform.NextRandoms.push_back((draw + 0.5) / 401);
        game.Tap("tasks/start");
        // An empty function is false here; the quiz passes none and stops at its opening screen.
        if (then) then(game);
    };
}

// Simon's board after `strikes` wrong presses, the last one's flash over.
auto SimonStruck(int strikes) {
    return [=](TestGame& game) {
        Prepare(game);
        game.Tap("main/task");
        game.platform.NextRandoms.push_back(150.5 / 401);
        game.Tap("tasks/simon");
        game.Run(1s);
        game.Tap("simon-says/start");
        const SimbotSaysTask& simon = game.mm.TSR->SimonSays();
        for (int strike = 0; strike < strikes; ++strike) {
            // Presses count only once the sequence has been played, so this steps in 0.05 s frames
            // until the task takes answers. The cap of 400 frames, 20 s of game time, keeps the
            // loop from running for ever.
            for (int frame = 0; frame < 400 && !simon.Answering(); ++frame) game.Run(0.05s);
            // Picks the button after the right one, wrapping at six. The sequence counts from 0
            // and the button names from 1: for a 2 the right one is button-3 and this taps
            // button-4, and for a 5 it wraps round to button-1. The sequence is read afresh for
            // each strike.
            game.Tap("simon-says/buttons/button-" + std::to_string((simon.Sequence()[0] + 1) % 6 + 1));
        }
        game.Run(2s);
    };
}

const Shots shots{
    {"task-center",
     [](TestGame& game) {
         Prepare(game);
         game.Tap("main/task");
     }},
    {"task-memory-cards", Playing(50,
                                  [](TestGame& game) {
                                      game.Tap("memory-cards/board-1/cards/card-1");
                                      game.Tap("memory-cards/board-1/cards/card-3");
                                  })},
    {"task-tile-order", Playing(150,
                                [](TestGame& game) {
                                    // The board's path is asked of the first stage's panel, not
                                    // written out; its tiles are numbered from 0, unlike the cards
                                    // above.
                                    const std::string board = game.mm.TSR->TileOrder().StagePanel(1).Path();
                                    for (int tile = 0; tile < 3; ++tile)
                                        game.Tap(board + "/tiles/tile-" + std::to_string(tile));
                                })},
    {"task-data-input", Playing(250,
                                [](TestGame& game) {
                                    for (int tap = 0; tap < 2; ++tap) game.Tap("data-input/plus-one");
                                })},
    {"task-quiz", Playing(350)},
    {"task-simon-says-struck", SimonStruck(2)},
    {"task-simon-says-lost", SimonStruck(3)},
    {"task-reward", Playing(150,
                            [](TestGame& game) {
                                // Queued only now, after the start button has had its own draw, so
                                // that this one is left for the skip.
                                game.platform.NextRandoms.push_back(0.7);
                                game.Tap("task-tickets/skip");
                            })},
    {"task-ticket-shop", Playing(150,
                                 [](TestGame& game) {
                                     game.Tap("task-tickets/shop");
                                     game.Tap("ticket-shop/pack-2/buy");
                                 })},
    {"task-reward-center",
     [](TestGame& game) {
         Prepare(game);
         game.mm.TSR->OpenTaskRewardCenter();
     }},
    {"task-reward-center-hiding",
     [](TestGame& game) {
         Prepare(game);
         game.mm.TSR->OpenTaskRewardCenter();
         game.Tap("task-rewards/hide-claimed");
     }},
    {"task-toolbelt",
     [](TestGame& game) {
         Prepare(game);
         game.Tap("main/toolbelt");
         game.Tap("toolbelt/skip-5");
     }},
    {"task-auto-battle",
     [](TestGame& game) {
         Prepare(game);
         game.platform.NextRandoms.push_back(0.5);
         // Shown by hand, as no button leads here, and before the calls below that set the battle
         // going.
         game.Find("auto-battle").Show();
         game.mm.TSR->AutoBattle().Continue();
         game.mm.TSR->AutoBattle().LevelUp();
     }},
    {"task-screen-saver",
     [](TestGame& game) {
         Prepare(game);
         // Set before the screen saver starts; the second that follows lets its panel come up
         // before the tap.
         game.mm.SSM_Tasks_On = true;
         game.mm.Cam->StartScreenSaver();
         game.Run(1s);
         game.Tap("screen-saver-tasks/screen-saver-task-button");
     }},
};

}  // namespace
}  // namespace orvak
