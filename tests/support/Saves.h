#pragma once

#include "harness/TestGame.h"
#include "records/Tutorial.h"
#include "save/Cipher.h"
#include "save/SaveSystem.h"

// The tests tell one save from another by its player level.

namespace orvak {

// Of today's version: an older save's fix-ups are behind it, and their notices read.
inline void UpToDate(GameState& state) {
    for (bool GameState::*done : {&GameState::v08200, &GameState::v08207CrystalCostRefundCheck, &GameState::v08209,
                                  &GameState::v08209a, &GameState::v08211, &GameState::v08212c, &GameState::v08212m,
                                  &GameState::v08212o, &GameState::v08213, &GameState::v08213a})
        state.*done = true;
    for (bool GameState::*pending : {&GameState::v082HasntSeenPerkPanel, &GameState::v082HasntSeenLPPanel,
                                     &GameState::v082HasntSeenTokenRefundPanel, &GameState::v08207HasntSeenWPerkPanel,
                                     &GameState::v08207HasntSeenYPerkPanel, &GameState::v08211HasntSeenPerkPanel})
        state.*pending = false;
}

// The text of a game that was saved at that moment.
// With `heldBots`, the bots and chests pay nothing (HoldBots).
inline std::string SaveAtLevel(int level, DateTime saved = FakePlatform().Clock, bool heldBots = false) {
    GameState state;
    if (heldBots) HoldBots(state);
    state.IsNotNewPlayer = state.popUpMainSeen = state.popUpMain2Seen = state.popUpSingularitySeen = true;
    for (const TutorialRow& tutorial : Tutorials()) state.*tutorial.Flag = true;
    state.PlayerLevel = level;
    state.TimeOfSave = saved;
    return *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
}

// -1 if the file is missing or doesn't load.
inline int LevelIn(Platform& platform, std::string_view file) {
    const GameState base;
    const auto save = SaveFiles(platform, base).Read(file);
    return save ? save->Document.State.PlayerLevel : -1;
}

inline std::string& FileOf(FakePlatform& platform, std::string_view name) {
    return platform.Files[std::string(name)];
}

}  // namespace orvak
