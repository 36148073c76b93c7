#pragma once

namespace orvak {

class Installer;
struct BotHubTuning;
struct CrystalShopTuning;
struct DailyRewardTuning;
struct CrystalShopTuning;
struct TokenShopTuning;

// The shops and the bot hub: crystals, tokens, the advertised boosts and chests, and the daily rewards.
void InstallCrystalShop(Installer& in, const CrystalShopTuning& tuning);
void InstallTokenShop(Installer& in, const TokenShopTuning& tuning);
void InstallBotHub(Installer& in, const BotHubTuning& tuning);
void InstallDailyRewards(Installer& in, const DailyRewardTuning& tuning);

}  // namespace orvak
