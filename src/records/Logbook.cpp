/*
 * Runs the journal screen and the state behind it: which entries show, in what order, which are
 * open, and which notes still wait to be read. An unlock writes stamp and flag into the game
 * state, starts the cooldown and, if the menu is open, redraws it through MasterSetter. Entries
 * are addressed by index, the same in LogbookEntries() and in widgets.Entries, so the two lists
 * must keep one order. Separately, SetLogDates works in the background from each start, giving
 * unlocked entries without a stamp a date.
 */
#include "records/Logbook.h"

#include <map>
#include <utility>

#include "engine/Scene.h"
#include "loop/OfflineIncome.h"
#include "loop/TickHandler.h"
#include "save/SaveSystem.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr Seconds Cooldown = 60s, DateSpacing = 60s, ReadinessWait = 5s;
// The last failed check ends the routine without a wait, so it gives up after 499 waits of 5
// seconds, 2495 seconds or about 41 minutes.
constexpr int ReadinessChecks = 500;

// The opened-menu stamps that are filled in after the first day's, in their order; four have no entry.
constexpr std::pair<bool GameState::*, std::int64_t GameState::*> MenuStamps[] = {
    {&GameState::hasOpenedMarket, &GameState::MarketOpenedTimeStamp},
    {&GameState::hasOpenedUpgradeMenu, &GameState::UpgradesOpenedTimeStamp},
    {&GameState::hasOpenedResearchMenu, &GameState::ResearchOpenedTimeStamp},
    {&GameState::hasOpenedPartSelMenu, &GameState::PartSelOpenedTimeStamp},
    {&GameState::hasSelectedBetaParticle, &GameState::BetaIsOpenedTimeStamp},
    {&GameState::hasOpenedPremiumShop, &GameState::ShopIsOpenedTimeStamp},
    {&GameState::HasOpenedAdHub, &GameState::TokenOpenedTimeStamp},
    {&GameState::hasOpenedAchievements, &GameState::AchieveOpenedTimeStamp},
    {&GameState::hasUsedCameraMode, &GameState::CameraOpenedTimeStamp},
    {&GameState::hasOpenedTasks, &GameState::TasksOpenedTimeStamp},
    {&GameState::hasOpenedLab, &GameState::LabOpenedTimeStamp},
    {&GameState::hasOpenedEge, &GameState::EgeIsOpenedTimeStamp},
    {&GameState::hasOpenedArchive, &GameState::ArchiveOpenedTimeStamp},
    {&GameState::hasOpenedAutomations, &GameState::AutomationOpenedTimeStamp},
    {&GameState::hasOpenedSimResetMenu, &GameState::ResetSimOpenedTimeStamp},
    {&GameState::hasOpenedInfExpansionMenu, &GameState::InfExpIsOpenedTimeStamp},
    {&GameState::hasOpenedCoT, &GameState::CotOpenedTimeStamp},
    {&GameState::hasOpenedInfUltimaMenu, &GameState::InfUltimaIsOpenedTimeStamp},
    {&GameState::hasOpenedSingularityMenu, &GameState::SingularityOpenedTimeStamp},
    {&GameState::hasOpenedFenixInstitute, &GameState::InstOpenedTimeStamp},
    {&GameState::hasOpenedGCorp, &GameState::GCorpOpenedTimeStamp},
    {&GameState::hasOpenedCorvus, &GameState::CorvusOpenedTimeStamp},
    {&GameState::hasOpenedTiberius, &GameState::TiberiusOpenedTimeStamp},
    {&GameState::hasOpenedTalentMenu, &GameState::TalentsOpenedTimeStamp},
    {&GameState::hasOpenedColossus, &GameState::ColossusOpenedTimeStamp},
    {&GameState::hasOpenedOuroboros, &GameState::OuroborosOpenedTimeStamp},
    {&GameState::hasOpenedPerkTree, &GameState::PerksTimeStamp},
    {&GameState::hasOpenedCompanionsMenu, &GameState::CompsTimeStamp},
    {&GameState::hasOpenedMETalentMenu, &GameState::METalentsOpenedTimeStamp},
    {&GameState::hasOpenedT4Achievements, &GameState::T4AchieveOpenedTimeStamp},
    {&GameState::hasOpenedExCenMenu, &GameState::ExCenOpenedTimeStamp},
};

