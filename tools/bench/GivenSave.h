#pragma once

#include <string>

#include "core/state/GameState.h"

namespace orvak {

// `orvak-bench --save FILE` runs the cases that stand on a late game on that save instead, such as the bot's after
// two months of visits: the window's cases start from it and the menus open in it.
inline constexpr std::string_view SaveFlag = "--save";

// Takes the flag and its file out of the arguments, and keeps the file. Returns false if the flag has no file.
bool TakeGivenSave(int& argc, char** argv);

// The file given, or empty.
const std::string& GivenSave();

// A save's game, read from its file; throws if it can't be read.
GameState ReadSave(const std::string& path);

}  // namespace orvak
