#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/summer/CruiseComponent.h"
#include "events/summer/ReviewsScreen.h"

namespace orvak {

// The guests' reviews. Each group that leaves writes one: a name, a comment that fits its stars, the date, and the
// stars the star roll gives. It slides into the box on deck, and once it is there the player gets its stars times the
// group's size, the shop's star bonus and the overall rating multiplier. The latest reviews are listed in the large
// reviews panel, where the newest can be answered, so many a day: a reply pays a star and raises the multiplier by a
// tenth of the rating.
class ReviewHandler_SummerEvent : public CruiseComponent {
public:
    ReviewHandler_SummerEvent(Cruise& cruise, const ReviewWidgets& widgets);

    void Initialize();
    void SetStarsTextOnStart();

    // A group of this size leaves.
    void CreateReview(int guestAmount);

    // Books stars: the base, a review's own stars, goes into the ratings unless it is a reply's.
    void GiveStars(double baseStarAmount, double finalStarAmount, bool isReply);

    // The panel's rows: made as it opens and at each refresh, gone as it closes.
    void InitializeLargeReviewPanel();
    void DestroyReviewGOs();
    void RefreshLargePanelButton();

    // A row made by the last build, with the review it shows.
    struct ReviewRow {
        std::shared_ptr<Node> node;
        CruiseReview review;
        ReviewRowWidgets widgets;
    };
    const std::vector<ReviewRow>& reviewsGOs() const { return rows; }
    bool refreshIconAnimating = false;

    // The texts of a review, from its places in the tables.
    static std::string_view GuestName(int nameIndex);
    static std::string_view GetCommentString(double starAmount, int commentIndex);
    // "POSTED: 5. July - 2026 at 14:03.", in the device's zone and language.
    std::string GetDateAndTimeAsString() const;

private:
    void AddReviewToList(CruiseReview review);
    int GetRandomName();
    int GetRandomCommentIndex(double starAmount);
    void ReplyToReview(std::size_t row);
    void SetReviewBox(const CruiseReview& review);
    void SetOverallRatingTexts();
    void SetRatingWhy();
    void SetRepliesLeft();
    void ShowStars(const std::array<Node*, ReviewStars>& stars, double starAmount) const;
    // The device's way to write a number with one decimal.
    std::string OneDecimal(double value) const;

    // Routines: a review's box slides out and back in with it, then pays; the stars count up; the panel refreshes.
    Routine ReviewBoxAnimation(CruiseReview review, int totalStarAmount);
    Routine StarsTextAnimate(int baseStarAmount, double finalStarsAmount);
    Routine Refresh();
    Routine SlideBox(Point target, bool comingIn);

    bool TutorialOnGoing() const;

    const ReviewWidgets widgets;
    std::vector<ReviewRow> rows;
    bool booking = false;  // the stars text follows the counter while a gain is being booked

    // The rating as the panel opened, and the reviews rated since: what moved it, which the panel says.
    std::optional<double> ratingAtOpening;
    int ratedSinceOpening = 0;
};

}  // namespace orvak
