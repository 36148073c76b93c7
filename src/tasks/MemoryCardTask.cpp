/*
 * Runs the pair-matching game over three boards. Opening resets the state, shuffles the cards and
 * shows the first board; each tap then goes through SelectCard, which turns the card, records
 * pairs, and moves to the next board or ends the game after the third. faceUp and matched hold the
 * state of the rules, while the Backs nodes hold what the player sees.
 */
#include "tasks/MemoryCardTask.h"

#include <algorithm>

#include "engine/Widgets.h"

namespace orvak {

MemoryCardTask::MemoryCardTask(MM& mm, const MemoryCardWidgets& widgets)
    : MiniGame(mm, widgets.Game, false), widgets(widgets) {
    for (int board = 1; board <= 3; ++board)
        for (int card = 0; card < CardsOnBoard[board - 1]; ++card)
            widgets.Cards[board - 1][card]->OnClick += [this, board, card] { SelectCard(board, card); };
}

void MemoryCardTask::Opening() {
    panel.TaskIcon->SetTint(White);
    SetInitialConditions();
    ShowStage(currentStage, 3);
    // Each card moves to any place but the last, which leans the shuffle as it leans.
    for (int board = 0; board < 3; ++board) {
        const int cards = CardsOnBoard[board];
        for (int card = 0; card < cards; ++card) {
            Button& moved = *widgets.Cards[board][card];
            moved.Parent()->Move(moved, Draw(0, cards - 2));
        }
    }
    widgets.Level[0]->Show();
}

void MemoryCardTask::SetInitialConditions() {
    for (Node* level : widgets.Level) level->Hide();
    currentStage = 1;
    cardsTurned = 0;
    faceUp = {};
    matched = {};
    for (const auto& board : widgets.Backs)
        for (Node* back : board)
            if (back) back->Show();
}

// A face-up card takes no tap: the card is there to be looked at.
void MemoryCardTask::SelectCard(int board, int card) {
    const int b = board - 1;
    if (board != currentStage || !widgets.Backs[b][card]->IsActive()) return;
    faceUp[b][card] = true;
    ++cardsTurned;
    widgets.Backs[b][card]->Hide();
    const int cards = CardsOnBoard[b];
    if (cardsTurned < 2) {
        // A missed pair stays in view after its turn; its backs return here, with the first card
        // of the next turn.
        for (int other = 0; other < cards; ++other)
            if (!faceUp[b][other]) widgets.Backs[b][other]->Show();
        return;
    }

    const int pair = card / 2;
    // Partners differ in the lowest bit: card 4 looks at 5 and card 5 at 4, both in pair 2.
    // Unmatched flags are cleared after each turn, so a partner found face up was turned in this
    // one.
    if (faceUp[b][card ^ 1]) matched[b][pair] = true;
    for (int other = 0; other < cards / 2; ++other)
        if (!matched[b][other]) faceUp[b][2 * other] = faceUp[b][2 * other + 1] = false;
    cardsTurned = 0;
    // Only the board's own pairs count: matched has room for 6, but board 1 uses 3 and the rest
    // stay false.
    if (!std::all_of(matched[b].begin(), matched[b].begin() + cards / 2, [](bool found) { return found; })) return;

    if (board == 3) {
        CloseMinigame();
        return;
    }
    ++currentStage;
    ShowStage(currentStage, 3);
    StagePassed();
    widgets.Level[b + 1]->Show();
    widgets.Level[b]->Hide();
}

void MemoryCardTask::CloseMinigame() {
    SetInitialConditions();
    Won(&MM::TotalMemoryCardTasks);
}

}  // namespace orvak
