// The small repairs that start-up makes to a save from an earlier version, each of them once.

#include <utility>

#include <fmt/format.h>

#include "engine/Platform.h"
#include "gcorp/Modules.h"
#include "haulermine/HaulerMineBase.h"
#include "loop/StartGameSetter.h"
#include "singularity/Singularity.h"
#include "ui/FirstRunPopUps.h"

namespace orvak {
namespace {

constexpr int MostFreeModuleLevels = 20;

bool FirstTime(bool& done) {
    return !std::exchange(done, true);
}

}  // namespace

void StartGameSetter::OneTimeChecks() {
    mm.Sing->OneTimeSCGift();
    mm.PopUps->CheckIfPopUpsSeen();

    if (FirstTime(mm.APDCOneTimeLvl)) {
        mm.EgeAPTradesLevel = mm.EgeAPTradesDone;
        mm.EgeDCTradesLevel = mm.EgeDCTradesDone;
    }
    if (FirstTime(mm.oneTimeGpMultVariableChange)) mm.GpMultiBoughtLvl = mm.GpMultiOldLvl;
    if (!mm.hasTriggeredRotationOption) mm.particleRotationEnabled = true;

    if (FirstTime(mm.oneTimeAutoClaim_33_37)) {
        for (const int item : {33, 37}) {
            if (mm.SENumber >= item) mm.PItemClaimed[item] = mm.PItemUnlocked[item] = true;
        }
    }
    if (FirstTime(mm.oneTimeSetAPDCTradeRatio) && mm.FBTradesBool && mm.FBAPBool && mm.FBDCBool
        && mm.EgeFBRatioBuyMaxOn) {
        mm.FBRatio1_1Bool = true;
        mm.FBRatio2_1Bool = mm.FBRatio3_2Bool = mm.FBRatio4_3Bool = false;
        mm.FBRatio1_2Bool = mm.FBRatio2_3Bool = mm.FBRatio3_4Bool = false;
    }
    if (FirstTime(mm.oneTimeSetModule0)) {
        // Never past the module's last level: the save would keep the level and read it back lower.
        const int most = mm.Mods->ModuleMaxLevel(0);
        for (int level = 0; level < MostFreeModuleLevels && mm.ModL[0] < most; ++level) {
            if (mm.GPnts_Gained.AllTime >= mm.Mods->Module00CurrentCost(0)) ++mm.ModL[0];
        }
        platform.Log(fmt::format("Module 0 level: {}", mm.ModL[0]));
    }
    if (!mm.hasRecievedStartingDirt) mm.HaulerMine->GiveStartingDirt();
}

}  // namespace orvak
