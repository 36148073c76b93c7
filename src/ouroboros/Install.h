#pragma once

namespace orvak {

class Installer;
struct ZagreusTuning;

// The Ouroboros: its shares and loops, the loop techs and the Zagreus tree.
void InstallOuroboros(Installer& in);
void InstallLoopTechs(Installer& in);
void InstallZagreus(Installer& in, const ZagreusTuning& tuning);

}  // namespace orvak