// The conversations are filled in with the Emperor's three together, unlike their order in the list.
constexpr std::string_view EventDatingOrder[] = {
    "archeus-1",         "zen-gukz-1",        "mo-kuthz-1",        "ubcx-1",   "emperor-epsilon-1",
    "emperor-epsilon-2", "emperor-epsilon-3", "chad-from-sales-1", "gebblob-1"};

}  // namespace

// The handlers outlive this call, so they go through `this` to the member copy of the widgets and
// not to the parameter of the same name.
Logbook::Logbook(MM& mm, const LogbookWidgets& widgets) : Manager(mm), widgets(widgets) {
    const auto entries = LogbookEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The body's own visibility is the record of whether an entry is open; no other flag has
        // to be kept in step with it.
        widgets.Entries[index].TitlePanel->OnClick +=
            [this, index] { Expand(index, !this->widgets.Entries[index].PanelBox->IsActive()); };
    }
    const std::pair<Toggle*, LogKind> toggles[] = {
        {widgets.TutsOn, LogKind::Tutorial}, {widgets.PersOn, LogKind::Personal}, {widgets.EventsOn, LogKind::Event}};
    for (const auto& [toggle, kind] : toggles) toggle->OnToggled += [this, kind](bool on) { ShowCategory(kind, on); };
    // Kinds that are switched off stay closed here, because ExpandCategory refuses to open them.
    widgets.OpenAll->OnClick += [this] {
        for (LogKind kind : {LogKind::Tutorial, LogKind::Personal, LogKind::Event}) ExpandCategory(kind, true);
    };
    widgets.CloseAll->OnClick += [this] {
        for (LogKind kind : {LogKind::Tutorial, LogKind::Personal, LogKind::Event}) ExpandCategory(kind, false);
    };
}

void Logbook::Start() {
    mm.MN->Attach(Menu::Logbook, {widgets.Panel, [this] { OpenLogbookMenu(); }, [this] { LogbookOpen = false; }});
    CheckEverything();
}

void Logbook::CheckEverything() {
    Run(SetLogDates());
    CheckLogNotificationDotsState();
    // If all three kinds are switched off, the list would come up empty, so all are switched on
    // again. Any other mix is the player's choice and stays.
    if (!mm.Logbook_Tuts_On && !mm.Logbook_Pers_On && !mm.Logbook_Events_On)
        mm.Logbook_Tuts_On = mm.Logbook_Pers_On = mm.Logbook_Events_On = true;
}

void Logbook::V082SetLogDates() {
    Run(SetLogDates());
}

// The flag has to be set first, since MasterSetter returns at once while it is false.
void Logbook::OpenLogbookMenu() {
    LogbookOpen = true;
    MasterSetter();
}

// Notices.

void Logbook::NewLogEntryCreated(bool forceCooldown) {
    LogEntryCooldown(forceCooldown);
    MasterSetter();
}

// An unforced call leaves a running cooldown alone. A forced one starts a second routine beside
// it: forced at second 40 of a running minute, the flag clears at 60 and is cleared again at 100.
void Logbook::LogEntryCooldown(bool forceCooldown) {
    if (forceCooldown || !OnCooldown) Run(LogEntryCooldownRoutine());
}

// Each clears the flag when its own minute is up, whatever the others are doing.
Routine Logbook::LogEntryCooldownRoutine() {
    OnCooldown = true;
    co_await Wait(Cooldown);
    OnCooldown = false;
}

// The number runs from 1 to 3. A false result means nothing was changed, so the caller may simply
// try again later.
bool Logbook::UnlockPersonalEntry(LogGroup group, int number) {
    if (mm.OI->CurrentTimeUnknown() || OnCooldown) return false;
    const LogbookEntry& entry = PersonalEntry(group, number);
    const LogFields fields = entry.Of(mm);
    if (*fields.Unlocked) return false;
    *fields.Stamp = mm.OI->UnixNow();
    *fields.Unlocked = true;
    // Stamp and flag are both written by now, as an open menu is sorted and redrawn inside this
    // call. It leaves the dots alone, hence the separate call after it.
    NewLogEntryCreated(false);
    CheckLogNotificationDotsState();
    return true;
}

