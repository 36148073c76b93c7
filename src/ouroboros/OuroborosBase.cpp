#include "ouroboros/OuroborosBase.h"

#include "ui/MenuNavigator.h"

namespace orvak {

bool OuroborosBase::OuroIsOpen() const {
    return mm.MN->IsOpen(Menu::Ouroboros);
}

}  // namespace orvak
