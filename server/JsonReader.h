#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orvak::server {

// Reads a request's body as JSON, exactly as strictly as nlohmann's own parser (the same grammar, UTF-8 checked, the
// same numbers: a positive integer unsigned, a negative one signed, either past 64 bits a double), and to the same
// value. That parser reads a character at a time, which is most of what a save costs the server: a save's body is one
// long string, and this reads strings in runs. Nothing nests deeper than `deepest`. Empty where the text isn't JSON.
// `controls`, when given, tells whether any string or name holds a control character or DEL once read, so that a body
// with none needs no second look for them.
std::optional<nlohmann::json> ReadJson(std::string_view text, bool* controls = nullptr);

constexpr int deepest = 256;

}  // namespace orvak::server
