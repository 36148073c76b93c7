#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Typewriter.h"
#include "events/summer/Constructors_SummerEvent.h"
#include "events/summer/CruiseComponent.h"

namespace orvak {

class Button;
class Image;
class Label;
class Node;

// The tutorial's panel over the whole cruise, and the layer over it into which a message lifts what it points at.
struct CruiseTutorialWidgets {
    Node* tutorialPanel = nullptr;
    Button* continueButton = nullptr;  // the whole panel: a tap anywhere goes on
    Button* chatBox = nullptr;         // a tap on it goes on too
    Image* charaterImage = nullptr;
    Label* characterNameText = nullptr;
    Label* messageText = nullptr;
    Label* tapToContinueText = nullptr;
    // Lifted parts lie over the chat box: a tap on one, off its buttons, goes on.
    Button* highlightedUIParent = nullptr;
};

// The cruise's six tutorials, each a few chat messages by one of three speakers. A tutorial starts at its occasion,
// as the cruise reaches it, and runs until the player has gone on past its last message; a message can lift parts of
// the screen over the panel and ring them, wait for a real button of the cruise in place of the panel, and open one of
// the cruise's menus as it shows. The steps finished are what open the cruise's menus (`UnlockHandler_SummerEvent`).
class Tutorial_SummerEvent : public CruiseComponent {
public:
    using Messages = Constructors_SummerEvent::Messages;
    using Message = Constructors_SummerEvent::SerializableMessageClass;

    Tutorial_SummerEvent(Cruise& cruise, const CruiseTutorialWidgets& widgets);

    // Lists every step the message table has, as not done where the cruise hasn't done it.
    void SetDictionary();

    // Starts the step unless it is done, another is running, or the step it needs (with `hasTutorialRequirement`)
    // isn't done. An offer turned down isn't remembered: the next occasion asks again.
    void CheckTutorial(TutorialName_SummerEvent tutorialName, bool hasTutorialRequirement,
                       TutorialName_SummerEvent requiredFinishedTutorial);
    void Initialize();
    void StartTutorial(const Messages& list, TutorialName_SummerEvent key);

    bool tutorialOnGoing = false;  // while a step shows, nobody boards or leaves and reviews hold their stars

    // What the messages call as they show. The intro's gift builds the ship, and so comes only while she isn't built.
    void GivePlinkiesOnIntroTutorial();
    void UnlockRewardLane();
    void UnlockParticleMenu();
    void UnlockUpgradeMenu();
    void UnlockReviewOverview();

    // The part's ring: its size grown by these fractions, across and down, unless the message says otherwise.
    static constexpr Point HighlightOverhang{0.3f, 0.7f};

private:
    void Frame(Seconds elapsed) override;
    void ShowFirstMessage();
    void SetTappable(bool tappable);
    void SetMessage(const Messages& list, std::size_t index, TutorialName_SummerEvent key);
    void ContinueTutorial(const Messages& list, std::size_t index, TutorialName_SummerEvent key);
    void EndTutorial(TutorialName_SummerEvent key);
    bool Revealing() const;
    void FinishReveal();
    void SetCharater(Character_SummerEvent character);
    void SetContinueText(std::string_view alternativeContinueText, bool showAlternativeText, bool keepInactive);
    void LiftHighlights(const Message& message);
    void PutBackHighlights();
    void SetHighlightAnimation(const Message& message, Node& part);
    void DestroyAllHighlightAnis();
    void BindActionButton(const Messages& list, std::size_t index, TutorialName_SummerEvent key);
    void RemoveListenerFromActionButton();
    void MarkFinished(TutorialName_SummerEvent step);
    Node* Part(std::string_view path) const;

    const CruiseTutorialWidgets widgets;
    Typewriter typeWriter{scene};
    const Constructors_SummerEvent::MessageTable& tutorialsSerialized;
    std::map<TutorialName_SummerEvent, const Messages*> tutorials;
    std::vector<Node*> activeHighlightAnimations;
    std::vector<Node*> lifted;  // the parts the message shown has lifted over the panel
    const ChatPlace originYposition = ChatPlace::Low;

    // The tutorial started while a finger was down, whose first message shows once it lifts.
    struct Waiting {
        const Messages* List;
        TutorialName_SummerEvent Key;
    };
    std::optional<Waiting> waiting;
    const Message* shown = nullptr;  // the message the chat box shows
    // What the panel's tap does for the message shown: it goes on to the next.
    std::function<void()> continueTutorial;

    // The action button that goes on from the message shown, once: the button's own work is done first. Each button
    // is listened to from its first use on, and goes on only while it is the one waited for.
    Button* actionButton = nullptr;
    std::function<void()> actionContinue;
    std::vector<Button*> listenedTo;
};

}  // namespace orvak
