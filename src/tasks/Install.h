#pragma once

namespace orvak {

class Installer;
struct TaskTuning;

// The task center and the time skips of its toolbelt.
void InstallTaskCenter(Installer& in, const TaskTuning& tuning);
void InstallTimeSkips(Installer& in);

}  // namespace orvak
