#pragma once

#include <string_view>

namespace orvak {

// `orvak-bench --first-frame empty|game stay|glance|go [SAVE]` shows an empty window or the game, from a new game or a
// save, and says on its output when it has drawn, and what it took.
constexpr std::string_view FirstFrameFlag = "--first-frame";
int ShowFirstFrame(int& argc, char** argv);

}  // namespace orvak
