#pragma once

#include "ouroboros/OuroborosTuning.h"

namespace orvak {

class Installer;
struct ZagreusTuning;

// The Ouroboros: its shares and loops, the loop techs and the Zagreus tree.
void InstallOuroboros(Installer& in, const ShareTuning& tuning);
void InstallLoopTechs(Installer& in, const LoopTechTunings& tunings);
void InstallZagreus(Installer& in, const ZagreusTuning& tuning);

}  // namespace orvak
