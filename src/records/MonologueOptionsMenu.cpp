/*
 * Picks one line of advice at random and writes it on a label. Each Initialize rebuilds the tips
 * with conditions worked out from the player's current progress and frame rate, copies the texts
 * whose condition holds into a second list, and draws from that list. The steps depend on this
 * order: the draw reads only what the filter has just left.
 */
#include "records/MonologueOptionsMenu.h"

#include <fmt/format.h>

#include "engine/Platform.h"
#include "loop/TickHandler.h"

namespace orvak {
namespace {

constexpr int LowFrameRate = 15;

}  // namespace

void MonologueOptionsMenu::Initialize() {
    InitializeClasses();
    SetRandomMonologueText();
}

void MonologueOptionsMenu::InitializeClasses() {
    const int events = mm.SENumber;
    const int prisms = mm.ChargedPrisms;
    // Before the rate is first measured it reads 0, which counts as low: the visuals are worth a look either way.
    const bool lowFrameRate = mm.TH->CurrentFPSCalculated < LowFrameRate;
    // The two prism tips test the same thing, at least one event and one prism, so they come and
    // go together. With no events, no prisms and 60 frames per second six tips hold, and each has
    // one chance in six.
    tips = {
        {"Welcome to the settings. Check the visual settings, shape the game to your liking, and more. And that's a "
         "fact!",
         events < 7},
        {"Hey! you have a charged prism, don't miss out, go uncharge! And that's a fact!", events >= 1 && prisms > 0},
        {"You seem to be running on low fps, have you checked out the Visual Settings?", lowFrameRate},
        {"You have an unused Prism, go get a perk in the Singularity Tree. And that's a fact!",
         prisms >= 1 && events > 0},
        {"Unsure about recent changes? Check out the Changelog!", true},
        {"HELLO! I'm the Fact Man, i will give you tips and reminders on your way to greatness, and that's a fact.",
         true},
        {fmt::format("Wow, SE {}, impressive. And that's a fact!", events), events > 49},
        {"New here? Reset the simulation from the Reset menu once it opens: the Data Cubes it pays buy upgrades "
         "that outlast every reset. And that's a fact!",
         events < 1},
        {"I don't have that much to say at the moment, i think im in beta. BUT, there will be more! And that's a "
         "fact!",
         true},
        {"Short of Crystals, Tokens or Time Skips? The hauler mine in the Token menu is the place to farm them. And "
         "that's a fact!",
         events < 5},
    };
    InitializeAvailableStrings();
}

void MonologueOptionsMenu::InitializeAvailableStrings() {
    // Without this, tips from an earlier call would stay drawable after their condition had
    // lapsed.
    available.clear();
    for (const Monologue& tip : tips) {
        if (tip.requirement) available.push_back(tip.text);
    }
}

// Three tips always hold, so there is always one to draw.
void MonologueOptionsMenu::SetRandomMonologueText() {
    // The number is used directly as an index, so it has to stay below the size passed here.
    const int drawn = platform.RandomInt(0, static_cast<int>(available.size()));
    monologueText->SetText(available[drawn]);
}

}  // namespace orvak
