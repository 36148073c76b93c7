#include "events/summer/ReviewHandler_SummerEvent.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "core/DecimalText.h"
#include "core/MM.h"
#include "engine/Platform.h"
#include "engine/Saturate.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "events/summer/ReplyRule.h"
#include "events/summer/ReviewTexts.h"
#include "events/summer/RewardLane_SummerEvent.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "kit/Theme.h"
#include "loop/OfflineIncome.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

// How a review's box leaves and comes back: up and out, then in from below, at a steady speed.
constexpr float SlideOut = 160;
constexpr float SlideInFrom = 200;
constexpr float SlideSpeed = 300;  // units a second
constexpr float Near = 0.2f;       // close enough to where it goes
// The room around the review in its card: the gap up to the heading, and the card's inset down to its edge. The box is
// gone by the time it has moved that far, so that its words never lie over the heading or the ship's card.
constexpr float RoomAbove = theme::Gap, RoomBelow = theme::Inset;

constexpr Seconds CountStep = 0.2s;  // between two steps of the stars' count
constexpr int RefreshFrames = 36;    // two turns of the refresh icon
constexpr float RefreshTurn = -20;   // degrees a frame

// A place in a table, or the first for one that lies outside it, as a save from elsewhere could hold.
template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[index] : table[0];
}

// The comments of a rating: bad under three stars, middling at three, good above. A rating that compares with
// three in none of these ways, as not a number doesn't, has none.
std::span<const std::string_view> CommentsOf(double starAmount) {
    if (starAmount < 3) return reviews::badReviews;
    if (starAmount == 3) return reviews::mediumReviews;
    if (starAmount > 3) return reviews::goodReviews;
    return {};
}

float Distance(Point a, Point b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// A step from `from` towards `to` of at most `length`, never past it.
Point Toward(Point from, Point to, float length) {
    const float distance = Distance(from, to);
    if (distance <= length || distance == 0) return to;
    const float share = length / distance;
    return {from.X + (to.X - from.X) * share, from.Y + (to.Y - from.Y) * share};
}

}  // namespace

ReviewHandler_SummerEvent::ReviewHandler_SummerEvent(Cruise& cruise, const ReviewWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets) {
    cruise.Reviews = this;
    widgets.refreshButton->OnClick += [this] { RefreshLargePanelButton(); };
    cruise.hooks.Start.Add(CruiseStart::Reviews, [this] { Initialize(); });
    cruise.hooks.OnOpen(CruisePlace::Reviews) += [this] {
        ratingAtOpening = this->cruise.Calc.OverallReviewRatingAverage();
        ratedSinceOpening = 0;
        this->widgets.overallRatingMultBox->SetActive(this->cruise.Unlocks
                                                      && this->cruise.Unlocks->OverallRatingMultiplierUnlocked());
        InitializeLargeReviewPanel();
    };
    cruise.hooks.OnClose(CruisePlace::Reviews) += [this] { DestroyReviewGOs(); };
    // The day's replies start afresh at the reset: an open panel offers them, and its multiplier, at once.
    cruise.hooks.DayStarted += [this] {
        if (!rows.empty()) InitializeLargeReviewPanel();
    };
    // Stars paid otherwise, as the time away's, show at once.
    cruise.hooks.StarsChanged += [this] {
        if (!booking) SetStarsTextOnStart();
    };
}

bool ReviewHandler_SummerEvent::TutorialOnGoing() const {
    return cruise.Tutorial && cruise.Tutorial->tutorialOnGoing;
}

void ReviewHandler_SummerEvent::Initialize() {
    SetStarsTextOnStart();
    if (mm.reviews_SummerEvent.empty()) return;
    widgets.reviewParentTransform->Show();
    widgets.reviewParentTransform->SetAlpha(1);
    widgets.noReviewsBox->Hide();
    SetReviewBox(mm.reviews_SummerEvent.back());
}

void ReviewHandler_SummerEvent::SetStarsTextOnStart() {
    widgets.starsText->SetText(GeneralText(mm.stars_SummerEvent));
}

// Writing a review.

