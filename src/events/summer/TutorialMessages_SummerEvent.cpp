#include "events/summer/ReplyRule.h"
#include "events/summer/Tutorial_SummerEvent.h"

// What the cruise's tutorials say, who says it, and what each message points at. A tutorial's first message only
// speaks: what it would lift, wait for or call is never used.

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;
using enum Character_SummerEvent;
using Message = Constructors_SummerEvent::SerializableMessageClass;

// A message that lifts these parts over the panel and rings them.
Message Pointing(Message message, std::vector<std::string> parts) {
    message.highlightUI = true;
    message.highlightedUI = std::move(parts);
    return message;
}

// A message that lifts its parts without a glow: a part as big as the deck stands out by itself.
Message Plainly(Message message) {
    message.ignoreHighlightAniCompletely = true;
    return message;
}

// A message that waits for this button: its tap does what it always does, and goes on.
Message Waiting(Message message, std::string button, std::string prompt) {
    message.useActionButton = true;
    message.actionContinueButton = std::move(button);
    message.alternativeContinueText = true;
    message.continueText = std::move(prompt);
    return message;
}

// A message that calls one of the tutorial's methods as it shows.
Message Calling(Message message, Message::MethodAfterMessage method) {
    message.runMethodAfterMessage = true;
    message.messageMethod = method;
    return message;
}

// A message whose box stands up out of the way of what it points at, low on the screen.
Message High(Message message) {
    message.setNewYpos = true;
    message.newYpos = ChatPlace::High;
    return message;
}

Constructors_SummerEvent::MessageTable Build() {
    const auto says = [](Character_SummerEvent who, std::string text) {
        return Message{.character = who, .message = std::move(text)};
    };
    return {{
        {introTutorial,
         {
             says(captainCruise, "Welcome aboard! The station has lent us a ship for the summer, and you to run her."),
             Pointing(Calling(says(assistant, "The station sends plinkies, the cruise's money. Enough for one ship."),
                              &Tutorial_SummerEvent::GivePlinkiesOnIntroTutorial),
                      {"deck/wallet/amounts"}),
             High(Waiting(
                 Pointing(says(captainCruise, "Spend them on her first level, and she sails."), {"deck/ship/ship-box"}),
                 "deck/ship/ship-box/buy", "TAP THE PRICE")),
             High(Pointing(says(captainCruise, "Each level takes more guests aboard. Some open new things."),
                           {"deck/ship/ship-box"})),
         }},
        {guestsTutorial,
         {
             says(randomStranger, "Is this the cruise? I was told there would be a sun."),
             Plainly(Pointing(says(assistant, "Guests pay plinkies as they board, while there are berths."),
                              {"deck/guests/guest-deck"})),
             Pointing(says(assistant, "Each circle is a group. As it empties, the group leaves."),
                      {"deck/guests/guest-deck/groups"}),
         }},
        {reviewsTutorial,
         {
             says(randomStranger, "Lovely trip. The buffet could be bigger."),
             says(assistant, "Guests who leave write reviews, and every review pays stars."),
             Waiting(Pointing(Calling(says(captainCruise, "Stars open the reward lane: prizes for the station."),
                                      &Tutorial_SummerEvent::UnlockRewardLane),
                              {"bar/lane"}),
                     "bar/lane/open", "OPEN THE LANE"),
         }},
        {particleTutorial,
         {
             says(captainCruise, "Level 10. She has room for an artificial sun now."),
             Waiting(Pointing(Calling(says(assistant, "The sun makes sun output, which the shop takes."),
                                      &Tutorial_SummerEvent::UnlockParticleMenu),
                              {"bar/sun"}),
                     "bar/sun/open", "OPEN THE SUN"),
             Pointing(says(assistant, "Start with its spawn rate. The first level is free."), {"sun-menu/spawn-rate"}),
         }},
        {upgradesTutorial,
         {
             says(captainCruise, "Level 20. Time to spend that sun output."),
             Waiting(Pointing(Calling(says(assistant, "The shop sells bonuses for the whole cruise."),
                                      &Tutorial_SummerEvent::UnlockUpgradeMenu),
                              {"bar/shop"}),
                     "bar/shop/open", "OPEN THE SHOP"),
         }},
        {replyTutorial,
         {
             says(randomStranger, "Six reviews and not one answer? I expected better."),
             says(assistant, ReplyRule()),
             Waiting(Pointing(Calling(says(assistant,
                                           "You have a few replies a day. The missions open with them and the sun."),
                                      &Tutorial_SummerEvent::UnlockReviewOverview),
                              {"bar/reviews", "bar/missions"}),
                     "bar/reviews/open", "OPEN THE REVIEWS"),
         }},
    }};
}

}  // namespace

const Constructors_SummerEvent::MessageTable& CruiseTutorialMessages() {
    static const Constructors_SummerEvent::MessageTable table = Build();
    return table;
}

}  // namespace orvak
