#pragma once

#include <QDir>

#include "engine/Platform.h"

namespace orvak {

// The files of one folder, by bare name. A write is whole and on the disk when it returns, and however the process or
// the machine dies, leaves either the old file or the new.
class FileStore {
public:
    explicit FileStore(const QString& folder) : folder(folder) {}

    Result<std::string, FileError> Read(std::string_view name) const;
    Result<> Write(std::string_view name, std::string_view content) const;
    Result<> Rename(std::string_view from, std::string_view to) const;
    bool Exists(std::string_view name) const;
    std::optional<std::uintmax_t> Size(std::string_view name) const;
    std::optional<DateTime> Written(std::string_view name) const;

    // A process killed in the middle of a write leaves the new file's draft behind under the name with six more
    // characters, "ORVAKDATA.text.a1B2c3", which nothing would ever look at again. Removes the drafts of the store's
    // text files; the old files themselves are whole.
    void ClearUnfinishedWrites() const;

private:
    QDir folder;
};

}  // namespace orvak
