#pragma once

#include <vector>

#include "tasks/MiniGame.h"
#include "tasks/QuizBank.h"

namespace orvak {

// True or false, five right answers to win; the third wrong one loses the quiz. No fact comes twice in one quiz.
class QuizShowTask : public MiniGame {
public:
    QuizShowTask(MM& mm, const QuizWidgets& widgets);

    void Answer(bool saysTrue);
    void UserSelectTrue() { Answer(true); }
    void UserSelectFalse() { Answer(false); }

    static constexpr int MaxStage = 5;
    static constexpr int MaxStrikes = 3;
    int CurrentStage() const { return currentStage; }
    int Strikes() const { return strikes; }
    const Question& CurrentQuestion() const { return QuizBank()[current]; }
    std::size_t Unanswered() const { return unanswered.size(); }

private:
    void Opening() override;
    void SetInitialConditions();
    void SetCurrentQuestion();
    void CommonBatcher();
    void GotItWrong();
    void Failure();
    void CloseMinigame();
    void ShowStrikes();

    const QuizWidgets widgets;
    std::vector<int> unanswered;  // the facts not asked yet in this quiz, by their place in the bank
    int current = 0;              // its place in the bank
    int currentStage = 1;
    int strikes = 0;
    bool pausing = false;  // after a wrong answer, until the next fact shows
};

}  // namespace orvak
