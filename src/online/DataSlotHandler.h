#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Manager.h"
#include "online/CloudRecords.h"
#include "online/SaveDataPanel.h"

namespace orvak {

// Reads and writes the six cloud slots, and keeps what was last read of each.
class DataSlotHandler : public Manager {
public:
    using Manager::Manager;

    static constexpr std::string_view saveAll = "save_all", saveDisplay = "save_display";

    // One slot as last read: its game's text ("" when empty) and its summary, and whether it has been read (or
    // saved) at all since the game started: one that hasn't is not known to be empty.
    struct CloudData {
        std::string GameData;
        DataSlots GUIData;
        bool Known = false;
    };
    // "slot1" to "slot6".
    static std::string SlotName(int slot);

    // By slot number; every slot starts empty, and a read that fails keeps what was there.
    Numbered<CloudData, 1, CloudSlotCount> SlotDictionary;
    // The summary made by the last slot save.
    std::optional<DataSlots> slotsCache;
    // Why the last opening's reads failed, and of how many slots, once they have all ended.
    struct Trouble {
        Error Why;
        int Slots = 0;
    };
    std::optional<Trouble> lastReads;

    // Six reads at once, each a request of its own, joined here; then the rows are filled.
    Routine InitializeSlotData();
    // Makes the slot's summary (`slotsCache`) and writes it with the game. Once the slot holds them, its entry does
    // too; a write that fails is logged and keeps the entry as last read, and one whose answer was lost may have
    // landed, so that the slot is then not known until it is read again.
    Routine CloudSave(int slot, Result<>& outcome);
    // Hands the slot's game as last read to the save system. A text that is no game (the empty one of an empty slot
    // too) fails, and leaves the game as it was. The game loaded keeps the cloud copy's claim of the one it replaces.
    Result<> CloudLoadInGame(int slot);
    std::string CreateSlotInfo();
    void SetSlotData();

private:
    struct Reads;
    Routine CloudLoad(int slot, std::shared_ptr<Reads> reads);
};

}  // namespace orvak
