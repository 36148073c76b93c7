/*
 * Builds pictures of the cloud save dialog and the cloud slot rows by calling the panels' own
 * methods on a running game. The setups stack: a late-game state comes first, then either the
 * dialog or the scrolled slot list, then the slots' contents. The table at the end pairs each
 * picture's name with one of these setups, often with a last step that puts up a success, failure
 * or busy state. All of it works on the one game passed in, so a step relies on the menus that
 * earlier steps opened.
 */
#include <fmt/format.h>

#include "engine/Widgets.h"
#include "kit/Rows.h"
#include "loop/OfflineIncome.h"
#include "online/BackendCloud.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "online/SaveDataPanel.h"
#include "shots/Shots.h"

// The cloud's dialog and slots as a signed-in player sees them, filled as a server's answers would fill them: the
// pictures need no server.

namespace orvak {
namespace {

// The skip to the level comes first because it refreshes the game as a loaded save; the amounts
// set after it don't go through that pass.
void Veteran(TestGame& game) {
    game.SkipToLevel(57);
    game.mm.DC_Amt = BD(1.5, 56'789);
    game.mm.SC_Amt = BD(4.2, 31);
    game.mm.GPnts = BD(7.77, 15);
    game.mm.SENumber = 12;
    game.mm.Amt = PerParticle<BD>::Filled(WidestAmount);
    // Taken back from the game's own clock, so the time since is the same on each run: 200,000
    // seconds is 2 days, 7 hours, 33 minutes and 20 seconds.
    game.mm.TimeofLastSE = game.mm.OI->UnixNow() - 200'000;
    game.Tap("main/settings");
}

void Dialog(TestGame& game, bool forSave) {
    Veteran(game);
    game.mm.SaveLoad->initializeConfirmSaveLoadPanel(forSave);
    game.Run(0.5s);
    // The summary is made from this same game, so the cloud's figures follow what was set above;
    // only the date is given by hand.
    game.mm.SaveLoad->setConfirmTexts(MakeSaveInfo(game.mm, "Mar-14-2026 - 12:00"));
}

// The cloud's rows are under this device's.
void ToCloudRows(TestGame& game) {
    game.Tap("settings/slots");
    game.Run(0.5s);
    // Climbs from the cloud's rows to the list that scrolls them. The rows must lie inside a
    // ScrollList, as the climb ends only there, and that is what makes the static_cast below
    // valid.
    Node* list = &game.Find("save-slots/cloud");
    while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
    static_cast<ScrollList*>(list)->ScrollTo(game.Find("save-slots/cloud"));
    game.Run(0.5s);
}

void Slots(TestGame& game) {
    Veteran(game);
    ToCloudRows(game);
    game.mm.SaveData->SetNote("");
    for (int slot = 1; slot <= CloudSlotCount; ++slot) {
        for (const char* button : {"save", "load"}) {
            // Slot 4, for example, gives save-slots/cloud/cloud-4/save and then
            // save-slots/cloud/cloud-4/load.
            UseInPlace(game.Find(fmt::format("save-slots/cloud/cloud-{}/{}", slot, button)), true);
        }
    }
}

void Filled(TestGame& game) {
    Slots(game);
    for (int slot = 1; slot <= 3; ++slot) {
        // Each slot differs from the last by a day and a level: slot 1 is dated 1,700,086,400 at
        // level 51, slot 3 1,700,259,200 at level 53.
        game.mm.SaveData->setSlotData(slot, {.Date = 1'700'000'000 + slot * 86'400,
                                             .SE = 12,
                                             .Lvl = 50 + slot,
                                             .Tasks = 1'284,
                                             .Dailys = 41,
                                             .BossR = 9,
                                             .DC = 56'789});
    }
    // The remaining slots get a default record, the same one that the picture of empty slots gives
    // to every slot.
    for (int slot = 4; slot <= CloudSlotCount; ++slot) game.mm.SaveData->setSlotData(slot, {});
}

const Shots shots{
    {"cloud-save", [](TestGame& game) { Dialog(game, true); }},
    {"cloud-load", [](TestGame& game) { Dialog(game, false); }},
    {"cloud-save-success",
     [](TestGame& game) {
         Dialog(game, true);
         game.mm.Cloud->setSuccessTimedMessage();
     }},
    {"cloud-save-ticked", [](TestGame& game) { Dialog(game, true), game.Tap("confirm-cloud/confirm"); }},
    {"cloud-save-unread",
     [](TestGame& game) {
         // Opens the dialog by itself rather than through Dialog, which would fill in a summary
         // that this picture must not have.
         Veteran(game);
         game.mm.SaveLoad->initializeConfirmSaveLoadPanel(true);
         game.Run(0.5s);
         game.mm.SaveLoad->ShowUnread(Error{"The server can't be reached: Connection refused"});
         game.mm.SaveLoad->ShowBusy(false);
     }},
    {"cloud-load-failure",
     [](TestGame& game) {
         Dialog(game, false);
         game.Tap("confirm-cloud/confirm");
         game.mm.Cloud->setFailLoadTimedMessage();
     }},
    {"cloud-slots-no-server", [](TestGame& game) { Veteran(game), ToCloudRows(game); }},
    {"cloud-slots-empty",
     [](TestGame& game) {
         Slots(game);
         for (int slot = 1; slot <= CloudSlotCount; ++slot) game.mm.SaveData->setSlotData(slot, {});
     }},
    {"cloud-slots-filled", Filled},
    {"cloud-slots-save-empty", [](TestGame& game) { Slots(game), game.Tap("save-slots/cloud/cloud-4/save"); }},
    // A slot's save that didn't reach the cloud: its row as it was, and why.
    {"cloud-slots-save-failed",
     [](TestGame& game) { Filled(game), game.mm.SaveData->OnSlotConfirmSaveClick(2), game.Run(0.3s); }},
    {"cloud-slots-busy", [](TestGame& game) { Filled(game), game.mm.SaveData->ShowBusy(true); }},
    {"cloud-slots-success", [](TestGame& game) { Filled(game), game.mm.SaveData->setLoadSuccess(), game.Run(0.3s); }},
    {"cloud-slots-failure", [](TestGame& game) { Filled(game), game.mm.SaveData->setLoadFailure(), game.Run(0.3s); }},
};

}  // namespace
}  // namespace orvak
