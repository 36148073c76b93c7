#pragma once

#include <array>

#include "core/Family.h"
#include "engine/Widgets.h"

namespace orvak {

// What every mini-game's panel has: its stage, its progress and its way out.
struct MiniGamePanel {
    Node* Panel = nullptr;
    Image* TaskIcon = nullptr;
    Label* StageText = nullptr;
    Image* Fill = nullptr;
    Button* Decline = nullptr;
};

// Ten boards of nine numbered tiles; a board's children are its tiles in the order they lie, and the boards' order
// under `Groups` decides which four are played.
struct TileOrderWidgets {
    MiniGamePanel Game;
    Node* Groups = nullptr;
    std::array<Node*, 10> AllGroups{};
    std::array<std::array<Button*, 9>, 10> Tiles{};  // board, then tile number
};

struct DataInputWidgets {
    MiniGamePanel Game;
    Label* CurrentNumberText = nullptr;
    Label* NumberToMatchText = nullptr;
    Button* Button1 = nullptr;
    Button* InputData2ndButton = nullptr;
    Label* Button2Text = nullptr;
    Button* Continue = nullptr;
    Button* InputData2ndButtonToggleOn = nullptr;
    Button* InputData2ndButtonToggleOff = nullptr;
};

// Three boards of 6, 8 and 12 cards; cards 2j - 1 and 2j of a board are a pair.
inline constexpr std::array<int, 3> CardsOnBoard{6, 8, 12};
struct MemoryCardWidgets {
    MiniGamePanel Game;
    std::array<Node*, 3> Level{};
    std::array<std::array<Button*, 12>, 3> Cards{};  // by card number, from 0
    std::array<std::array<Node*, 12>, 3> Backs{};
};

struct QuizWidgets {
    MiniGamePanel Game;
    Label* FactText = nullptr;
    Button* True = nullptr;
    Button* False = nullptr;
    Numbered<Node*, 1, 5> StrikeOn{};
    Node* WrongHighlight = nullptr;
    Node* ButtonBlocker = nullptr;
    Node* FailedExit = nullptr;
    Button* FailedExitButton = nullptr;
};

struct SimonSaysWidgets {
    MiniGamePanel Game;
    std::array<Button*, 6> Buttons{};
    std::array<Node*, 6> Flashes{};  // a button lit while the robot shows it
    Button* StartButton = nullptr;
    Node* GoButton = nullptr;  // "your turn"
    Node* Simbot = nullptr;    // the robot between stages
    Node* Grid = nullptr;
    std::array<Node*, 5> StrikeOn{};
    Image* TheCube1 = nullptr;  // red behind the buttons, deeper with each strike
    Node* TheCube2 = nullptr;   // flashes once for each strike
    Node* FlamesOfDefeat = nullptr;
    Node* FailedExit = nullptr;
    Button* FailedExitButton = nullptr;
};

// The auto-battle's stage, the enemy drawn, and the boons of a level-up.
enum class Boon { Damage, DamageCD, Heal, HealCD, BlockCD, MaxHP, HPRegen };
struct RPGWidgets {
    Node* Panel = nullptr;
    Label* StageText = nullptr;
    Image* Fill = nullptr;
    Numbered<Node*, 1, 3> EnemyIcon{};  // the dire wolf, the brute and the spider
    Label* EnemyText = nullptr;
    Label* PlayerText = nullptr;
    Node* LevelUpPanel = nullptr;
    Numbered<Button*, Boon::Damage, Boon::HPRegen> Boons{};
};

struct MiniGameWidgets {
    TileOrderWidgets TileOrder;
    DataInputWidgets DataInput;
    MemoryCardWidgets MemoryCards;
    QuizWidgets Quiz;
    SimonSaysWidgets SimonSays;
    RPGWidgets RPG;
};

}  // namespace orvak
