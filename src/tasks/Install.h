#pragma once

namespace orvak {

class Installer;

// The task center and the time skips of its toolbelt.
void InstallTaskCenter(Installer& in);
void InstallTimeSkips(Installer& in);

}  // namespace orvak
