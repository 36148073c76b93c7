#pragma once

namespace orvak {

class Installer;

// The records and the help: statistics, badges, the logbook, the tutorial, the station's characters, the changelog
// and the two FAQs.
void InstallStatistics(Installer& in);
void InstallBadges(Installer& in);
void InstallLogbook(Installer& in);
void InstallTutorial(Installer& in);
void InstallCharacters(Installer& in);
void InstallSettingsTip(Installer& in);
void InstallChangelog(Installer& in);
void InstallFAQ(Installer& in);
void InstallSingularityFAQ(Installer& in);

}  // namespace orvak
