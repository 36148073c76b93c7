#pragma once

#include <vector>

#include "core/Manager.h"
#include "engine/View.h"
#include "kit/Panels.h"
#include "records/LogbookEntries.h"

namespace orvak {

// One entry in the list: its title bar, which opens and closes the body under it.
struct LogEntryWidgets {
    Button* TitlePanel = nullptr;
    Node* PanelBox = nullptr;
    Label* Text = nullptr;
    Label* Date = nullptr;
    Image* Arrow = nullptr;
    Node* NotificationDot = nullptr;  // notes and conversations
    Node* QuestDot = nullptr;         // two notes lead to a conversation
};

struct LogbookWidgets {
    PanelWidgets Panel;
    Node* List = nullptr;                  // the title bars and bodies, and nothing else
    std::vector<LogEntryWidgets> Entries;  // in the order of LogbookEntries()
    Toggle* TutsOn = nullptr;
    Toggle* PersOn = nullptr;
    Toggle* EventsOn = nullptr;
    Button* OpenAll = nullptr;
    Button* CloseAll = nullptr;

    // On the player menu's logbook button.
    Node* LogNotificationDot = nullptr;
    Node* LogNotificationDot_Quest = nullptr;
};

// "logbook", with an entry's title bar at "logbook/alpha-1" and its body at "logbook/alpha-1-body".
View LogbookScreen(LogbookWidgets& widgets, Node* dot, Node* questDot);

// The journal, whose entries unlock as the player gets on.
class Logbook : public Manager {
public:
    Logbook(MM& mm, const LogbookWidgets& widgets);

    void CheckEverything();
    void CheckLogNotificationDotsState();

    // Every owner that unlocks an entry sets its stamp and flag, then calls this: tutorials with `forceCooldown`.
    // While the cooldown runs, no note unlocks.
    void NewLogEntryCreated(bool forceCooldown);
    bool OnCooldown = false;

    // Unlocks a note of the scientist's if the clock is known and no cooldown runs, and says whether it did.
    bool UnlockPersonalEntry(LogGroup group, int number);

    // Marks an entry read, as its opening does.
    void MarkRead(std::size_t entry);

    // Gives the entries unlocked before stamps were kept a stamp each, a minute apart. Starts on every load.
    void V082SetLogDates();

    bool LogbookOpen = false;

private:
    void Start() override;

    void OpenLogbookMenu();
    void MasterSetter();
    void SetLogEntryTexts();
    void SetLogDateTexts();
    void SortLogEntries();
    void ShowCorrectLogs();
    void CheckLogsShownToggleStates();

    void LogEntryCooldown(bool forceCooldown);
    Routine LogEntryCooldownRoutine();
    Routine SetLogDates();
    bool ReadyForDates() const;

    void ShowCategory(LogKind kind, bool on);
    void Expand(std::size_t entry, bool open);  // as the entry's open or close button
    void ExpandCategory(LogKind kind, bool open);
    bool& Shown(LogKind kind);

    const LogbookWidgets widgets;
};

}  // namespace orvak
