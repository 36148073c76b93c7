#include "harness/Saves.h"

#include "records/Tutorial.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"

namespace orvak {
namespace {

std::string Encoded(const GameState& state) {
    return *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
}

}  // namespace

void UpToDate(GameState& state) {
    for (bool GameState::*done : {&GameState::v08200, &GameState::v08207CrystalCostRefundCheck, &GameState::v08209,
                                  &GameState::v08209a, &GameState::v08211, &GameState::v08212c, &GameState::v08212m,
                                  &GameState::v08212o, &GameState::v08213, &GameState::v08213a})
        state.*done = true;
    for (bool GameState::*pending : {&GameState::v082HasntSeenPerkPanel, &GameState::v082HasntSeenLPPanel,
                                     &GameState::v082HasntSeenTokenRefundPanel, &GameState::v08207HasntSeenWPerkPanel,
                                     &GameState::v08207HasntSeenYPerkPanel, &GameState::v08211HasntSeenPerkPanel})
        state.*pending = false;
}

std::string LateGameSave(DateTime saved) {
    GameState state;
    state.IsNotNewPlayer = state.popUpMainSeen = state.popUpMain2Seen = state.popUpSingularitySeen = true;
    for (const TutorialRow& tutorial : Tutorials()) state.*tutorial.Flag = true;
    state.PlayerLevel = 30;
    state.L1PMMarketP = state.L2UpgAdsPremP = state.L3AutoExCenChestsP = state.L4CameraTasksToolbeltP = true;
    state.L5AchieveDailyP = true;
    state.Unlocked = state.UnlockedAllTime = PerParticle<bool>::Filled(true);
    for (const Particle particle : EveryParticle) {
        state.StatLevel[particle] = {140, 64, 31, 12};
        state.Amt[particle] = Pow(BD(7.3), 40 - 4 * IndexOf(particle));
    }
    state.EPLevel = state.BULevel = 40;
    state.Cash_Amt = BD(3, 40);
    state.DC_Amt = BD(2, 9);
    state.TotalSRsDone = state.SRsThisSE = 25;
    for (int milestone = 1; milestone <= 30; ++milestone) state.DCUP[milestone] = true;
    for (int research = 1; research <= 60; ++research) state.AUP[research] = true;
    state.NumberOfRschesDone = 60;
    state.TimeOfSave = saved;
    return Encoded(state);
}

}  // namespace orvak
