#pragma once

#include "core/Manager.h"

namespace orvak {

// The lasting upgrades that crystals buy.
class CrystalShop : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    int SOLBonus() const { return 0; }        // percent more Solutions
    int OTCOTOutput() const { return 0; }     // percent of the City's bonuses
    int EGEOutputBonus() const { return 0; }  // percent more artifacts
    int OTEAOutput() const { return 0; }      // percent of the trades' bonuses
    int InstBonus() const { return 0; }       // rebirthologists a level
    double OTIOOutput() const { return 0; }   // percent of the institute's output
    int ArchBonus() const { return 0; }       // arch-bots a level
    double OTAOOutput() const { return 0; }   // percent of the archive's output
    int LabBonus() const { return 0; }        // scientists a level
    double OTLOOutput() const { return 0; }   // percent of the laboratory's output
    int RPBonus() const { return 0; }         // percent more researches done
    void CommonCrystalUpgradeBatcher() {}
    void SetOTTiersNewGame() {}
    void CheckEverything() {}
    double TKBonus() const { return Percent(mm.S_TK_Level); }
    int IMBonus() const { return mm.S_InfMulti_Level; }  // extra levels for the infinity multipliers
    int OTIMOutput() const { return mm.OTB_IM ? 2 : 0; }
    void UpdatePremiumCrystalShopTextsAndButtonColors(bool /*force*/) {}
    int Out_Bonus(Particle) const { return 0; }
    int OTOutput(Particle) const { return 0; }
    int DUOOTOutput(Particle /*firstOfTwo*/) const { return 0; }
    int TRIOOTOutput(Particle /*firstOfThree*/) const { return 0; }
    double CostBonus(Particle) const { return 1; }
    double APCostBonus() const { return 1; }
    int OTCost(Particle) const { return 1; }
    int AP_Out_Bonus() const { return 0; }
    int OTAPOutput() const { return 0; }
    int BUBonus() const { return 0; }
    int OTBUOutput() const { return 0; }
    int OTTYOutput() const { return 0; }
    int EP_Out_Bonus() const { return 0; }
    int OTEPOutput() const { return 0; }
    int OTEPCost() const { return 1; }
    double EPCostBonus() const { return 1; }
    int OTLVOutput() const { return 0; }
    int SCBonus() const { return 0; }
    int OTSCOutput() const { return 0; }
    double OTCSCOutput() const { return 0; }
    int DataCubeGainsBonus() const { return 0; }
    int OTDCOutput() const { return 0; }
    int OTCDCOutput() const { return 0; }
    int DCMBonus() const { return 0; }  // percent of Data Cube milestones
};

}  // namespace orvak