void ReviewHandler_SummerEvent::CreateReview(int guestAmount) {
    const double stars = cruise.Calc.CalculateStarsPerReview();
    const int nameIndex = GetRandomName();
    // The first guest always writes the first comment of the rating, without a draw.
    const int commentIndex = nameIndex == 0 ? 0 : GetRandomCommentIndex(stars);
    CruiseReview review{
        .nameIndex = nameIndex, .commentIndex = commentIndex, .date = GetDateAndTimeAsString(), .starAmount = stars};
    AddReviewToList(review);
    const double bonus = cruise.Calc.CurrentUpgradeBonusCalc(ShopBonus::ReviewStars);
    const int total = Saturate<int>(stars * guestAmount * bonus * cruise.Calc.overallRatingMultiplier());
    Run(ReviewBoxAnimation(std::move(review), total));
}

int ReviewHandler_SummerEvent::GetRandomName() {
    return platform.RandomInt(0, static_cast<int>(reviews::names.size()));
}

int ReviewHandler_SummerEvent::GetRandomCommentIndex(double starAmount) {
    const auto comments = CommentsOf(starAmount);
    return comments.empty() ? 0 : platform.RandomInt(0, static_cast<int>(comments.size()));
}

std::string_view ReviewHandler_SummerEvent::GuestName(int nameIndex) {
    return At(reviews::names, nameIndex);
}

std::string_view ReviewHandler_SummerEvent::GetCommentString(double starAmount, int commentIndex) {
    const auto comments = CommentsOf(starAmount);
    if (comments.empty()) return "FIREWORKS?";
    return commentIndex >= 0 && commentIndex < std::ssize(comments) ? comments[commentIndex] : comments[0];
}

std::string ReviewHandler_SummerEvent::GetDateAndTimeAsString() const {
    // The trusted time, as the device's clock would show it; the device's own until the trusted one is known.
    const DeviceFacts device = platform.Device();
    const DateTime local = mm.OI->CurrentTimeUnknown() ? platform.LocalTime() : mm.OI->CurrentTime + device.ZoneOffset;
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::minutes>(local - day));
    return fmt::format("POSTED: {}. {} - {} at {:02}:{:02}.", static_cast<unsigned>(date.day()),
                       device.MonthNames[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()),
                       time.hours().count(), time.minutes().count());
}

void ReviewHandler_SummerEvent::AddReviewToList(CruiseReview review) {
    std::vector<CruiseReview>& kept = mm.reviews_SummerEvent;
    if (std::ssize(kept) >= KeptReviews) kept.erase(kept.begin());
    kept.push_back(std::move(review));
}

// The box on deck.

void ReviewHandler_SummerEvent::ShowStars(const std::array<Node*, ReviewStars>& stars, double starAmount) const {
    for (int k = 0; k < ReviewStars; ++k) stars[k]->SetActive(starAmount > k);
}

void ReviewHandler_SummerEvent::SetReviewBox(const CruiseReview& review) {
    widgets.nameText->SetText(GuestName(review.nameIndex));
    widgets.commentText->SetText(GetCommentString(review.starAmount, review.commentIndex));
    widgets.dateText->SetText(review.date);
    ShowStars(widgets.starGOs, review.starAmount);
}

Routine ReviewHandler_SummerEvent::SlideBox(Point target, bool comingIn) {
    Node& box = *widgets.reviewParentTransform;
    Seconds last = scene.Now();
    while (Distance(box.GetPose().Offset, target) > Near) {
        co_await NextFrame();
        const float elapsed = std::chrono::duration<float>(scene.Now() - last).count();
        last = scene.Now();
        box.SetOffset(Toward(box.GetPose().Offset, target, SlideSpeed * elapsed));
        // It fades out as it leaves and in as it comes, so that it never lies over the deck around it.
        const float y = box.GetPose().Offset.Y;
        const float shown = std::clamp(1 - (y < 0 ? -y / RoomAbove : y / RoomBelow), 0.0f, 1.0f);
        box.SetAlpha(comingIn ? shown : std::min(box.Alpha(), shown));
    }
}

