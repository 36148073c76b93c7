#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "core/state/SummerEventState.h"

namespace orvak {

class Tutorial_SummerEvent;

// Who speaks in the cruise's tutorial.
enum class Character_SummerEvent { captainCruise, randomStranger, assistant };

// Where the tutorial's chat box stands: low, over the bar, as a dialog does, or up out of the way of what a message
// points at.
enum class ChatPlace { Low, Middle, High };

// The records the cruise's tables are written in.
struct Constructors_SummerEvent {
    // A table of pairs in the order it was written: what a key maps to, and the keys and values in that order.
    template <class TKey, class TValue>
    struct SerializableDictionary {
        struct OBJ {
            TKey Key;
            TValue Value;
        };
        std::vector<OBJ> dictionary;

        // The first pair's value for the key, or a value-initialised one where there is none.
        TValue GetValue(const TKey& key) const {
            for (const OBJ& pair : dictionary)
                if (pair.Key == key) return pair.Value;
            return TValue{};
        }
        auto Keys() const { return dictionary | std::views::transform(&OBJ::Key); }
        auto Values() const { return dictionary | std::views::transform(&OBJ::Value); }
    };

    // One message of the tutorial. The screen's parts are named by their paths, which they keep while lifted.
    struct SerializableMessageClass {
        using MethodAfterMessage = void (Tutorial_SummerEvent::*)();

        Character_SummerEvent character = Character_SummerEvent::assistant;
        std::string message;

        // The prompt once the text is whole: "TAP TO CONTINUE", or `continueText`.
        bool alternativeContinueText = false;
        std::string continueText;

        // Called as the message shows.
        bool runMethodAfterMessage = false;
        MethodAfterMessage messageMethod = nullptr;

        // The player goes on by pressing this button of the cruise, which does its own work too, rather than the panel.
        bool useActionButton = false;
        std::string actionContinueButton;

        // Parts lifted over the panel while the message shows, each ringed unless told otherwise. Each goes back where
        // it was lifted from, among the same siblings.
        bool highlightUI = false;
        std::vector<std::string> highlightedUI;
        bool ignoreHighlightAniCompletely = false;
        bool ignoreHighlightAniStretchOnY = false;
        bool ignoreHighlightAniOnX = false;

        // Where the chat box stands for this message, in place of its usual place low on the screen.
        bool setNewYpos = false;
        ChatPlace newYpos = ChatPlace::Low;

        void CallMethod(Tutorial_SummerEvent& tutorial) const;
    };

    using Messages = std::vector<SerializableMessageClass>;
    using MessageTable = SerializableDictionary<TutorialName_SummerEvent, Messages>;
};

// Every tutorial of the cruise and its messages.
const Constructors_SummerEvent::MessageTable& CruiseTutorialMessages();

}  // namespace orvak
