#pragma once

namespace orvak {

class Installer;

// The Ouroboros: its shares and loops, the loop techs and the Zagreus tree.
void InstallOuroboros(Installer& in);
void InstallLoopTechs(Installer& in);
void InstallZagreus(Installer& in);

}  // namespace orvak
