#pragma once

#include "facilities/GeometricLine.h"

namespace orvak {

class Installer;
struct ResearchTuning;
struct FacilityTuning;
struct EgetuariumTuning;

// Research and the station's facilities, each with its menu and the work it does on the game's beats.
void InstallResearch(Installer& in, const ResearchTuning& tuning);
void InstallLaboratory(Installer& in, const FacilityTuning& tuning);
void InstallArchive(Installer& in, const FacilityTuning& tuning);
void InstallFenixInstitute(Installer& in, const FacilityTuning& tuning);
void InstallCoT(Installer& in, const PerGeometricLine<GeometricTuning>& tuning);
void InstallEgetuarium(Installer& in, const EgetuariumTuning& tuning);

}  // namespace orvak
