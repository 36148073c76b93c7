#pragma once

#include <cstdio>
#include <random>
#include <string>

#include "Session.h"
#include "ui/Menu.h"

namespace orvak {

// Taps, holds, types, pauses and restarts at random, and stops at the first sign of a broken game: an amount that is
// not a number or below zero, a main screen that can't be got back to, or a save that doesn't load.
class Monkey {
public:
    // A monkey that keeps its game never wipes it for a new one, so that a game begun late or with every layer open
    // stays so for the whole run.
    // It says how the run went on `report`, or on nothing if that is null; a fault goes to stderr whatever it is.
    Monkey(Session& session, std::uint64_t seed, bool keepsItsGame = false, std::FILE* report = stdout);

    // Whether the whole length passed with nothing wrong; what was wrong goes to stderr.
    bool Play(Seconds length);

    // Back, and the buttons that close what is in the way, lead to the main screen within two minutes; if not, what
    // can be reached instead.
    std::string CheckWayHome();

    // What it reached: the actions it took in an event's scene, and whether a menu was ever open.
    long ActionsAboard() const { return actionsAboard; }
    bool Visited(Menu menu) const { return visited[menu]; }

private:
    void Act();
    void TapSomething();
    bool Skips(const Node& control);
    std::string CheckAmounts();
    std::string CheckWayIntoTheHunt();
    std::string CheckSaveLoads();
    bool Fail(const std::string& what) const;
    void NoteMenus();
    std::string MenusVisited() const;

    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice); }

    Session& session;
    std::mt19937_64 dice;
    std::uint64_t seed;
    bool keepsItsGame;
    std::FILE* report;
    long actions = 0;
    Numbered<bool, Menu::ParticleSelection, Menu::Player> visited;  // the menus that have been open
    long actionsAboard = 0;                                         // of them, those taken in an event's scene
};

}  // namespace orvak
