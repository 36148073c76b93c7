#pragma once

#include <array>
#include <string_view>

// The four tables a review is written from: the guests' names, and the comments for a bad, a middling and a good
// rating.
namespace orvak::reviews {

extern const std::array<std::string_view, 94> names;
extern const std::array<std::string_view, 42> badReviews;     // fewer than three stars
extern const std::array<std::string_view, 40> mediumReviews;  // three stars
extern const std::array<std::string_view, 57> goodReviews;    // more than three stars

}  // namespace orvak::reviews
