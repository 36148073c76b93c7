#include "events/summer/Tutorial_SummerEvent.h"

#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"

namespace orvak {

// The cruise's tutorial: its steps walk a player aboard, and each finished step opens a menu of the cruise.
void InstallTutorial(CruiseInstaller& in) {
    in.Component(in.cruise.Tutorial);
}

}  // namespace orvak
