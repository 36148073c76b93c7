#pragma once

namespace orvak {

class Installer;
struct PresentHuntTuning;

// The December present hunt: its menu, its pop-ups, its button and entry, and its presents on their hosts' pages.
void InstallPresentHunt(Installer& in, const PresentHuntTuning& tuning);

}  // namespace orvak
