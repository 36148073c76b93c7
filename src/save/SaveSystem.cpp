#include "save/SaveSystem.h"

#include "core/TimeText.h"
#include "core/TimedRoutines.h"
#include "engine/Scene.h"
#include "loop/OfflineIncome.h"
#include "online/Backups.h"
#include "singularity/PerksSingularity.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr Seconds SaveCooldown = 1s;
constexpr Seconds TimeOfSavePeriod = 300s, CloudBackupPeriod = 6h, BoundsPeriod = 1s;

}  // namespace

SaveSystem::SaveSystem(MM& mm, const SaveWidgets& widgets)
    : Manager(mm),
      Files(platform, mm),
      bounds(mm.State()),
      boundsKept(BoundsPeriod),
      widgets(widgets),
      timeOfSave(TimeOfSavePeriod),
      cloudBackup(CloudBackupPeriod) {
    Files.BeforeWritingTheGame = [this] { KeepWithinBounds(); };
    BindNotice();
    BindPassPhraseQuestion();
    AnswerQuestion(this->widgets);
}

void SaveSystem::AnswerQuestion(const SaveWidgets& place) {
    place.Stay->OnClick += [question = place.QuitQuestion] { question->Hide(); };
    place.QuitAnyway->OnClick += [this, question = place.QuitQuestion] {
        question->Hide();
        platform.Log("Quit without saving, as the player chose");
        platform.Quit();
    };
    place.TryAgain->OnClick += [this, &place] { TryAgainAndQuit(place); };
}

void SaveSystem::Aboard(Scene& stage, Node& noticeRoom) {
    aboard = {};
    // It is the room that comes and goes, so that the scene's layout keeps no gap for a notice that isn't there.
    noticeRoom.Add(NoticeRoom(aboard));
    noticeRoom.Hide();
    aboard.NoticeRoom = &noticeRoom;
    const auto stand = std::shared_ptr<Node>(Stack({QuitQuestion(aboard)}));
    stage.Root().Add(stand);
    aboardStage = &stage;
    aboardStand = stand;
    AnswerQuestion(aboard);
    if (lastSaveFailed) ShowUnsaved(aboard);
}

template <class Call>
void SaveSystem::ForEachPlace(Call call) {
    call(widgets);
    if (!aboardStand.expired()) call(std::as_const(aboard));
}

SaveSystem::Outcome SaveSystem::SaveGame(bool overRide) {
    if (Files.Held) return Outcome::Skipped;
    if (!overRide && (!IsRunning() || !saveCooldown.HasPassed(scene.Now()))) return Outcome::Skipped;
    BeginSave();
    return EndSave(Files.WriteGame(MainFile));
}

void SaveSystem::BeginSave() {
    saveCooldown.Restart(scene.Now(), SaveCooldown);
    UpdateTimeOfSave();
}

// A failure is told at once over whatever is shown, and then by the main screen's notice for as long as saves fail; the
// first save that goes through again says so where the player looks, and takes the notice away, and the question before
// quitting with it: what it said is no longer so, and a quit now loses nothing.
SaveSystem::Outcome SaveSystem::EndSave(const Result<>& written) {
    if (!written) {
        platform.Log("The game could not be saved: " + written.Failure().Message);
        if (!std::exchange(lastSaveFailed, true)) {
            Tell(widgets.Failure, "The game could not be saved. Is the disk full? It will keep trying.", 8s);
            ShowUnsaved();
        }
        return Outcome::Failed;
    }
    pastLoadingScreen = true;
    frameSinceSave = false;
    lastSaved = platform.LocalTime();
    if (std::exchange(lastSaveFailed, false)) {
        ForEachPlace([this](const SaveWidgets& place) {
            ArrangeNotices(place);
            place.QuitQuestion->Hide();
        });
        Tell(widgets.Success, "Saved again.", 3s);
    }
    DamagedMainWritten.reset();
    platform.Log("Game Saved");
    return Outcome::Saved;
}

void SaveSystem::ShowUnsaved() {
    ForEachPlace([this](const SaveWidgets& place) { ShowUnsaved(place); });
}

void SaveSystem::ShowUnsaved(const SaveWidgets& place) {
    const std::string since = FormatTimeOfDay(lastSaved);
    place.UnsavedSince->SetText("Not saved since " + since);
    place.QuitQuestionText->SetText("The game hasn't been saved since " + since
                                    + ". If you quit now, what you did since then is lost.");
    ArrangeNotices(place);
}

void SaveSystem::ArrangeNotices(const SaveWidgets& place) {
    const bool news = place.RoomSuccess.Box->IsActive() || place.RoomFailure.Box->IsActive();
    place.UnsavedNotice->SetActive(lastSaveFailed && !news);
    if (place.NoticeRoom) place.NoticeRoom->SetActive(lastSaveFailed || news);
}

bool SaveSystem::MayQuit() {
    SaveOnLeaving();
    if (!lastSaveFailed || !IsRunning()) return true;
    AskBeforeQuitting();
    return false;
}

const SaveWidgets& SaveSystem::Shown() const {
    return !aboardStand.expired() && &scene.Shown() == aboardStage ? aboard : widgets;
}

