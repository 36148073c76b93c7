#pragma once

// A write of storage objects, as the store and its group commit on PostgreSQL both see it: the objects, what the
// write came to, and the exclusion record that refuses it.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvak::server {

struct StoredObject {
    std::string collection, key, owner, value;
    int read = 1, write = 1;
    // Its version: 1 after its first write, one more at each. A write that names the version it expects happens only
    // while the object is still at it, 0 meaning that it doesn't exist yet.
    std::int64_t version = 0;
    std::optional<std::int64_t> expected;
};

// A write stores all of its objects or none: it answers each object's new version, unless an object there refuses its
// owner (write permission 0) or has moved on from the version the writer expected, or the writer's session has ended
// or its account is excluded, or the account's objects would take more bytes than it may keep (ObjectRowBytes).
struct Written {
    enum class Outcome { Written, ReadOnly, Moved, Ended, Excluded, Full } outcome = Outcome::Written;
    std::vector<std::int64_t> versions;  // when written, one an object
    std::size_t which = 0;               // else the object that refused, and its version stored (0: none); or for
    std::int64_t stored = 0;             // a full account, the bytes that its objects would take
};

// What an account's objects take, as the bound on it counts them: each object its value's bytes and this much for the
// row that keeps it, its collection, key and owner, and its index entry (a row of the longest collection and key takes
// about 430 bytes on PostgreSQL, one of one-letter names 215). The database keeps each account's sum, in
// `stored_bytes`, updated in every write's own transaction.
inline constexpr std::int64_t ObjectRowBytes = 512;

// Where a write that is answered later goes: its outcome, or the failure that kept it from committing.
using WrittenLater = std::function<void(Written written, std::exception_ptr failure)>;

// The collection and key of the exclusion record that each account gets, and that only the server writes: a write of
// an excluded account's is refused.
inline constexpr const char* ExclusionCollection = "ban";
inline constexpr const char* ExclusionKey = "exclusion";

// Whether an exclusion record's value says "True", in any letter case and with blanks around it.
bool SaysExcluded(const std::string& record);

}  // namespace orvak::server
