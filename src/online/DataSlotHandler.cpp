/*
 * Moves the six cloud slots between the server, SlotDictionary and the rows of the save panel.
 * InitializeSlotData starts one CloudLoad a slot, all filling one shared Reads, and touches
 * SlotDictionary only when the last has ended. CloudSave writes one slot and brings its entry in
 * line with the answer. CloudLoadInGame makes no request: it takes the game from the entry, so the
 * slot must have been read or saved before.
 */
#include "online/DataSlotHandler.h"

#include <fmt/format.h>

#include "online/CloudStorage.h"
#include "save/SaveSystem.h"

namespace orvak {

// What the six reads found, filled as each ends. Only the joining routine reads it, once all have.
struct DataSlotHandler::Reads {
    // Stays empty for a slot whose read failed, which tells the joining routine to keep the old
    // entry.
    Numbered<std::optional<CloudData>, 1, CloudSlotCount> Found;
    std::optional<Trouble> Failed;
    int Running = CloudSlotCount;
};

std::string DataSlotHandler::SlotName(int slot) {
    return fmt::format("slot{}", slot);
}

Routine DataSlotHandler::InitializeSlotData() {
    // Shared, so that each read holds the record alive by its own copy, even if this routine ends
    // first.
    const auto reads = std::make_shared<Reads>();
    for (int slot = 1; slot <= CloudSlotCount; ++slot) Run(CloudLoad(slot, reads));
    while (reads->Running > 0) co_await NextFrame();
    lastReads = reads->Failed;
    for (int slot = 1; slot <= CloudSlotCount; ++slot) {
        if (reads->Found[slot]) SlotDictionary[slot] = std::move(*reads->Found[slot]);
    }
    SetSlotData();
}

// A slot with neither object is empty, and one with only one of them has the other empty.
Routine DataSlotHandler::CloudLoad(int slot, std::shared_ptr<Reads> reads) {
    const std::string name = SlotName(slot);
    std::vector<ObjectId> ids{{name, saveDisplay}, {name, saveAll}};
    const Result<std::vector<StorageObject>> read = co_await CloudStorage(mm).Read(std::move(ids));
    // Known is set before any object is looked at, so an answer without objects still counts as a
    // good read.
    Result<CloudData> found = read ? Result<CloudData>(CloudData{.Known = true}) : read.Failure();
    for (const StorageObject& object : read ? *read : std::vector<StorageObject>{}) {
        if (object.Key == saveAll) {
            found->GameData = object.Value;
        } else if (object.Key == saveDisplay) {
            Result<DataSlots> summary = ReadDataSlots(object.Value);
            if (!summary) {
                // `found` holds an error from here on, so the loop must end: another object would
                // be written through a value that is gone.
                found = summary.Failure();
                break;
            }
            found->GUIData = *summary;
        }
    }
    if (found) {
        platform.Log(name + " loaded from cloud!");
        reads->Found[slot] = std::move(*found);
    } else {
        platform.Log(name + " unable to load from cloud! Message: " + found.Failure().Message);
        // The first failure gives the reason and each one adds to the count: if three reads fail,
        // Why is the error of the first to end and Slots is 3.
        if (!reads->Failed) reads->Failed = Trouble{found.Failure()};
        ++reads->Failed->Slots;
    }
    // Both outcomes must come through here, or InitializeSlotData would wait forever.
    --reads->Running;
}

Routine DataSlotHandler::CloudSave(int slot, Result<>& outcome) {
    const std::string name = SlotName(slot);
    // The game and its summary are both made before the wait, so they describe the same moment.
    std::string game = mm.SS->CreateSimpleSaveString();
    const std::string summary = CreateSlotInfo();
    std::vector<ObjectWrite> writes{{name, saveAll, game}, {name, saveDisplay, summary}};
    const auto written = co_await CloudStorage(mm).Write(std::move(writes));
    if (!written) {
        platform.Log(name + " Cloudsave failed! Message: " + written.Failure().Message);
        if (written.Failure().Kind == Failing::Unanswered) SlotDictionary[slot].Known = false;
        outcome = written.Failure();
        co_return;
    }
    platform.Log(name + " Save Click");
    SlotDictionary[slot] = {std::move(game), *slotsCache, true};
    outcome = {};
}

Result<> DataSlotHandler::CloudLoadInGame(int slot) {
    const std::string name = SlotName(slot);
    // Checked before the dictionary is indexed: with six slots, 0 and 7 are both refused here.
    if (slot < 1 || slot > CloudSlotCount) {
        platform.Log(name + " unable to load from cloud! Message: there is no such slot");
        return Error{"there is no such slot"};
    }
    Result<> loaded = mm.SS->LoadByCloud(SlotDictionary[slot].GameData,
                                         SaveSystem::CloudClaim{mm.CloudAccount, mm.CloudVersion, mm.CloudSent});
    if (!loaded) {
        platform.Log(name + " unable to load from cloud! Message: " + loaded.Failure().Message);
        return loaded;
    }
    platform.Log(name + " loaded from cloud!");
    return {};
}

std::string DataSlotHandler::CreateSlotInfo() {
    slotsCache = MakeDataSlots(mm);
    return ToJson(*slotsCache);
}

void DataSlotHandler::SetSlotData() {
    for (int slot = 1; slot <= CloudSlotCount; ++slot)
        mm.SaveData->setSlotData(slot, SlotDictionary[slot].GUIData, SlotDictionary[slot].Known);
}

}  // namespace orvak
