/*
 * Parses an exclusion record and reduces its flag to bare lower case, so that one comparison
 * decides.
 */
#include "ObjectWrite.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace orvak::server {

bool SaysExcluded(const std::string& record) {
    nlohmann::json value = nlohmann::json::parse(record, nullptr, false);
    // Text that isn't JSON parses to a discarded value, which is no object; a missing member is
    // inserted as null, which is no string.
    if (!value.is_object() || !value["IsExcluded"].is_string()) return false;
    std::string flag = value["IsExcluded"].get<std::string>();
    auto isBlank = [](unsigned char c) { return std::isspace(c); };
    flag.erase(flag.begin(), std::find_if_not(flag.begin(), flag.end(), isBlank));
    // base() is one past the last non-blank: " True " ends as "True".
    flag.erase(std::find_if_not(flag.rbegin(), flag.rend(), isBlank).base(), flag.end());
    std::transform(flag.begin(), flag.end(), flag.begin(), [](unsigned char c) { return std::tolower(c); });
    return flag == "true";
}

}  // namespace orvak::server
