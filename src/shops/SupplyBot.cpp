// The supply bot: every seven minutes it brings tokens, crystals, two minutes of Cash and, with the token shop's lines,
// seconds of each particle, up to 80 times a day.

#include <fmt/format.h>

#include "loop/MainScreen.h"
#include "loop/StartGameSetter.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "progression/Payouts.h"
#include "shops/AdManager.h"
#include "shops/CrystalShop.h"
#include "shops/ShopRow.h"
#include "shops/TokenShop.h"
#include "ui/MenuNavigator.h"

namespace orvak {

double AdManager::CalculateSupplyTokens() const {
    return RoundTokens((tuning.SupplyBaseTokens + mm.TokenShop->SuppliesTokenBonus()) * mm.PU->TKBonus());
}

int AdManager::CalculateSupplyCrystals() const {
    return tuning.SupplyBaseCrystals + mm.TokenShop->SuppliesCrystalBonus();
}

BD AdManager::CalculateSupplyCash() const {
    return mm.MarketMan->CashPerSecCalculation() * (tuning.SupplyBaseCashSeconds + mm.TokenShop->SuppliesCashBonus());
}

BD AdManager::CalculateSupply(Particle particle) const {
    return mm.Producers[particle]->OutputPerSec * mm.TokenShop->SuppliesBonus(particle);
}

// A tap on the hub's button; the auto-clicker presses it too.
void AdManager::StartSupplyBot() {
    mm.PartMan->CloseParticleQuickChangePanel();
    if (!mm.SupplyBotCooldownActive && BelowDailyLimitSupplyBot()) SetBonuses_SupplyBotAd();
    SetAllSupplyBotTexts();
}

// The main screen's and the screen saver's icon.
void AdManager::AutoClick_SupplyBot() {
    if (mm.SupplyBotCooldownActive || !BelowDailyLimitSupplyBot()) return;
    mm.SupplyBotCooldownActive = true;
    PlayCollection(FreeReward::SupplyBot);
    SetBonuses_SupplyBotAd();
}

// The day's last summon starts no cooldown: the bot rests until the rollover.
void AdManager::SetBonuses_SupplyBotAd() {
    if (++mm.SupplyBotsToday < SupplyBotDailyLimitCalc()) {
        mm.SupplyBotCooldownActive = true;
        mm.SupplyBotCooldownLeftAmt = tuning.SupplyBotBaseCooldown;
        widgets.Supply.SupplyBotCoolDownOverlay->Show();
    }
    mm.SGS->UpdateVitalThings();
    SetSupplyBBBotTimerTickTexts();
    AddFinalTokens(mm, CalculateSupplyTokens());
    AddCrystals(mm, CalculateSupplyCrystals());

    // All worked out before any is paid.
    const BD cash = CalculateSupplyCash();
    PerParticle<BD> particles;
    for (const Particle particle : EveryParticle) particles[particle] = CalculateSupply(particle);
    mm.Cash_Amt += cash;
    mm.Cash_Gained.Add(cash);
    for (const Particle particle : EveryParticle) {
        mm.Amt[particle] += particles[particle];
        mm.Gained[particle].Add(particles[particle]);
    }

    mm.TokenShop->MainUpdateTokenText();
    SupplyBotBonusTextsUpdate();
    BBBOTBonusesTextsUpdate();
    CheckMSBotIcons();
    CheckCollectibles_MainScreen();
    mm.Main->UpdateAllMainScreenText(true, false);
    SetAllSupplyBotTexts();
}

// A cooldown that has run out stays at 0 or below, so that a bot held by the day's limit summons on the first tick
// after the rollover.
void AdManager::SupplyBotTimerTick() {
    bool ranOut = true;
    if (mm.SupplyBotCooldownLeftAmt >= 0) ranOut = mm.SupplyBotCooldownLeftAmt-- <= 1;
    if (ranOut && BelowDailyLimitSupplyBot()) {
        mm.SupplyBotCooldownActive = false;
        StartSupplyBot();
        mm.TokenShop->TokensOnhandAndButtonColorUpdater(false);
    }

    const bool atLimit = !BelowDailyLimitSupplyBot();
    widgets.Supply.SupplyBotDailyLimitOverlay->SetActive(atLimit);
    if (atLimit && AdHubIsOpen())
        widgets.Supply.SupplyBotDailyResetTimerText->SetText(TimeToRollover("<size=40> </size>:<size=40> </size>"));

    const RewardIconWidgets& icon = widgets.MainScreen[FreeReward::SupplyBot];
    if (mm.SupplyBotCooldownActive) {
        widgets.Supply.SupplyBotCoolDownOverlay->Show();
        return;
    }
    if (MS_IconsOn() && !atLimit) icon.Ready->Show();
    if (!atLimit) widgets.Supply.SupplyBotCoolDownOverlay->Hide();
    if (mm.SSM_SupplyBot_On && !atLimit) widgets.ScreenSaver[FreeReward::SupplyBot]->Show();
}

void AdManager::SupplyBotBonusTextsUpdate() {
    if (AdHubIsOpen()) SetAllSupplyBotTexts();
}

void AdManager::SetAllSupplyBotTexts() {
    const SupplyBotWidgets& card = widgets.Supply;
    const Converter& numbers = mm.Numbers;
    card.SuppliesCashText->SetText(numbers.NumberToString(CalculateSupplyCash()));
    card.SuppliesTokensText->SetText("+" + numbers.NumberToString(CalculateSupplyTokens(), TwoDecimalsIfNeeded));
    card.SuppliesCrystalText->SetText("+" + numbers.NumberToString(CalculateSupplyCrystals()));
    card.SuppliesCooldownText->SetText(fmt::format("{}m", tuning.SupplyBotBaseCooldown / 60));
    for (const Particle particle : EveryParticle) {
        // A particle the last Singularity Event locked again keeps its row: it has been bought before.
        const bool shown =
            mm.SBot_Lvl[particle] > 0 && mm.UnlockedAllTime[particle] && mm.TokenShop->SuppliesBonus(particle) > 0;
        card.SuppliesBox[particle]->SetActive(shown);
        if (shown)
            card.SuppliesText[particle]->SetText(
                "+" + numbers.NumberToString(CalculateSupply(particle), {.DecimalPlaces = 1}));
    }
    const std::string today = OverTop(mm.SupplyBotsToday, SupplyBotDailyLimitCalc());
    widgets.Supply.SupplyBotDailyLimitText->SetText(today);
    card.SupplyBotDailyCounterText->SetText(today);
    if (!BelowDailyLimitSupplyBot())
        widgets.Supply.SupplyBotDailyResetTimerText->SetText(TimeToRollover("<size=40> </size>:<size=40> </size>"));
}

}  // namespace orvak
