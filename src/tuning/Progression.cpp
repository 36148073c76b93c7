#include "tuning/Progression.h"

namespace orvak::tuning {

// The token shop's last page opens at 5,000.
PlayerTuning Player() {
    return {.MaxPlayerLevel = 5000};
}

}  // namespace orvak::tuning
