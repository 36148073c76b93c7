#include "events/summer/Tutorial_SummerEvent.h"

#include <algorithm>
#include <array>

#include "core/EnumText.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/ShipMilestones.h"
#include "events/summer/TutorialPanel.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "kit/Rows.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

constexpr Seconds TypingPause = 0.02s;  // after each character
constexpr std::string_view DefaultPrompt = "TAP TO CONTINUE";

// The speakers' pictures, our own, in assets/pictures.
constexpr std::string_view captainCruiseSprite = "captain-cruise";
constexpr std::string_view randomStrangerSprite = "random-stranger";
constexpr std::string_view assistantSprite = "assistant";

// Each speaker's identifier, which names it in capitals, and picture.
struct Speaker {
    std::string_view Identifier, Picture;
};
constexpr std::array<Speaker, 3> Speakers{{
    {"captainCruise", captainCruiseSprite},
    {"randomStranger", randomStrangerSprite},
    {"assistant", assistantSprite},
}};

}  // namespace

void Constructors_SummerEvent::SerializableMessageClass::CallMethod(Tutorial_SummerEvent& tutorial) const {
    if (messageMethod) (tutorial.*messageMethod)();
}

Tutorial_SummerEvent::Tutorial_SummerEvent(Cruise& cruise, const CruiseTutorialWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets), tutorialsSerialized(CruiseTutorialMessages()) {
    cruise.Tutorial = this;
    cruise.hooks.Start.Add(CruiseStart::Tutorial, [this] { Initialize(); });
    // A tap on the veil, on the chat box or on what a message has lifted goes on; a lifted button works as ever. Bound
    // to the message shown; nothing is shown between tutorials.
    const auto tapped = [this] {
        if (!tutorialOnGoing || !this->widgets.continueButton->IsInteractable() || !continueTutorial) return;
        const auto goOn = continueTutorial;  // showing the next message binds the tap anew
        goOn();
    };
    widgets.continueButton->OnClick += tapped;
    widgets.chatBox->OnClick += tapped;
    widgets.highlightedUIParent->OnClick += tapped;
}

// The chat box keeps its look, as a box greyed out would let the deck's words show through its own: its tap, and one on
// what a message has lifted, ask the veil whether they go on.
void Tutorial_SummerEvent::SetTappable(bool tappable) {
    widgets.continueButton->SetInteractable(tappable);
}

// A tutorial that comes while a finger is down, on a price that the player is tapping, waits for it to lift: the panel
// would otherwise come up under it, and take the tap that was meant for the price.
void Tutorial_SummerEvent::Frame(Seconds) {
    if (waiting && scene.GetInput().HandsFree()) ShowFirstMessage();
}

void Tutorial_SummerEvent::ShowFirstMessage() {
    const auto [list, key] = *std::exchange(waiting, std::nullopt);
    // The box keeps the room of the tutorial's longest message, so that it neither grows as a text is typed nor
    // jumps from one message to the next.
    std::vector<std::string> texts;
    for (const Message& each : *list) texts.push_back(each.message);
    KeepRoomFor(*widgets.messageText, texts);
    SetMessage(*list, 0, key);
}

void Tutorial_SummerEvent::Initialize() {
    SetDictionary();
    CheckTutorial(introTutorial, false, introTutorial);
}

void Tutorial_SummerEvent::SetDictionary() {
    tutorials.clear();
    for (const auto& [key, messages] : tutorialsSerialized.dictionary) tutorials.try_emplace(key, &messages);
    for (const auto key : tutorialsSerialized.Keys())
        cruise.state.tutorialsCompleted_SummerEvent.try_emplace(key, false);
}

void Tutorial_SummerEvent::CheckTutorial(TutorialName_SummerEvent tutorialName, bool hasTutorialRequirement,
                                         TutorialName_SummerEvent requiredFinishedTutorial) {
    const auto& done = cruise.state.tutorialsCompleted_SummerEvent;
    const auto finished = [&done](TutorialName_SummerEvent step) {
        const auto found = done.find(step);
        return found != done.end() && found->second;
    };
    if (hasTutorialRequirement && !finished(requiredFinishedTutorial)) return;
    if (finished(tutorialName) || tutorialOnGoing) return;
    if (const auto found = tutorials.find(tutorialName); found != tutorials.end() && !found->second->empty())
        StartTutorial(*found->second, tutorialName);
}

