#pragma once

namespace orvak {

class Installer;

// Saving: the save itself with its backups and messages, the save slots, and import and export.
void InstallSaving(Installer& in);
void InstallSaveSlots(Installer& in);
void InstallImportExport(Installer& in);

}  // namespace orvak
