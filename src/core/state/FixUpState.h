#pragma once

#include <cstdint>

namespace orvak {

// Which one-time repairs, refunds and gifts this save has been through.
struct FixUpState {
    // The steps named after the version that brought them. A save without v08200 holds its time stamps in older keys.
    bool v08200 = false;
    bool v08207CrystalCostRefundCheck = false;
    bool v08207DeTrig2 = false;
    bool v08208ACReset2 = false;
    bool v08209 = false;
    bool v08209a = false;
    bool v08211 = false;
    bool v08212c = false;
    bool v08212m = false;
    bool v08212o = false;
    bool v08213 = false;
    bool v08213a = false;
    bool v0831Gift = false;

    // Notices of refunds that the player has yet to see.
    bool v082HasntSeenPerkPanel = false;
    bool v082HasntSeenLPPanel = false;
    bool v082HasntSeenTokenRefundPanel = false;
    bool v08207HasntSeenWPerkPanel = false;
    bool v08207HasntSeenYPerkPanel = false;
    bool v08211HasntSeenPerkPanel = false;

    // Steps of no particular version.
    bool BeenFixedOnce = false;
    bool SeenProblemPanel = false;
    bool BDStatReset = false;
    bool APDCOneTimeLvl = false;
    bool oneTimeGpMultVariableChange = false;
    bool oneTimeSetModule0 = false;
    bool oneTimeSetAPDCTradeRatio = false;
    bool oneTimeAutoClaim_33_37 = false;
    bool OneTimeTalentRespec = false;
    bool OneTimeTalentRespec2 = false;
    bool OneTimeJunoReset = false;
    bool OneTimeJunoReset2 = false;
    bool hasCollectedSCGift = false;

    // Values of earlier versions, which a step moves to today's fields or tests.
    std::int64_t EgeAPTradesDone = 0;
    std::int64_t EgeDCTradesDone = 0;
    int GpMultiOldLvl = 0;
    int TimeWarpsDone = 0;

    // Not saved.
    bool GotSpecialBonusGift = false;

    bool operator==(const FixUpState&) const = default;
};

}  // namespace orvak