// The tutorial runs from here, and the cruise waits for it; its first message shows once no finger is down.
void Tutorial_SummerEvent::StartTutorial(const Messages& list, TutorialName_SummerEvent key) {
    tutorialOnGoing = true;
    waiting = Waiting{&list, key};
    if (scene.GetInput().HandsFree()) ShowFirstMessage();
}

void Tutorial_SummerEvent::SetMessage(const Messages& list, std::size_t index, TutorialName_SummerEvent key) {
    const Message& message = list[index];
    PutBackHighlights();

    Layout place = widgets.chatBox->GetLayout();
    const ChatPlace height = message.setNewYpos ? message.newYpos : originYposition;
    place.AlignY = height == ChatPlace::High ? Align::Start : height == ChatPlace::Middle ? Align::Center : Align::End;
    widgets.chatBox->SetLayout(place);

    widgets.tutorialPanel->Show();
    SetTappable(true);
    widgets.tapToContinueText->Hide();
    SetCharater(message.character);

    continueTutorial = [this, &list, index, key] { ContinueTutorial(list, index + 1, key); };
    // The prompt is written now and shown once the whole text is: it says how to go on.
    SetContinueText(message.continueText, message.alternativeContinueText, true);
    const Ending textShown{.Open = {widgets.tapToContinueText}};
    shown = &message;
    typeWriter.TypeSentence(*widgets.messageText, message.message, TypingPause, textShown);
}

// The prompt shows once the whole text does.
bool Tutorial_SummerEvent::Revealing() const {
    return shown && !widgets.tapToContinueText->IsActive();
}

void Tutorial_SummerEvent::FinishReveal() {
    if (!Revealing()) return;
    typeWriter.StopAllRoutines();
    widgets.messageText->SetText(shown->message);
    widgets.tapToContinueText->Show();
}

void Tutorial_SummerEvent::ContinueTutorial(const Messages& list, std::size_t index, TutorialName_SummerEvent key) {
    // Past the last message a tap closes the tutorial, typed out or not. Before it, the first tap shows the whole
    // text and the next goes on; an action button goes on at once.
    if (index >= list.size()) return EndTutorial(key);
    if (index > 0 && !list[index - 1].useActionButton && Revealing()) return FinishReveal();

    DestroyAllHighlightAnis();
    FinishReveal();
    SetMessage(list, index, key);
    const Message& message = list[index];
    if (message.useActionButton) BindActionButton(list, index + 1, key);
    if (message.highlightUI) LiftHighlights(message);
    if (message.runMethodAfterMessage) message.CallMethod(*this);

    // A button out of reach, such as the ship's price when the intro comes again and the plinkies don't cover her next
    // level, would hold the player under the panel for good: the panel goes on instead.
    if (actionButton && !scene.GetInput().CanReach(*actionButton)) {
        RemoveListenerFromActionButton();
        SetTappable(true);
        SetContinueText("", false, true);
    }
}

// Past the last message the tutorial is done, and what that message lifted goes back in its place.
void Tutorial_SummerEvent::EndTutorial(TutorialName_SummerEvent key) {
    typeWriter.StopAllRoutines();
    RemoveListenerFromActionButton();
    DestroyAllHighlightAnis();
    PutBackHighlights();
    widgets.tutorialPanel->Hide();
    tutorialOnGoing = false;
    continueTutorial = nullptr;
    shown = nullptr;
    MarkFinished(key);
}

void Tutorial_SummerEvent::SetCharater(Character_SummerEvent character) {
    const Speaker& speaker = Speakers[static_cast<std::size_t>(character)];
    widgets.charaterImage->SetPicture(std::string(speaker.Picture));
    widgets.characterNameText->SetText(FormatEnumString(speaker.Identifier, LetterCase::AllCaps));
}

void Tutorial_SummerEvent::SetContinueText(std::string_view alternativeContinueText, bool showAlternativeText,
                                           bool keepInactive) {
    widgets.tapToContinueText->SetText(showAlternativeText ? alternativeContinueText : DefaultPrompt);
    widgets.tapToContinueText->SetActive(!keepInactive);
}

