#pragma once

#include <array>

#include "engine/Animation.h"
#include "engine/View.h"

namespace orvak {

class Button;

// A review has five stars to show, of which its rating fills as many.
inline constexpr int ReviewStars = 5;

// What the reviews write to on the deck, and in the large reviews panel beside its rows.
struct ReviewWidgets {
    // On deck: the stars on hand, with the node their squish plays on, and the box of the latest review.
    Label* starsText = nullptr;
    Node* feedbackPlayer_StarSquish = nullptr;
    Node* noReviewsBox = nullptr;           // until the first review has come
    Node* reviewParentTransform = nullptr;  // slides out and in as each review comes
    Label* nameText = nullptr;
    Label* dateText = nullptr;
    Label* commentText = nullptr;
    std::array<Node*, ReviewStars> starGOs{};

    // The large panel: the rating over its rows.
    Node* layout = nullptr;  // where the rows go
    Node* emptyNote = nullptr;
    Button* refreshButton = nullptr;
    Node* refreshImage = nullptr;  // turns as the panel refreshes
    Label* overallRatingText = nullptr;
    Label* overallRatingInfoText = nullptr;
    Node* overallRatingMultBox = nullptr;
    Label* multiplierText = nullptr;   // in the box
    Label* ratingWhyText = nullptr;    // what the rating is of, and what moved it since the panel opened
    Label* replyRuleText = nullptr;    // what a reply does
    Label* repliesLeftText = nullptr;  // the day's replies left, and what the refresh is doing
};

// One row of the large panel.
struct ReviewRowWidgets {
    Label* name = nullptr;
    Label* date = nullptr;
    std::array<Node*, ReviewStars> stars{};
    Label* comment = nullptr;
    Button* reply = nullptr;
    Label* noReply = nullptr;  // in the reply's place, why there is none
};

// The stars' count squishes at each step it counts up.
extern const Animation StarSquish;

// The box on deck, with the stars on hand.
View ReviewBox(ReviewWidgets& widgets);
// The rating and the refresh over the rows, and the list the rows go into.
View RatingCard(ReviewWidgets& widgets);
View ReviewList(ReviewWidgets& widgets);
// A row, named `name`.
View ReviewRow(std::string name, ReviewRowWidgets& widgets);

}  // namespace orvak
