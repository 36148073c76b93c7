/*
 * Generates the state's comparison once, base by base in declaration order.
 */
#include "core/state/GameState.h"

namespace orvak {

bool GameState::operator==(const GameState&) const = default;

}  // namespace orvak
