#pragma once

#include <span>
#include <string_view>

namespace orvak {

// A statement of the quiz, plainly true or false.
struct Question {
    std::string_view fact;
    bool isTrue;
};

// The quiz's 175 facts: the true ones first, then the false.
std::span<const Question> QuizBank();

}  // namespace orvak
