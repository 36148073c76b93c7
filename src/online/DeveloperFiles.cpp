// A developer's way in and out of a plain save text, through bare file names of the game's data folder. No control of
// the game calls it, so the game is linked without it; the tests link it (`orvak_developer_files`).

#include "engine/Platform.h"
#include "online/Bans.h"
#include "online/CloudRecords.h"
#include "save/SaveSystem.h"

namespace orvak {

void Bans::ClickLoadByDeSerialization() {
    const Result<std::string, FileError> file = platform.ReadFile(isBackup ? BackupInjectorFile : InjectorFile);
    if (!file) return platform.Log("The injector file can't be read");
    std::string text = file->substr(0, file->find('\n'));
    if (isBackup) {
        const Result<BackupData> backup = ReadBackupData(text);
        text = backup ? backup->data : "";
    }
    if (!text.empty()) (void)mm.SS->LoadByCloud(text);  // which logs a text that isn't a save
}

void Bans::SaveJsonFile() {
    CreateNewFile(mm.SS->CreateSimpleSaveString(), OutputFile);
}

void Bans::CreateNewFile(std::string_view content, std::string_view fileName) {
    if (!platform.WriteFile(fileName, std::string(content) + "\n"))
        platform.Log("Could not write " + std::string(fileName));
}

}  // namespace orvak
