#pragma once

#include <chrono>

namespace orvak {

using namespace std::chrono_literals;

// A length of game time.
using Seconds = std::chrono::duration<double>;

// A moment in UTC. The default is the Unix epoch, which the game reads as "never".
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

}  // namespace orvak
