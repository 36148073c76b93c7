// The player's card on the Cash board, the patch-required panel and a row of the board.

#include "kit/Kit.h"
#include "online/InAppUpdate.h"
#include "online/PlayerProfilePanel.h"
#include "online/ScoreboardElementEnergy.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

// Passed to SetNameTexts together with the name; it has the shape of a UUID, in groups of 8, 4, 4,
// 4 and 12 hex digits.
constexpr std::string_view AccountId = "5f0c2a9e-3d41-4b8e-9a6f-1c2d3e4f5a6b";

void OpenPlayerMenu(TestGame& game) {
    game.SkipToLevel(120);
    game.Tap("main/player");
    game.Run(0.5s);
}

// The card as a signed-in player's refresh leaves it.
void Standing(TestGame& game, PercentText line, std::string_view percent) {
    // The menu is opened before the texts are written, so that opening it comes too early to
    // replace them.
    OpenPlayerMenu(game);
    game.mm.Profile->SetNameTexts(AccountId, "Mira Castell");
    // Only PercentText::Percent comes with a number; the other lines are given an empty one.
    game.mm.Profile->SetPercentileText(line, percent);
    game.Run(0.2s);
}

// The row is laid straight on a backdrop, without the board around it. ScoreboardRow has to fill
// the struct before the values go in, and the name is all W, a very wide letter, to try the
// column's width.
void OneRow(TestGame& game) {
    ScoreboardElementEnergy row;
    const View view = ScoreboardRow("row", row);
    row.NewScoreboardElementEnergy(1'234, "WWWWWWWWWWWWWWWWWWWW", "9.99e9999", "4,321", "987");
    game.scene.Root().Add(Backdrop().With({Column({view}).Padding(theme::Margin).AlignY(Align::Center)})).Show();
}

const Shots shots{
    {"profile-signed-out", OpenPlayerMenu},
    {"profile-percent", [](TestGame& game) { Standing(game, PercentText::Percent, "7.50"); }},
    {"profile-banned", [](TestGame& game) { Standing(game, PercentText::Ban, ""); }},
    {"profile-na", [](TestGame& game) { Standing(game, PercentText::Error, ""); }},
    {"profile-unreachable",
     [](TestGame& game) {
         Standing(game, PercentText::Empty, "");
         game.mm.Profile->SetStandingNote(
             "The server can't be reached. Your standing is read again when this menu opens.");
     }},
    {"profile-games-signed-out", OpenPlayerMenu,
     [] {
         // The lambda is called on the spot, so the shot holds a finished FakePlatform, built
         // along with the table and not when the shot is taken.
         FakePlatform machine;
         machine.HasGames = true;  // as a phone has, with nobody signed in
         return machine;
     }()},
    {"patch-required",
     [](TestGame& game) {
         game.SkipToLevel(120);
         // The panel is shown directly, so the picture doesn't hang on any comparison of versions.
         game.mm.IAU->PatchRequiredPanel().Panel->Show();
         game.Run(0.5s);
     },
     [] {
         // The store link has to be in the machine's settings, which the setup above never
         // touches.
         FakePlatform machine;
         machine.Settings["links/store"] = "https://store.example.org/orvak";
         return machine;
     }()},
    {"scoreboard-row", OneRow},
};

}  // namespace
}  // namespace orvak