// Asked where the player looks: aboard, in the event's scene.
void SaveSystem::AskBeforeQuitting() {
    ShowUnsaved();
    const SaveWidgets& place = Shown();
    place.QuitQuestionStatus->SetText("");
    place.QuitQuestionStatus->Hide();
    place.QuitQuestion->Show();
}

// The player meant to quit: a save that goes through now quits, as a quit that saved would have.
void SaveSystem::TryAgainAndQuit(const SaveWidgets& place) {
    if (SaveGame(true) == Outcome::Saved) {
        place.QuitQuestion->Hide();
        platform.Quit();
        return;
    }
    place.QuitQuestionStatus->SetText("Still not saved. The disk may be full, or the game's folder read-only.");
    place.QuitQuestionStatus->Show();
}

// There may be no later chance, so the cooldown doesn't hold.
void SaveSystem::SaveOnLeaving() {
    if (IsRunning() && frameSinceSave) SaveGame(true);
}

void SaveSystem::SaveAndHardCloseGame(bool skipSave) {
    if (!skipSave && !MayQuit()) return;
    platform.Log("Game Hard Closed (the Exit Button)");
    platform.Quit();
}

void SaveSystem::UpdateTimeOfSave() {
    mm.OI->AccountPlay();
    if (!mm.OI->CurrentTimeUnknown()) mm.TimeOfSave = mm.OI->CurrentTime;
}

// A value that play keeps pushing against its bound is told once, not every second.
void SaveSystem::KeepWithinBounds() {
    RepairLog kept = bounds.Keep();
    if (kept.Count == 0 || kept.Lines == lastKept) return;
    for (const std::string& line : kept.Lines) platform.Log("Kept within what a save holds: " + line);
    lastKept = std::move(kept.Lines);
}

void SaveSystem::Frame(Seconds elapsed) {
    frameSinceSave = true;
    const Seconds now = scene.Now();
    if (boundsKept.Exceeded(now, BoundsPeriod)) KeepWithinBounds();
    if (cloudBackup.Exceeded(now, CloudBackupPeriod)) mm.CloudBackups->OnCheckBackupStorage();

    // Only play counts: until the game runs, the time of the save waits.
    if (!pastLoadingScreen) {
        timeOfSave.Postpone(elapsed);
    } else if (timeOfSave.Exceeded(now, TimeOfSavePeriod)) {
        UpdateTimeOfSave();
    }
}

void SaveSystem::Paused() {
    notPixel = true;
    SaveOnLeaving();
}

void SaveSystem::Resumed() {
    notPixel = true;
    if (LoadingImport) {
        resumedWhileLoading = true;
        return;
    }

    // A machine falls asleep without a pause. The trusted time still stands where play stopped, and the seconds since
    // the last autosave were played, not missed; what the boot clock shows since play stopped is time away.
    if (pastLoadingScreen && !mm.OI->CurrentTimeUnknown()) mm.TimeOfSave = mm.OI->CurrentTime;
    timeOfSave.Restart(scene.Now(), TimeOfSavePeriod);
    mm.OI->OfflineHitMethod();
}

void SaveSystem::FocusChanged(bool focused) {
    if (!focused) {
        SaveGame(false);
    } else if (!notPixel && !LoadingImport) {
        timeOfSave.Restart(scene.Now(), TimeOfSavePeriod);
        mm.OI->OfflineHitMethod();
    }
}

// Where the main screen or the deck is in view, in the notice's room; over anything else, as a menu, across the top.
// One banner stands at a time, the latest.
void SaveSystem::Tell(const SaveWidgets::Banner& kind, std::string message, Seconds time) {
    const bool good = kind.Box == widgets.Success.Box || kind.Box == widgets.RoomSuccess.Box;
    shownBanner.Stop();
    ForEachPlace([](const SaveWidgets& place) {
        for (const SaveWidgets::Banner* shown :
             {&place.Success, &place.Failure, &place.RoomSuccess, &place.RoomFailure})
            if (shown->Box) shown->Box->Hide();
    });
    const SaveWidgets& place = Shown();
    // A menu counts from the moment it opens, as its opening's own save may be what is told.
    const bool inRoom =
        !place.Success.Box || (mm.MN->isOnMainScreenCalc() && !scene.GetInput().IsUnderModal(*place.RoomSuccess.Box));
    const SaveWidgets::Banner& banner =
        inRoom ? (good ? place.RoomSuccess : place.RoomFailure) : (good ? place.Success : place.Failure);
    shownBanner = Run(ShowBanner(banner, std::move(message), time));
    ForEachPlace([this](const SaveWidgets& each) { ArrangeNotices(each); });
}

// The deck may go while its banner stands, and the banner with it.
Routine SaveSystem::ShowBanner(SaveWidgets::Banner banner, std::string message, Seconds time) {
    const std::weak_ptr<Node> box = banner.Box->weak_from_this();
    banner.Text->SetText(std::move(message));
    banner.Box->Show();
    co_await Wait(time);
    if (const std::shared_ptr<Node> shown = box.lock()) shown->Hide();
    ForEachPlace([this](const SaveWidgets& each) { ArrangeNotices(each); });
}

void SaveSystem::Commit(const GameState& state) {
    mm.State() = state;
    mm.PS->CheckAllPerkBools();
}

}  // namespace orvak
