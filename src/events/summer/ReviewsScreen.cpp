/*
 * Builds the views of the guests' reviews: the box on deck, the rating card and the list of the
 * large panel, and the single row that the handler adds for each review it lists. The builders
 * bind their nodes into a widgets struct, through which the handler later writes texts, shows
 * stars and moves the box. The handler keeps its own copy of the main struct and uses the refresh
 * button as it is constructed, so the binding must be done by then.
 */
#include "events/summer/ReviewsScreen.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/ReplyRule.h"
#include "events/summer/ReviewHandler_SummerEvent.h"
#include "events/summer/ReviewTexts.h"
#include "events/summer/SummerDeck.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// Swells and settles within 180 ms, less than the 0.2 s between two steps of the stars' count, so
// one squish is over before the next begins.
constexpr Animation::Key SquishKeys[] = {{0ms, {}}, {70ms, {.Scale = 1.18f}}, {180ms, {}}};

const Color StarInk = theme::Legible(theme::Stars.Accent);

// Five stars, each an empty one under the filled one that the rating shows.
View StarRow(std::array<Node*, ReviewStars>& stars) {
    Views row;
    // Star k, counted from 0, is filled while the rating exceeds k: a rating of 3.5 fills four.
    for (int k = 0; k < ReviewStars; ++k) {
        row.push_back(Stack({Icon("star_border", theme::Line, theme::SmallIcon),
                             Icon("star", StarInk, theme::SmallIcon).Named("filled").Bind(stars[k])})
                          .Named("star-" + std::to_string(k + 1)));
    }
    return Row(row).Named("stars").Gap(0);
}

// The longest comments a guest may write, so that the box keeps the room of the tallest. The length tells the height
// but for a word that wraps early, so a few of them, rather than every one, which would be a label each on deck.
std::vector<std::string> LongestComments() {
    constexpr std::size_t Kept = 8;
    std::vector<std::string> all;
    for (const auto& table : {std::span<const std::string_view>(reviews::badReviews),
                              std::span<const std::string_view>(reviews::mediumReviews),
                              std::span<const std::string_view>(reviews::goodReviews)})
        all.insert(all.end(), table.begin(), table.end());
    // Longest first, by size in bytes. The three tables hold 139 comments together, so the resize
    // below only cuts and never pads with empty ones.
    std::ranges::sort(all, std::ranges::greater{}, &std::string::size);
    all.resize(Kept);
    return all;
}

// The icon a button shows, to turn it.
Node* IconOf(Node& button) {
    // Looks at direct children only. Without an image among them the button itself is returned, so
    // the caller gets a node to turn in either case.
    for (const auto& child : button.Children()) {
        if (child->GetKind() == Kind::Image) return child.get();
    }
    return &button;
}

}  // namespace

// Kept out of the unnamed namespace because the review handler plays it by address.
const Animation StarSquish{.Keys = SquishKeys};

View ReviewBox(ReviewWidgets& widgets) {
    // The whole row is bound as the squish's target, so the icon and the count swell together.
    const View stars =
        Row({Icon(theme::Stars, theme::SmallIcon), Strong().Named("count").Ink(StarInk).Bind(widgets.starsText)})
            .Named("stars")
            .Gap(theme::SmallGap)
            .Bind(widgets.feedbackPlayer_StarSquish);
    const View header = Row({Heading("LATEST REVIEW", theme::Stars.Accent).Grow(), stars}).Gap(theme::Gap);

    const View waiting = Row({Icon("rate_review", theme::QuietText, theme::SmallIcon),
                              Quiet("Guests write a review as they leave the ship.").Wrapping().Grow()})
                             .Named("waiting")
                             .Gap(theme::Gap)
                             .AlignY(Align::Center)
                             .Bind(widgets.noReviewsBox);
    const View review =
        Column({Row({Strong().Named("name").Plain().Grow().Bind(widgets.nameText), StarRow(widgets.starGOs)})
                    .Gap(theme::Gap),
                Small().Named("date").Plain().Ink(theme::QuietText).Bind(widgets.dateText),
                InRoomOf(Body().Named("comment").Wrapping().Bind(widgets.commentText), LongestComments())})
            .Named("review")
            .Gap(4)
            .Posed({.Alpha = 0})  // keeps its room, so that the deck stays put as the first review comes
            .Bind(widgets.reviewParentTransform);
    // The note and the review share one place. The handler hides the note when the first review
    // comes in, or at the start if reviews are already kept.
    return DeckCard({header, Stack({waiting, review})}).Named("review-box");
}

