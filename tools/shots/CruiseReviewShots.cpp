// The cruise's reviews: the box on deck with the latest, the large panel with the newest to answer and the rating's
// multiplier, and the statistics' review group.

#include "core/MM.h"
#include "events/SceneManager_Events.h"
#include "events/summer/Cruise.h"
#include "events/summer/SummerScene.h"
#include "shots/CruiseBoarding.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

// A cruise past the rating's milestone, every tutorial done, with a day's reviews kept and two answered.
void Reviewed(TestGame& game) {
    game.SkipToLevel(3, true);
    SummerEventState& cruise = game.mm;
    for (int step = 0; step < TutorialStepCount; ++step)
        cruise.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent(step)] = true;
    cruise.mainUpgradeLevel_SummerEvent = 56;
    cruise.plinkies_SummerEvent = 48'250;
    cruise.stars_SummerEvent = cruise.stars_SummerEvent_AllTime = 18'437;
    // Guests in turn, their stars going round the five, and a comment each from its table.
    constexpr int Stars[] = {5, 4, 3, 5, 2, 4, 5, 1, 3, 4};
    for (int k = 0; k < 25; ++k) {
        const int stars = Stars[k % 10];
        cruise.reviews_SummerEvent.push_back({.nameIndex = 7 + 3 * k,
                                              .commentIndex = 5 + k,
                                              .date = "POSTED: " + std::to_string(3 + k / 6) + ". July - 2026 at "
                                                      + std::to_string(10 + k % 12) + ":" + std::to_string(10 + k)
                                                      + ".",
                                              .starAmount = double{0} + stars});
        cruise.last50ReviewsStarAmount.push_back(stars);
    }
    // The latest, in the box on deck, with the longest comment of all.
    cruise.reviews_SummerEvent.back().commentIndex = 31;
    cruise.reviews_SummerEvent.back().starAmount = cruise.last50ReviewsStarAmount.back() = 3;
    cruise.currentRepliesThisDay = 2;
    game.Run(1s);
    BoardTheCruise(game);
}

void ReviewBox(TestGame& game) {
    Reviewed(game);
}

void ReviewsPanel(TestGame& game) {
    Reviewed(game);
    game.Tap("bar/reviews/open");
    game.Run(0.5s);
}

// Five of the day's replies given, so that the oldest five cards say why they offer none.
void ReviewsPanelWithRepliesGiven(TestGame& game) {
    Reviewed(game);
    game.mm.currentRepliesThisDay = 5;
    game.Tap("bar/reviews/open");
    game.Run(0.5s);
}

// Down the statistics to the reviews' group.
void ReviewStatistics(TestGame& game) {
    Reviewed(game);
    game.Tap("stats");
    game.Run(0.5s);
    if (auto* list = dynamic_cast<ScrollList*>(game.scene.Shown().Root().Find("statistics/rows")->Parent()))
        list->ScrollTo(*game.scene.Shown().Root().Find("statistics/rows/reviews"));
    game.Run(0.5s);
}

const Shots shots{
    {"cruise-review-box", ReviewBox, WithTheCruise()},
    {"cruise-reviews", ReviewsPanel, WithTheCruise()},
    {"cruise-reviews-replies-given", ReviewsPanelWithRepliesGiven, WithTheCruise()},
    {"cruise-review-statistics", ReviewStatistics, WithTheCruise()},
};

}  // namespace
}  // namespace orvak
