#include "core/Typewriter.h"

#include "engine/Utf8.h"

namespace orvak {

void Typewriter::TypeSentence(Label& textBox, std::string sentence, Seconds speed, Ending then) {
    RoutineHandle& typing = typings[&textBox];
    typing.Stop();
    typing = Run(Typing(textBox, std::move(sentence), speed, std::move(then)));
}

Routine Typewriter::Typing(Label& textBox, std::string sentence, Seconds speed, Ending then) {
    // The blank is a last beat before the ending.
    const std::string characters = sentence + ' ';
    skipText = false;
    for (std::size_t typed = 0; typed < characters.size();) {
        typed += FirstCharacters(std::string_view(characters).substr(typed), skipText ? 2 : 1).size();
        textBox.SetText(std::string_view(characters).substr(0, typed));
        // Not inside the co_await, where GCC 12 would work out both branches.
        const Seconds wait = skipText ? 0s : speed;
        co_await Wait(wait);
        if (std::exchange(stopText, false)) {
            // The skip stays set: it is the next typing that clears it.
            textBox.SetText(sentence);
            then.Apply();
            co_return;
        }
    }
    skipText = false;
    then.Apply();
}

}  // namespace orvak
