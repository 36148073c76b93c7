#pragma once

#include "core/Manager.h"

namespace orvak {

// The lasting upgrades that tokens buy.
class TokenShop : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void MainUpdateTokenText() {}
    void CheckEverything() {}
    void TokensOnhandAndButtonColorUpdater(bool /*force*/) {}
    double OutBonus(Particle) const { return 0; }
    double CashBonus() const { return 0; }
    void CheckAchievementTier4Stuff() {}

    // What the supply bot's lines add to a summon: tokens, crystals, seconds of Cash and of each particle. Gamma pays
    // only with the green perk and Helion with the burgundy one.
    double SuppliesTokenBonus() const { return mm.SBot_TokenLvl * 0.1; }
    int SuppliesCrystalBonus() const { return mm.SBot_CrystalLvl; }
    int SuppliesCashBonus() const { return static_cast<int>(mm.SBot_CashLvl * 2.0); }
    int SuppliesBonus(Particle particle) const {
        return PerkAllows(particle) ? static_cast<int>(mm.SBot_Lvl[particle] * 2.0) : 0;
    }
    // What the boost bot's lines add to a boost: seconds, tokens, and percents of Cash and of each particle.
    int BBBOTDurationBonus() const { return static_cast<int>(mm.BBBot_DurationLvl * 60.0); }
    double BBBOTTokenBonus() const { return mm.BBBot_TokenLvl * 0.5 + mm.BBBot_DurationLvl * 0.05; }
    double BBBOTCashBonus() const { return (mm.BBBot_CashLvl * 100) * 0.01; }
    double BBBOTBonus(Particle particle) const {
        return PerkAllows(particle) ? (mm.BBBot_Lvl[particle] * 100) * 0.01 : 0;
    }

private:
    bool PerkAllows(Particle particle) const {
        if (particle == Particle::Gamma) return mm.Perk_G[4];
        if (particle == Particle::Helion) return mm.Perk_Bu[5];
        return true;
    }
};

}  // namespace orvak
