#pragma once

#include <deque>
#include <map>
#include <span>
#include <vector>

#include "core/Manager.h"
#include "core/state/AutomationState.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLine.h"

namespace orvak {

// The commonest kind of line: it has no last level, and its buy-max goes level by level.
struct LevelLine {
    Tints Group;
    SolidButton* Button = nullptr;
    BD* Currency = nullptr;
    int* Level = nullptr;
    std::function<BD(int count)> Price;
    std::function<void(int count)> Batcher;  // once the levels are paid for and added
    std::optional<AutoPress> Automated;
};

// Every buy line of the game. An owner adds its lines when it starts; from then on their buttons buy the bulk amount
// when tapped and more when held, and come into view with the right price and tint, and the automation row that a
// line names presses it.
class BuyLines : public Manager {
public:
    using Manager::Manager;

    const BuyLine& Add(BuyLine line);
    const BuyLine& AddLevels(const LevelLine& levels);

    const std::deque<BuyLine>& All() const { return lines; }

    // The lines that an automation row presses, in its order.
    std::span<const BuyLine* const> PressedBy(AutoRow row) const { return pressedBy[row]; }

    // The prices and the tints of those that are in view.
    void Refresh(Tints group) const;

private:
    void Start() override;

    void Show(const BuyLine& line) const;
    void ShowOffer(const BuyLine& line) const;
    TintRow TintOf(const BuyLine& line) const;
    void StartHold(const BuyLine& line) const;

    std::deque<BuyLine> lines;
    // The lines of each group, in their order, for a group's refresh after each purchase.
    std::map<Tints, std::vector<const BuyLine*>> byGroup;
    PerAutoRow<std::vector<const BuyLine*>> pressedBy;
};

}  // namespace orvak
