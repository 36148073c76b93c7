#pragma once

#include "harness/Saves.h"
#include "harness/TestGame.h"
#include "records/Tutorial.h"
#include "save/Cipher.h"
#include "save/SaveSystem.h"

// The tests tell one save from another by its player level.

namespace orvak {

// A begun game that was saved at that moment, and its text as the game writes it.
// With `heldBots`, the bots and chests pay nothing (HoldBots).
inline GameState BegunGame(int level, DateTime saved = FakePlatform().Clock, bool heldBots = false) {
    GameState state;
    if (heldBots) HoldBots(state);
    state.IsNotNewPlayer = state.popUpMainSeen = state.popUpMain2Seen = state.popUpSingularitySeen = true;
    for (const TutorialRow& tutorial : Tutorials()) state.*tutorial.Flag = true;
    state.PlayerLevel = level;
    state.TimeOfSave = saved;
    return state;
}

inline std::string SaveOf(const GameState& state) {
    return *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
}

inline std::string SaveAtLevel(int level, DateTime saved = FakePlatform().Clock, bool heldBots = false) {
    return SaveOf(BegunGame(level, saved, heldBots));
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
