#pragma once

#include <optional>
#include <string>

#include "core/Manager.h"
#include "engine/Deadline.h"
#include "online/CloudRecords.h"

namespace orvak {

// The player's one copy of the game on the server, with its summary, and the automatic save every five minutes.
// Each operation waits for its answer between frames and tells the confirmation dialog how it went.
class BackendCloud : public Manager {
public:
    explicit BackendCloud(MM& mm);

    static constexpr std::string_view saveCollection = "saves", saveAll = "save_now", saveDisplay = "save_info";
    static constexpr int defaultCountdownValue = 300;

    // The summary that the last cloud save made, or that was last read.
    std::optional<SaveInfo> saveInfoCache;
    // Seconds to the next automatic save.
    int AutoCloudCountdown = 0;

    // Reads the cloud's summary into the dialog; an account with no cloud save gets this game as its first. The
    // outcome says whether the summary is there.
    Routine FetchSaveInfo(Result<>& outcome);
    // `confirmed`: the player ticked it, so the account's cloud save is this game's from now on.
    Routine CloudSave(bool confirmed);
    // Always a save the player ticked.
    Routine CloudLoad();
    std::string CreateSaveInfo();

    // Whether the game may write to the signed-in account without being asked: only once this game has put the
    // cloud save there, or taken it over.
    bool MayWriteUnasked() const;
    std::string SignedInAccount() const;

    // Starts the countdown afresh, or stops it, by the player's switch.
    void CheckAutoCloudCondition();
    bool AutoCloudRunning() const { return counting; }

    void setSuccessTimedMessage();
    void setFailSaveTimedMessage();
    void setFailLoadTimedMessage();

private:
    void Frame(Seconds elapsed) override;
    void CountDown();
    void ShowNextSaveText();
    void Confirm();

    Deadline nextSecond;
    bool counting = false;
};

}  // namespace orvak