// Works all dots out anew from the saved flags, so it can be called at any time and in any number.
// The menu button's dot is lit if at least one note is unlocked and unread.
void Logbook::CheckLogNotificationDotsState() {
    bool anyNote = false;
    const auto entries = LogbookEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const LogbookEntry& entry = entries[index];
        if (entry.Kind != LogKind::Personal) continue;
        const LogFields fields = entry.Of(mm);
        const bool waiting = *fields.Unlocked && !*fields.Read;
        widgets.Entries[index].NotificationDot->SetActive(waiting);
        anyNote |= waiting;
    }
    // A quest dot lasts from the unlocking of the group's third note until the conversation it
    // leads to is unlocked. Reading the note doesn't put it out.
    const bool archeus = mm.PersonalLog[LogGroup::Arch][3].Unlocked && !mm.LogEvent_Archeus1.Unlocked;
    const bool zenGukz = mm.PersonalLog[LogGroup::Sing][3].Unlocked && !mm.LogEvent_ZenGukz1.Unlocked;
    // PersonalEntry returns a reference into the list itself, so its distance from the front is
    // the index of its widgets.
    widgets.Entries[&PersonalEntry(LogGroup::Arch, 3) - entries.data()].QuestDot->SetActive(archeus);
    widgets.Entries[&PersonalEntry(LogGroup::Sing, 3) - entries.data()].QuestDot->SetActive(zenGukz);
    widgets.LogNotificationDot->SetActive(anyNote);
    widgets.LogNotificationDot_Quest->SetActive(archeus || zenGukz);
}

void Logbook::MarkRead(std::size_t index) {
    const LogbookEntry& entry = LogbookEntries()[index];
    // Tutorial entries stop here, which matters because their Read pointer is null.
    if (!entry.Readable) return;
    *entry.Of(mm).Read = true;
    if (entry.Kind == LogKind::Personal) CheckLogNotificationDotsState();
}

// The menu.

void Logbook::MasterSetter() {
    // A closed menu is not kept up to date; opening it does all of this at once.
    if (!LogbookOpen) return;
    SetLogEntryTexts();
    SetLogDateTexts();
    SortLogEntries();
    ShowCorrectLogs();
    CheckLogsShownToggleStates();
}

void Logbook::SetLogEntryTexts() {
    const auto entries = LogbookEntries();
    for (std::size_t index = 0; index < entries.size(); ++index)
        widgets.Entries[index].Text->SetText(entries[index].Body(mm));
}

void Logbook::SetLogDateTexts() {
    const auto entries = LogbookEntries();
    for (std::size_t index = 0; index < entries.size(); ++index)
        widgets.Entries[index].Date->SetText(ConvertSecondsToDate(entries[index].StampOf(mm), mm.OI->CurrentTime));
}

// Oldest first, each body right after its title. The order is by stamp and then place, as a pair: a stamp from an
// imported save may be too large to be multiplied into one key.
void Logbook::SortLogEntries() {
    // Each entry takes two neighbouring places, title at Offset and body at Offset + 1. The map
    // drops a second widget with the same key, so no two entries may share an offset.
    std::map<std::pair<std::int64_t, int>, Node*> logList;
    const auto entries = LogbookEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const LogbookEntry& entry = entries[index];
        const std::int64_t stamp = entry.StampOf(mm);
        // A tutorial may be unlocked before it has a stamp. It is left out of the order until it
        // gets one.
        if (!entry.IsUnlocked(mm) || (entry.Kind == LogKind::Tutorial && stamp <= 0)) continue;
        logList.emplace(std::pair{stamp, entry.Offset}, widgets.Entries[index].TitlePanel);
        logList.emplace(std::pair{stamp, entry.Offset + 1}, widgets.Entries[index].PanelBox);
    }
    // Sending each widget to the last place in key order leaves them sorted at the end, with those
    // not in the map ahead of them. This relies on the list holding only titles and bodies.
    for (const auto& [key, widget] : logList) widgets.List->Move(*widget, widgets.List->Children().size() - 1);
}

