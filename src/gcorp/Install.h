#pragma once

namespace orvak {

class Installer;
struct GCorpTuning;

// The Gamma Corporation, its modules and its companions.
void InstallGCorp(Installer& in, const GCorpTuning& tuning);
void InstallCompanions(Installer& in);
void InstallModules(Installer& in, const GCorpTuning& tuning);

}  // namespace orvak
