#include "ouroboros/OuroborosBase.h"

#include "ouroboros/OuroborosZagreus.h"
#include "ui/MenuNavigator.h"

namespace orvak {

bool OuroborosBase::OuroIsOpen() const {
    return mm.MN->IsOpen(Menu::Ouroboros);
}

void OuroborosBase::SetJunoStonesText() {
    mm.OZ->TryPerformLoop();
}

}  // namespace orvak
