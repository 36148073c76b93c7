#pragma once

namespace orvak {

class Installer;
struct EventsTuning;

// The calendar of the seasonal events and the services they share.
void InstallEvents(Installer& in, const EventsTuning& tuning);

}  // namespace orvak
