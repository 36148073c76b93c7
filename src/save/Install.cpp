#include "save/Install.h"

#include "core/Installer.h"
#include "engine/Scene.h"
#include "online/SaveDataPanel.h"
#include "save/ImportExport.h"
#include "save/SaveSlots.h"
#include "save/SaveSystem.h"
#include "ui/HostPlaces.h"

namespace orvak {
namespace {

// Ten and a half minutes, and about six hours.
constexpr int AutosavesPerBackup = 21, AutosavesPerOldBackup = 728;

// Counts one more autosave, and says whether it is the one that a backup is due at.
bool CountsUpTo(int& counter, int period) {
    counter = counter >= period - 1 ? 0 : counter + 1;
    return counter == 0;
}

}  // namespace

// The autosave comes last in the thirty-second work, so that it holds all of it. Both backup counters are saved, so
// the rhythms hold across restarts.
void InstallSaving(Installer& in) {
    MM& mm = in.mm;
    SaveWidgets& widgets = in.Widgets<SaveWidgets>();
    in.Screen(Layer::Messages, [&widgets, &mm] { return SaveOverlays(widgets, mm.MainScene.GetPlatform()); });
    in.Widgets<HostPlaces>().Add(TheMainScreen{}, HostPlaces::Room::Foot,
                                 [&widgets](Node& foot) { foot.Add(NoticeRoom(widgets)); });
    in.Manager(mm.SS, std::cref(widgets));

    in.hooks.Loaded.Add(LoadPhase::ImportDone, [&mm] { mm.SS->LoadingImport = false; });
    in.hooks.EveryThirtySeconds.Add(PeriodicPhase::Save, [&mm] {
        mm.SS->SaveGame(false);
        if (CountsUpTo(mm.BackupCounter, AutosavesPerBackup)) mm.SS->CreateBackupSave();
        if (CountsUpTo(mm.BackupCounter2, AutosavesPerOldBackup)) mm.SS->CreateOldBackupSave();
    });
}

void InstallSaveSlots(Installer& in) {
    SaveSlotWidgets& widgets = in.Widgets<SaveSlotWidgets>();
    SaveDataPanelWidgets& cloud = in.Widgets<SaveDataPanelWidgets>();
    in.Screen(Layer::Menus, [&widgets, &cloud] { return SaveSlotsScreen(widgets, cloud); });
    in.Manager(in.mm.Slots, std::cref(widgets));
}

void InstallImportExport(Installer& in) {
    ImportExportWidgets& widgets = in.Widgets<ImportExportWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return ImportExportScreen(widgets); });
    in.Manager(in.mm.Transfer, std::cref(widgets));
}

}  // namespace orvak
