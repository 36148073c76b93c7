#pragma once

namespace orvak {

class Installer;
struct CompanionTuning;
struct GCorpTuning;

// The Gamma Corporation, its modules and its companions.
void InstallGCorp(Installer& in, const GCorpTuning& tuning);
void InstallCompanions(Installer& in, const CompanionTuning& tuning);
void InstallModules(Installer& in, const GCorpTuning& tuning);

}  // namespace orvak
