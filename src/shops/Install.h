#pragma once

namespace orvak {

class Installer;
struct CrystalShopTuning;

// The shops and the bot hub: crystals, tokens, the advertised boosts and chests, and the daily rewards.
void InstallCrystalShop(Installer& in, const CrystalShopTuning& tuning);
void InstallTokenShop(Installer& in);
void InstallBotHub(Installer& in);
void InstallDailyRewards(Installer& in);

}  // namespace orvak
