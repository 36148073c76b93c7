// The boost bot: twenty minutes of double Cash, more with the token shop's lines, and a token or so for each start. The
// auto-clicker starts it again the second it stops, so its boosts never lapse.

#include <fmt/format.h>

#include "loop/MainScreen.h"
#include "loop/StartGameSetter.h"
#include "particles/ParticleManager.h"
#include "progression/Payouts.h"
#include "shops/AdManager.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "ui/MenuNavigator.h"

namespace orvak {

int AdManager::CalculateBBBotTime() const {
    return tuning.BBBotBaseDuration + mm.TokenShop->BBBOTDurationBonus();
}

double AdManager::CalculateBBBOTTokens() const {
    return RoundTokens((tuning.BBBotBaseTokens + mm.TokenShop->BBBOTTokenBonus()) * mm.PU->TKBonus());
}

double AdManager::CalculateBBBOTCash() const {
    return tuning.BBBotBaseCashPercent + mm.TokenShop->BBBOTCashBonus();
}

double AdManager::CalculateBBBOT(Particle particle) const {
    return mm.TokenShop->BBBOTBonus(particle);
}

void AdManager::StartBBBot() {
    mm.PartMan->CloseParticleQuickChangePanel();
    if (!mm.BBBot_Active) SetBonuses_BBBotAd();
    BBBOTBonusesTextsUpdate();
}

// The outputs take the new boosts at the next second's recomputation.
void AdManager::SetBonuses_BBBotAd() {
    if (mm.BBBot_Active) return;
    mm.BBBotTimeLeftAmt = CalculateBBBotTime();
    mm.BBBot_Active = true;
    SetSupplyBBBotTimerTickTexts();
    mm.SGS->UpdateVitalThings();
    AddFinalTokens(mm, CalculateBBBOTTokens());
    SetBBBotBonusConstants();
    widgets.Boost.BBBotTimerOverlay->Show();

    mm.TokenShop->MainUpdateTokenText();
    SupplyBotBonusTextsUpdate();
    CheckMSBotIcons();
    mm.Main->UpdateAllMainScreenText(true, false);
    BBBOTBonusesTextsUpdate();
}

void AdManager::SetBBBotBonusConstants() {
    if (!mm.BBBot_Active) return;
    cashBonus = CalculateBBBOTCash();
    for (const Particle particle : EveryParticle) outputBonus[particle] = CalculateBBBOT(particle);
}

void AdManager::SetBoosts() {
    CheckIfDCAdIsActive();
    if (mm.BBBotTimeLeftAmt < 0) mm.BBBot_Active = false;
    if (mm.BBBot_Active)
        SetBBBotBonusConstants();
    else
        ClearBoosts();
}

void AdManager::ClearBoosts() {
    cashBonus = 0;
    outputBonus = {};
}

// The restart comes before the boosts would be cleared, so they never lapse between two runs.
void AdManager::BBBotTimerTick() {
    bool ranOut = true;
    if (mm.BBBotTimeLeftAmt >= 0) ranOut = mm.BBBotTimeLeftAmt-- <= 1;
    if (ranOut) {
        mm.BBBot_Active = false;
        StartBBBot();
    }

    const RewardIconWidgets& icon = widgets.MainScreen[FreeReward::BoostBot];
    Button& saver = *widgets.ScreenSaver[FreeReward::BoostBot];
    if (mm.BBBot_Active) {
        widgets.Boost.BBBotTimerOverlay->Show();
        if (MS_IconsOn()) icon.Ready->Hide();
        if (mm.SSM_BBBot_On) saver.Hide();
    } else {
        ClearBoosts();
        if (MS_IconsOn()) icon.Ready->Show();
        widgets.Boost.BBBotTimerOverlay->Hide();
        if (mm.SSM_BBBot_On) saver.Show();
    }
}

// The texts show what the levels give, whether or not the bot runs.
void AdManager::BBBOTBonusesTextsUpdate() {
    if (!mm.MN->IsOpen(Menu::AdHub) || mm.MN->IsOpen(Menu::TokenUpgrades)) return;
    const BoostBotWidgets& card = widgets.Boost;
    const Converter& numbers = mm.Numbers;
    const auto factor = [&](double percent) { return "x" + numbers.NumberToString(percent / 100 + 1, TwoDecimals); };
    card.BBBOTCashText->SetText(factor(CalculateBBBOTCash()));
    card.BBBOTTokensText->SetText("+" + numbers.NumberToString(CalculateBBBOTTokens(), TwoDecimalsIfNeeded));
    card.BBBOTDurationText->SetText(fmt::format("{}m", CalculateBBBotTime() / 60));
    for (const Particle particle : EveryParticle) {
        // A particle the last Singularity Event locked again keeps its row: it has been bought before.
        const bool shown = mm.BBBot_Lvl[particle] > 0 && mm.UnlockedAllTime[particle] && CalculateBBBOT(particle) > 0;
        card.BBBotBox[particle]->SetActive(shown);
        if (shown) card.BBBOTText[particle]->SetText(factor(CalculateBBBOT(particle)));
    }
}

}  // namespace orvak
