#pragma once

#include <string>

namespace orvak::server {

// One line to the log (stderr), whole and in order even when threads write at once. A thread of the log's own writes
// the lines, as many as have come in one write, so that a busy server's requests don't queue for the file one by one:
// a line is on its way at once, and every line is out before the process ends.
void Log(const std::string& line);

// A failure, stamped with the time: one line a second at most for the same text, so that a database that is gone
// doesn't take a line a request. The repeats are counted, and once the second is over their count has a line of its
// own, "... (1234 more like it since the last such line)", which is that second's line.
void LogFailure(const std::string& what);

// UTC to the millisecond, as the log writes it: 2027-01-01T17:35:00.123Z.
std::string Timestamp();

}  // namespace orvak::server