Routine ReviewHandler_SummerEvent::ReviewBoxAnimation(CruiseReview review, int totalStarAmount) {
    Node& box = *widgets.reviewParentTransform;
    constexpr Point Home{};
    if (TutorialOnGoing()) {
        box.SetOffset(Home);
        box.SetAlpha(1);
        while (TutorialOnGoing()) co_await NextFrame();
    }
    const Point out{box.GetPose().Offset.X, box.GetPose().Offset.Y - SlideOut};
    co_await SlideBox(out, false);

    box.SetOffset({Home.X, Home.Y + SlideInFrom});
    box.SetAlpha(0);
    box.Show();
    // The first review takes the place of the note that waits for it.
    widgets.noReviewsBox->Hide();
    SetReviewBox(review);
    co_await SlideBox(Home, true);
    box.SetOffset(Home);
    box.SetAlpha(1);

    GiveStars(review.starAmount, totalStarAmount, false);
    if (cruise.Tutorial) {
        cruise.Tutorial->CheckTutorial(reviewsTutorial, false, introTutorial);
        if (std::ssize(mm.reviews_SummerEvent) >= ReviewsForReplies)
            cruise.Tutorial->CheckTutorial(replyTutorial, true, reviewsTutorial);
    }
    co_await NextFrame();
}

// Stars.

void ReviewHandler_SummerEvent::GiveStars(double baseStarAmount, double finalStarAmount, bool isReply) {
    mm.stars_SummerEvent += finalStarAmount;
    mm.stars_SummerEvent_AllTime += finalStarAmount;
    if (!isReply) {
        std::vector<int>& ratings = mm.last50ReviewsStarAmount;
        if (std::ssize(ratings) >= RatedReviews) ratings.erase(ratings.begin());
        // Halves go to the even neighbour.
        ratings.push_back(Saturate<int>(std::nearbyint(static_cast<float>(baseStarAmount))));
        ++ratedSinceOpening;
    }
    Run(StarsTextAnimate(Saturate<int>(baseStarAmount), finalStarAmount));
    // The shop's locks, and whatever else follows the stars.
    booking = true;
    cruise.hooks.StarsChanged();
    booking = false;
    if (cruise.Missions)
        cruise.Missions->UpdateMissionProgress(MissionType_SummerEvent::starsGained, BD(finalStarAmount), true);
}

Routine ReviewHandler_SummerEvent::StarsTextAnimate(int baseStarAmount, double finalStarsAmount) {
    co_await Wait(CountStep);
    double shown = mm.stars_SummerEvent - finalStarsAmount;
    const double step = finalStarsAmount / baseStarAmount;
    for (int i = 0; i < baseStarAmount; ++i) {
        shown += step;
        if (i == baseStarAmount - 1) shown += std::max(0.0, step * baseStarAmount - finalStarsAmount);
        widgets.feedbackPlayer_StarSquish->Play(&StarSquish);
        widgets.starsText->SetText(mm.Numbers.NumberToString(shown));
        co_await Wait(CountStep);
    }
    if (cruise.Navigation && cruise.Lane && cruise.Navigation->Widgets().rewardLanePanel.Panel->IsActive())
        cruise.Lane->IntiailizeRewardLane();
}

// The large panel.

void ReviewHandler_SummerEvent::InitializeLargeReviewPanel() {
    const int allowance = cruise.tuning.baseRepliesPerDay;
    DestroyReviewGOs();
    const std::vector<CruiseReview>& kept = mm.reviews_SummerEvent;
    // Only the newest can be answered, as many as the day's replies have left.
    const int firstToReply = mm.currentRepliesThisDay + static_cast<int>(kept.size()) - allowance;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ReviewRow row{.review = kept[i]};
        row.node = orvak::ReviewRow(fmt::format("review-{}", i), row.widgets);
        widgets.layout->Add(row.node);
        row.widgets.name->SetText(GuestName(row.review.nameIndex));
        row.widgets.comment->SetText(GetCommentString(row.review.starAmount, row.review.commentIndex));
        row.widgets.date->SetText(row.review.date);
        ShowStars(row.widgets.stars, row.review.starAmount);
        row.widgets.reply->OnClick += [this, i] { ReplyToReview(i); };
        const bool answerable = static_cast<int>(i) >= firstToReply;
        row.widgets.reply->SetActive(answerable);
        row.widgets.noReply->SetActive(!answerable);
        row.widgets.noReply->SetText(NoReplyReason(allowance - mm.currentRepliesThisDay));
        rows.push_back(std::move(row));
    }
    widgets.emptyNote->SetActive(kept.empty());
    SetOverallRatingTexts();
}

void ReviewHandler_SummerEvent::DestroyReviewGOs() {
    for (const ReviewRow& row : rows) widgets.layout->Remove(*row.node);
    rows.clear();
}

