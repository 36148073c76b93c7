#pragma once

#include <string_view>

namespace orvak {

// `orvak-bench --first-frame empty|game` shows an empty window or the game, and says on its output when it has drawn.
constexpr std::string_view FirstFrameFlag = "--first-frame";
int ShowFirstFrame(int& argc, char** argv);

}  // namespace orvak