Node* Tutorial_SummerEvent::Part(std::string_view path) const {
    return cruise.Stage.Root().Find(path);
}

void Tutorial_SummerEvent::LiftHighlights(const Message& message) {
    for (const std::string& path : message.highlightedUI) {
        Node* part = Part(path);
        // What isn't on screen has no place to keep, and is left where it is.
        if (!part || !part->IsVisible() || part->IsLifted()) continue;
        part->Lift(*widgets.highlightedUIParent);
        lifted.push_back(part);
        if (!message.ignoreHighlightAniCompletely) SetHighlightAnimation(message, *part);
    }
}

void Tutorial_SummerEvent::PutBackHighlights() {
    for (Node* part : lifted) part->PutBack();
    lifted.clear();
}

void Tutorial_SummerEvent::SetHighlightAnimation(const Message& message, Node& part) {
    const Point overhang{message.ignoreHighlightAniOnX ? 0 : HighlightOverhang.X,
                         message.ignoreHighlightAniStretchOnY ? 0 : HighlightOverhang.Y};
    Node& ring = widgets.highlightedUIParent->Add(TutorialHighlight(overhang));
    ring.SetAnchor(&part);
    // First, so that the lifted parts lie over their rings.
    widgets.highlightedUIParent->Move(ring, 0);
    activeHighlightAnimations.push_back(&ring);
}

void Tutorial_SummerEvent::DestroyAllHighlightAnis() {
    for (Node* ring : activeHighlightAnimations) widgets.highlightedUIParent->Remove(*ring);
    activeHighlightAnimations.clear();
}

void Tutorial_SummerEvent::BindActionButton(const Messages& list, std::size_t index, TutorialName_SummerEvent key) {
    auto* button = dynamic_cast<Button*>(Part(list[index - 1].actionContinueButton));
    if (!button) return;
    if (std::ranges::find(listenedTo, button) == listenedTo.end()) {
        listenedTo.push_back(button);
        button->OnClick += [this, button] {
            if (actionButton != button) return;
            const auto goOn = std::exchange(actionContinue, nullptr);
            RemoveListenerFromActionButton();
            goOn();
        };
    }
    actionButton = button;
    actionContinue = [this, &list, index, key] { ContinueTutorial(list, index, key); };
    SetTappable(false);
}

void Tutorial_SummerEvent::RemoveListenerFromActionButton() {
    actionButton = nullptr;
    actionContinue = nullptr;
}

void Tutorial_SummerEvent::MarkFinished(TutorialName_SummerEvent step) {
    cruise.state.tutorialsCompleted_SummerEvent[step] = true;
    if (cruise.Unlocks) cruise.Unlocks->CheckMenuUnlocks();
}

void Tutorial_SummerEvent::GivePlinkiesOnIntroTutorial() {
    // Shown again after the ship was built, the intro leaves the plinkies as they are.
    if (cruise.state.mainUpgradeLevel_SummerEvent > 0) return;
    // Exactly the price of her first level.
    cruise.state.plinkies_SummerEvent = BD(Milestone(MainUpgradeMilestoneEnums::buildCruiseShip).cost);
    cruise.hooks.PlinkiesChanged();
    if (cruise.Unlocks) cruise.Unlocks->CheckMenuUnlocks();
}

void Tutorial_SummerEvent::UnlockRewardLane() {
    MarkFinished(reviewsTutorial);
}

void Tutorial_SummerEvent::UnlockParticleMenu() {
    MarkFinished(particleTutorial);
}

void Tutorial_SummerEvent::UnlockUpgradeMenu() {
    MarkFinished(upgradesTutorial);
}

void Tutorial_SummerEvent::UnlockReviewOverview() {
    MarkFinished(replyTutorial);
}

// The cruise's tutorial: its steps walk a player aboard, and each finished step opens a menu of the cruise.
void InstallTutorial(CruiseInstaller& in) {
    auto& widgets = in.Widgets<CruiseTutorialWidgets>();
    in.Screen(CruisePlace::Tutorial, [&widgets] { return TutorialPanel(widgets); });
    in.Component(in.cruise.Tutorial, std::cref(widgets));
}

}  // namespace orvak