View RatingCard(ReviewWidgets& widgets) {
    const View rating = Column({Row({Icon(theme::Stars), Hero().Named("average").Bind(widgets.overallRatingText)})
                                    .Gap(theme::SmallGap)
                                    .AlignY(Align::Center),
                                Small("Overall rating").Ink(theme::QuietText)})
                            .Gap(0);
    // Starts hidden; the handler decides at each opening of the panel whether it shows, by whether
    // the rating's multiplier is unlocked.
    const View multiplier =
        Box(OutlinedSurface(theme::cruise::Hull, theme::Corner),
            {Value().Named("value").Ink(StarInk).Bind(widgets.multiplierText), Small("on stars").Ink(theme::QuietText)})
            .Named("multiplier")
            .Padding(theme::Gap, theme::SmallGap)
            .Gap(0)
            .Hidden()
            .Bind(widgets.overallRatingMultBox);
    const View refresh = IconButton("refresh", "refresh").Bind(widgets.refreshButton);
    // Must follow the line above, whose Bind fills the button pointer read here. The handler turns
    // this node during a refresh.
    widgets.refreshImage = IconOf(*widgets.refreshButton);
    return DeckCard({Row({rating, Spacer(), multiplier, refresh}).Gap(theme::Gap).AlignY(Align::Center),
                     Note().Named("why").Bind(widgets.ratingWhyText),
                     Note(ReplyRule()).Named("reply-rule").Wrapping().Bind(widgets.replyRuleText),
                     Note().Named("info").Wrapping().Bind(widgets.overallRatingInfoText),
                     Note().Named("replies-left").Ink(theme::Text).Bind(widgets.repliesLeftText)})
        .Named("rating");
}

// The handler adds its rows to the inner column, apart from the note, so clearing the rows leaves
// the note in place. The note is switched only when rows are built, not when they are cleared.
View ReviewList(ReviewWidgets& widgets) {
    const View empty = EmptyNote("rate_review", "The guests' reviews come here as they leave the ship.")
                           .Named("empty")
                           .Bind(widgets.emptyNote);
    return Column({empty, Column().Named("rows").Gap(theme::SmallGap).Bind(widgets.layout)}).Named("reviews");
}

// Each row needs a widgets struct of its own, since the handler keeps it beside the review to
// write the texts and to wire the reply.
View ReviewRow(std::string name, ReviewRowWidgets& widgets) {
    const View heading =
        Row({Strong().Named("name").Plain().Grow().Bind(widgets.name), StarRow(widgets.stars)}).Gap(theme::Gap);
    const View reply = SmallButton("reply", "Reply", theme::Stars.Accent).Bind(widgets.reply);
    // The handler shows either this or the reply button, never both. With 3 replies a day, 1 used
    // and 5 reviews kept, the first answerable row is 1 + 5 - 3 = 3: rows 3 and 4, counted from 0,
    // offer a reply and rows 0 to 2 show the reason.
    const View noReply = Small().Named("no-reply").Ink(theme::QuietText).Wrapping().Hidden().Bind(widgets.noReply);
    // A shade of the sky, as the shop's entries, so that the rows stand out from the menu's card.
    return Box({.Base = theme::cruise::Sky.WithAlpha(0.6f),
                .Line = theme::cruise::Rail,
                .LineWidth = theme::Hairline,
                .Corner = theme::Corner},
               {heading, Small().Named("date").Plain().Ink(theme::QuietText).Bind(widgets.date),
                Row({Body().Named("comment").Wrapping().Grow().Bind(widgets.comment), reply})
                    .Gap(theme::Gap)
                    .AlignY(Align::Center),
                noReply})
        .Named(std::move(name))
        .Padding(theme::Inset, theme::Gap)
        .Gap(4);
}

// On deck, the box over the ship's; in the large panel, the rating over the rows.
void InstallReviews(CruiseInstaller& in) {
    // The builders below capture this struct by reference, so it has to outlive them.
    auto& widgets = in.Widgets<ReviewWidgets>();
    in.Screen(CruisePlace::Ship, [&widgets] { return ReviewBox(widgets); });
    in.Screen(CruisePlace::Reviews, [&widgets] { return RatingCard(widgets); });
    in.Screen(CruisePlace::Reviews, [&widgets] { return ReviewList(widgets); });
    // Passed by reference, so that the handler copies the pointers as they stand when it is
    // constructed, not as they are at this line.
    in.Component(in.cruise.Reviews, std::cref(widgets));
}

}  // namespace orvak
