#include "singularity/PerksSingularity.h"

namespace orvak {

void PerksSingularity::RefreshTree() {
    CheckAllPerkBools();
}

}  // namespace orvak