void ReviewHandler_SummerEvent::ReplyToReview(std::size_t row) {
    GiveStars(1, 1, true);
    rows[row].node->Hide();
    // The review may have gone from the list since the panel was built: the reply counts all the same.
    std::vector<CruiseReview>& kept = mm.reviews_SummerEvent;
    if (const auto found = std::ranges::find(kept, rows[row].review); found != kept.end()) kept.erase(found);
    ++mm.currentRepliesThisDay;
    SetOverallRatingTexts();
    if (cruise.Missions) cruise.Missions->UpdateMissionProgress(MissionType_SummerEvent::replyToReviews, 1, true);
}

std::string ReviewHandler_SummerEvent::OneDecimal(double value) const {
    std::string text = FixedText(value, 1);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, platform.Device().DecimalMark);
    return text;
}

void ReviewHandler_SummerEvent::SetOverallRatingTexts() {
    widgets.overallRatingText->SetText(OneDecimal(cruise.Calc.OverallReviewRatingAverage()));
    const bool unlocked = cruise.Unlocks && cruise.Unlocks->OverallRatingMultiplierUnlocked();
    const std::string multiplier = unlocked ? OneDecimal(cruise.Calc.overallRatingMultiplier()) : "";
    widgets.overallRatingInfoText->SetText(
        "Your overall rating serves as a multiplier to stars earned! Eache reply give X1.1 to the rating (X"
        + multiplier + ")");
    widgets.multiplierText->SetText("X" + multiplier);
    SetRatingWhy();
    SetRepliesLeft();
}

// The rating is the mean of the latest ratings, which only the reviews that guests write move: a reply pays a star and
// raises the multiplier, and leaves the rating as it was, as the reply's rule under it says. Where the rating has moved
// since the panel opened, it says by what.
void ReviewHandler_SummerEvent::SetRatingWhy() {
    const double now = cruise.Calc.OverallReviewRatingAverage();
    if (!ratingAtOpening) {
        ratingAtOpening = now;
        ratedSinceOpening = 0;
    }
    const std::size_t rated = mm.last50ReviewsStarAmount.size();
    std::string why = rated == 0
                          ? std::string("The average stars of the guests' reviews, once they come.")
                          : fmt::format("The average stars of the latest {} review{}.", rated, rated == 1 ? "" : "s");
    const std::string was = OneDecimal(*ratingAtOpening);
    if (was != OneDecimal(now) && ratedSinceOpening > 0)
        why += fmt::format(" {} from {} with {} new review{}.", now < *ratingAtOpening ? "Down" : "Up", was,
                           ratedSinceOpening, ratedSinceOpening == 1 ? "" : "s");
    widgets.ratingWhyText->SetText(why);
}

// As many replies a day as the allowance; the refresh, while it turns, takes no tap and says what it does.
void ReviewHandler_SummerEvent::SetRepliesLeft() {
    const int allowance = cruise.tuning.baseRepliesPerDay;
    const int left = std::max(0, allowance - mm.currentRepliesThisDay);
    std::string text = left > 0 ? fmt::format("Replies left today: {} of {}.", left, allowance)
                                : std::string("No replies left today: more come with the next day.");
    if (refreshIconAnimating) text += " Fetching the latest reviews.";
    widgets.repliesLeftText->SetText(text);
    widgets.refreshButton->SetInteractable(!refreshIconAnimating);
}

void ReviewHandler_SummerEvent::RefreshLargePanelButton() {
    if (refreshIconAnimating) return;
    Run(Refresh());
}

Routine ReviewHandler_SummerEvent::Refresh() {
    refreshIconAnimating = true;
    SetRepliesLeft();
    DestroyReviewGOs();
    Node& icon = *widgets.refreshImage;
    Pose pose = icon.GetPose();
    pose.Degrees = 0;
    icon.SetPose(pose);
    for (int frame = 0; frame < RefreshFrames; ++frame) {
        pose.Degrees += RefreshTurn;
        icon.SetPose(pose);
        co_await NextFrame();
    }
    pose.Degrees = 0;
    icon.SetPose(pose);
    InitializeLargeReviewPanel();
    refreshIconAnimating = false;
    SetOverallRatingTexts();
}

}  // namespace orvak
