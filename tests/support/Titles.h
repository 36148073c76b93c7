#pragma once

#include <array>
#include <sstream>
#include <string>
#include <string_view>

// What is wrong with the title of a row of a numbered list, given the row's description: empty if nothing. A title is
// two to four words ("&" isn't one) and names no particle that the description doesn't, which catches a title that
// has slipped onto its neighbour's row.
inline std::string TitleFault(std::string_view title, std::string_view description) {
    std::istringstream words{std::string(title)};
    int count = 0;
    for (std::string word; words >> word;) {
        if (word != "&") ++count;
    }
    if (count < 2 || count > 4) return "has " + std::to_string(count) + " words";
    if (title.find("Research ") == 0 || title.find("Milestone ") == 0) return "is a filler name";
    constexpr std::array particles{"Alpha", "Beta",  "Ceti",   "Delta", "Epsilon",
                                   "Fenix", "Gamma", "Helion", "Ixion", "Juno"};
    for (const std::string_view particle : particles) {
        if (title.find(particle) != std::string_view::npos && description.find(particle) == std::string_view::npos)
            return "names " + std::string(particle) + ", which the description doesn't";
    }
    return {};
}
