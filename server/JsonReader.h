#pragma once

// Request bodies read with simdjson's on-demand reader. A kind of request reads its body against the shape it expects
// and stops at the first thing that doesn't fit, keeping nothing else: whatever a body holds, its reading costs a small
// multiple of its own size, never a tree of every value a client chose to send. UTF-8 is checked, strings are
// unescaped strictly, and a text that the wire format keeps plain refuses control characters.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Config.h"

namespace orvak::server {

// Nothing a client sends nests deeper than this.
constexpr int deepest = 256;
// The bytes past a body's end that the reader may look at (and never uses): a body kept with this much room is read
// where it lies, any other is copied first.
constexpr std::size_t bodyPadding = 64;

// What the body of a kind of request holds: an object of these members, none other.
struct Shape {
    enum class Type {
        Text,      // a string without control characters or DEL
        JsonText,  // a string that holds JSON, and so may hold tabs and line breaks
        Secret,    // a string of any bytes, such as a password, which is only hashed
        Integer,   // a signed 64-bit integer
        Texts,     // an array of Texts
        Objects,   // an array of objects of the member's `items` shape
    };
    struct Member {
        std::string_view name;
        Type type;
        bool required = true;
        const Shape* items = nullptr;  // for Objects
        // For an array, its most items: the reading stops one past them, leaving the refusal to the kind.
        std::size_t Limits::*most = nullptr;
    };
    std::string_view what;  // as a refusal names it: "The request", "An object"
    std::vector<Member> members;
};

// A body that doesn't fit its shape, with the plain message the client gets in a 400.
struct Misfit {
    std::string message;
};

// Reads a body against its shape: the members it holds, as nlohmann's values. Throws a Misfit at the first thing that
// doesn't fit, a member named twice among them.
nlohmann::json ReadBody(const std::string& text, const Shape& shape, const Limits& limits);

// Reads any JSON whole, to the same value as nlohmann's own parser (a positive integer unsigned, a negative one
// signed, either past 64 bits a double), and as strictly; for the few texts inside a body that are JSON of their own
// and have no one shape. Empty where the text isn't JSON or nests deeper than `deepest`. `controls`, when given,
// tells whether any string or name holds a control character or DEL. An object that names a member twice is no value
// of ours, as in a body: empty, and `twice`, when given, says that this was the first misfit met.
std::optional<nlohmann::json> ReadJson(const std::string& text, bool* controls = nullptr, bool* twice = nullptr);

}  // namespace orvak::server
