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

    // One slot as last read: its game's text ("" when empty) and its summary.
    struct CloudData {
        std::string GameData;
        DataSlots GUIData;
    };
    // "slot1" to "slot6".
    static std::string SlotName(int slot);

    // By slot number; every slot starts empty, and a read that fails keeps what was there.
    Numbered<CloudData, 1, CloudSlotCount> SlotDictionary;
    // The summary made by the last slot save.
    std::optional<DataSlots> slotsCache;

    // Six reads at once, each a request of its own, joined here; then the rows are filled.
    Routine InitializeSlotData();
    // Whether the slot's row and entry now hold the game saved.
    Routine CloudSave(int slot, std::shared_ptr<bool> saved);
    // Loads the slot's game as last read. An empty or unreadable one leaves the game as it was.
    Result<> CloudLoadInGame(int slot);
    std::string CreateSlotInfo();
    void SetSlotData();

private:
    struct Reads;
    Routine CloudLoad(int slot, std::shared_ptr<Reads> reads);
};

}  // namespace orvak
