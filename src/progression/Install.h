#pragma once

namespace orvak {

class Installer;
struct PlayerTuning;
struct TalentTuning;

// The player: level and rewards, achievements, talents and loadouts.
void InstallPlayer(Installer& in, const PlayerTuning& tuning);
void InstallAchievements(Installer& in);
void InstallTalents(Installer& in, const TalentTuning& tuning);
void InstallLoadouts(Installer& in);

}  // namespace orvak
