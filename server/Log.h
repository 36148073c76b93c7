#pragma once

#include <string>

namespace orvak::server {

// One line to the log (stderr), whole and in order even when threads write at once. A thread of the log's own writes
// the lines, as many as have come in one write, so that a busy server's requests don't queue for the file one by one:
// a line is on its way at once, and every line is out before the process ends.
void Log(const std::string& line);

}  // namespace orvak::server
