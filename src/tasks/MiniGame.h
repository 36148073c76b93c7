#pragma once

#include <string_view>

#include "core/MM.h"
#include "engine/Component.h"
#include "tasks/MiniGameWidgets.h"

namespace orvak {

// What every mini-game of the task center does alike: it starts as its panel shows, tells the player how each stage
// went, and ends with the task's reward, or leaves by a decline or a loss with none.
class MiniGame : public Component {
public:
    // A game where a run without a wrong move earns the better of two reward rolls says so.
    MiniGame(MM& mm, const MiniGamePanel& panel, bool flawlessCounts);

protected:
    virtual void Opening() = 0;

    void ShowStage(int stage, int stages);
    void StagePassed();
    void WrongMove();
    void GreatSuccess();
    void Lost();
    // Counts the win, asks for the reward and closes the panel.
    void Won(int MM::*completions);
    std::int64_t Now() const;
    int Draw(int lowest, int highest);  // both ends included

    MM& mm;
    const MiniGamePanel panel;

private:
    void Shown() final;

    const bool flawlessCounts;
    std::int64_t startTime = 0;  // for the log
};

}  // namespace orvak
