#pragma once

#include <optional>
#include <string>

#include "core/Manager.h"
#include "engine/Deadline.h"
#include "online/BackendClient.h"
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

    // Who asked for a cloud save, which decides what it may write over.
    enum class SaveBy {
        Countdown,  // the automatic save: only over the summary this game last wrote or loaded
        Hand,       // the player ticked it: the same, or for a game new to the account, over the summary shown
        Choice,     // the player chose this game over the cloud's: over the cloud's summary just shown
        First,      // the account has no cloud save: only while it still has none
    };

    // Reads the cloud's summary into the dialog; an account with no cloud save gets this game as its first. The
    // outcome says whether the summary is there. A save that had no answer is settled by what it finds.
    Routine FetchSaveInfo(Result<>& outcome);
    // Whether the last read found the account without a cloud save, and made this game its first.
    bool MadeFirst() const { return madeFirst; }
    // The summary and the game are written together, and only while the summary is still at the version that `by`
    // allows. Found at another, the automatic save stops and the player is asked which game to keep.
    Routine CloudSave(SaveBy by);
    // Always a load the player ticked.
    Routine CloudLoad();
    std::string CreateSaveInfo();

    // The cloud holds a game played elsewhere since this one last saved there: the automatic save waits for the
    // player to keep one of the two.
    bool Stopped() const { return stopped; }
    // A save that got no answer, or none yet: it may be in the cloud, which the next read of the summary tells.
    bool Unsettled() const { return !mm.CloudSent.empty(); }

    // Whether the game may write to the signed-in account without being asked: only once this game has put the
    // cloud save there, or taken it over.
    bool MayWriteUnasked() const;
    std::string SignedInAccount() const;

    // Starts the countdown afresh, or stops it, by the player's switch and whether an account is signed in.
    void CheckAutoCloudCondition();
    bool AutoCloudRunning() const { return counting; }

    void setSuccessTimedMessage();
    void setFailSaveTimedMessage();
    // The same for a save that the server refused, saying why where the player can do something about it.
    void setFailSaveTimedMessage(const Error& why);
    void setFailLoadTimedMessage();

private:
    void Frame(Seconds elapsed) override;
    void CountDown();
    void ShowNextSaveText();
    void Confirm();
    // What the summary must still be at for a save by `by` to be written.
    std::string WriteOver(SaveBy by) const;
    // Takes what a read found of the summary: its version, and whether a save that got no answer is in it, which the
    // status line says when `tell`.
    // Whether it found that save there.
    bool Settle(const std::optional<StorageObject>& summary, bool tell);
    Routine ReadSummary(Result<std::optional<StorageObject>>& summary);
    // The cloud has moved on: the automatic save stops and the dialog asks which game to keep.
    void AskWhichGame();

    Deadline nextSecond;
    bool counting = false;
    bool stopped = false;
    // A save is out: the next waits for it, since both would write over the same version and the second be refused.
    bool saving = false;
    bool madeFirst = false;
    // The account of which this run made the first cloud save.
    std::string firstMadeFor;
    // The summary's version as last read for the dialog, "0" when there was none.
    std::optional<std::string> shownVersion;
};

}  // namespace orvak
