/*
 * Takes pictures of the settings menu, the changelog and the FAQ. Apart from the plain settings
 * shot, the setups go through Settings, which skips to level 30 and taps its way in from the main
 * screen. State that a page depends on is written to game.mm before that walk begins.
 */
#include "shots/Shots.h"

namespace orvak {
namespace {

void Settings(TestGame& game, std::string_view entry) {
    game.SkipToLevel(30);
    game.Tap("main/settings");
    game.Tap(entry);
}

void Notes(TestGame& game, std::string_view version) {
    Settings(game, "settings/changelog");
    game.Tap(version);
    game.Run(1.5s);
}

void Particles(TestGame& game) {
    game.mm.Unlocked[Particle::Beta] = game.mm.Unlocked[Particle::Ceti] = true;
    Settings(game, "settings/faq");
    game.Tap("faq/particles/fold");
    game.Tap("faq/market/fold");
}

// The tap on faq/singularity already shows the first page, so pages counts the steps after it: 2
// taps next twice and ends on the third.
void Book(TestGame& game, int pages) {
    game.mm.SENumber = game.mm.ChargedPrisms = 1;  // the count the clock copies
    Settings(game, "settings/faq");
    game.Tap("faq/singularity");
    for (int page = 0; page < pages; ++page) game.Tap("singularity-faq/next");
}

const Shots shots{
    {"help-settings", [](TestGame& game) { game.SkipToLevel(30), game.Tap("main/settings"); }},
    {"help-changelog", [](TestGame& game) { Settings(game, "settings/changelog"); }},
    {"help-changelog-notes", [](TestGame& game) { Notes(game, "changelog/version-1"); }},
    {"help-changelog-older", [](TestGame& game) { Notes(game, "changelog/version-2"); }},
    {"help-changelog-settling",
     [](TestGame& game) { Settings(game, "settings/changelog"), game.Tap("changelog/version-3"); }},
    {"help-faq", [](TestGame& game) { Settings(game, "settings/faq"), game.Tap("faq/general/fold"); }},
    {"help-faq-particles", Particles},
    {"help-singularity-faq", [](TestGame& game) { Book(game, 0); }},
    {"help-singularity-faq-route", [](TestGame& game) { Book(game, 1); }},
    {"help-singularity-faq-items", [](TestGame& game) { Book(game, 2); }},
    {"help-singularity-faq-locked",
     [](TestGame& game) {
         // Book isn't used here, since it would set SENumber and ChargedPrisms to 1 first.
         Settings(game, "settings/faq");
         game.Tap("faq/singularity");
         game.Tap("singularity-faq/next");
     }},
};

}  // namespace
}  // namespace orvak