// Sets title bars only. Bodies are nodes of their own, so whoever hides a kind must also close
// them, as ShowCategory does.
void Logbook::ShowCorrectLogs() {
    const auto entries = LogbookEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const LogbookEntry& entry = entries[index];
        const bool always = index == 0;  // the first day is listed before it has ended
        widgets.Entries[index].TitlePanel->SetActive(Shown(entry.Kind) && (always || entry.IsUnlocked(mm)));
    }
}

void Logbook::CheckLogsShownToggleStates() {
    widgets.TutsOn->SetOn(mm.Logbook_Tuts_On);
    widgets.PersOn->SetOn(mm.Logbook_Pers_On);
    widgets.EventsOn->SetOn(mm.Logbook_Events_On);
}

// Returns a reference into the game state, so that ShowCategory can write the choice through it.
bool& Logbook::Shown(LogKind kind) {
    switch (kind) {
        case LogKind::Tutorial: return mm.Logbook_Tuts_On;
        case LogKind::Personal: return mm.Logbook_Pers_On;
        case LogKind::Event: break;
    }
    return mm.Logbook_Events_On;
}

void Logbook::ShowCategory(LogKind kind, bool on) {
    Shown(kind) = on;
    // Without this, open bodies would stay on screen with no title above them. Switched on again,
    // the kind comes back closed.
    if (!on) ExpandCategory(kind, false);
    ShowCorrectLogs();
}

void Logbook::Expand(std::size_t index, bool open) {
    const LogEntryWidgets& entry = widgets.Entries[index];
    entry.PanelBox->SetActive(open);
    entry.Arrow->SetPicture(open ? "expand_less" : "expand_more");
    // Opening is what counts as reading, so opening all entries also marks the readable ones among
    // them read.
    if (open) MarkRead(index);
}

void Logbook::ExpandCategory(LogKind kind, bool open) {
    // Opening a hidden kind would show bodies without titles and mark notes read that the player
    // can't see.
    if (open && !Shown(kind)) return;
    const auto entries = LogbookEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The first entry is let through while still locked, matching ShowCorrectLogs, which lists
        // it from the start.
        if (entries[index].Kind == kind && (index == 0 || entries[index].IsUnlocked(mm))) Expand(index, open);
    }
}

// Dates for entries that were unlocked before stamps were kept.

bool Logbook::ReadyForDates() const {
    return !mm.OI->CurrentTimeUnknown() && mm.SS->pastLoadingScreen && scene.Now() - mm.TH->GameStartTime > 5s;
}

// The waits make this run for minutes. A positive stamp is never overwritten, so a second run
// beside it or after it only fills what is left.
Routine Logbook::SetLogDates() {
    for (int checks = 1; !ReadyForDates(); ++checks) {
        if (checks == ReadinessChecks) co_return;
        co_await Wait(ReadinessWait);
    }

    // The list keeps pointers into the game state across the waits, so that state must not move
    // meanwhile. The flags are read only when their turn comes, so an entry unlocked during the
    // run is seen too.
    std::vector<std::pair<bool*, std::int64_t*>> list{{&mm.hasOpenedTheGame, &mm.GameBeganTimeStamp}};
    for (const auto& [flag, stamp] : MenuStamps) list.emplace_back(&(mm.*flag), &(mm.*stamp));
    for (const LogbookEntry& entry : LogbookEntries()) {
        if (entry.Kind == LogKind::Personal) list.emplace_back(entry.Of(mm).Unlocked, entry.Of(mm).Stamp);
    }
    // The names lead and the entries are searched for each, because the order of this list decides
    // which conversation gets the earlier stamp.
    for (std::string_view name : EventDatingOrder) {
        for (const LogbookEntry& entry : LogbookEntries()) {
            if (entry.Name == name) list.emplace_back(entry.Of(mm).Unlocked, entry.Of(mm).Stamp);
        }
    }

    for (const auto& [flag, stamp] : list) {
        if (!*flag || *stamp > 0) continue;
        *stamp = mm.OI->UnixNow();
        // The shown date ends in minutes, so a minute's gap gives each entry a date of its own:
        // three undated ones get about T, T + 60 and T + 120. Entries that are skipped cost no
        // wait.
        co_await Wait(DateSpacing);
    }
}

}  // namespace orvak
