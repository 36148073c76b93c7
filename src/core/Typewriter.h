#pragma once

#include <map>
#include <string>

#include "core/TimedRoutines.h"
#include "engine/Component.h"

namespace orvak {

// Shows plain texts as if they were typed, a character at a time. Whoever speaks owns one.
class Typewriter : public Component {
public:
    using Component::Component;

    // Set by the player's buttons: type two characters a frame; show the whole text now.
    bool skipText = false;
    bool stopText = false;

    // `speed` is the wait after each character. A new typing on the same label ends the old, without its ending.
    void TypeSentence(Label& textBox, std::string sentence, Seconds speed, Ending then = {});

private:
    Routine Typing(Label& textBox, std::string sentence, Seconds speed, Ending then);

    std::map<const Label*, RoutineHandle> typings;
};

}  // namespace orvak
