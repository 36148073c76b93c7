/*
 * Keeps files in one folder, under bare names that can't lead out of it by a path. A write goes to
 * a draft, which is synced and then renamed over the old file, so a write that fails before the
 * rename leaves the old content in place. ClearUnfinishedWrites removes the drafts that an
 * interrupted run left behind.
 */
#include "frontend/FileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <QRegularExpression>
#include <QSaveFile>
#include <fcntl.h>
#include <unistd.h>

#include "frontend/QtTypes.h"

namespace orvak {
namespace {

using namespace std::string_view_literals;

constexpr const char* NotBare = "not a bare file name";

bool IsBare(std::string_view name) {
    // The sv suffix keeps the literal's length, so that the zero byte at its end is searched for
    // too.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:\0"sv) == std::string_view::npos;
}

// A file that can't even be looked for is not known to be missing.
bool IsMissing(const QString& path) {
    // The link itself is looked at, not its target, so a dangling link isn't missing. A refused
    // lookup gives another type than not_found.
    std::error_code error;
    return std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), error).type()
           == std::filesystem::file_type::not_found;
}

// A rename is only on the disk once its folder is. Some file systems can't be asked, and the file is in place anyway.
void Flush(const QDir& folder) {
    const int handle = open(QFile::encodeName(folder.path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

Result<std::string, FileError> FileStore::Read(std::string_view name) const {
    if (!IsBare(name)) return FileError{.Message = NotBare};
    QFile file(folder.filePath(ToQt(name)));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        // A read that breaks off falls through to the error, so part of a file is never returned
        // as the whole.
        if (file.error() == QFile::NoError) return content.toStdString();
    }
    return FileError{.Missing = IsMissing(file.fileName()), .Message = file.errorString().toStdString()};
}

Result<> FileStore::Write(std::string_view name, std::string_view content) const {
    if (!IsBare(name)) return Error{NotBare};
    // Its result isn't looked at, because without the folder the open below fails and gives the
    // reason.
    folder.mkpath(folder.absolutePath());
    QSaveFile file(folder.filePath(ToQt(name)));
    const auto failure = [&] { return Error{file.errorString().toStdString()}; };
    const auto size = static_cast<qint64>(content.size());
    // The flush hands Qt's buffer to the system, as fsync only reaches what is already there. On
    // an early return QSaveFile drops its draft.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), size) != size || !file.flush()) return failure();
    // This has to come before the commit: after a power cut the new name could otherwise stand on
    // content that never reached the disk.
    if (fsync(file.handle()) != 0) return Error{std::strerror(errno)};
    if (!file.commit()) return failure();
    Flush(folder);
    return {};
}

Result<> FileStore::Rename(std::string_view from, std::string_view to) const {
    if (!IsBare(from) || !IsBare(to)) return Error{NotBare};
    const auto path = [this](std::string_view name) { return QFile::encodeName(folder.filePath(ToQt(name))); };
    // Unlike QFile::rename, this replaces a file that already has the new name.
    if (std::rename(path(from), path(to)) != 0) return Error{std::strerror(errno)};
    Flush(folder);
    return {};
}

void FileStore::ClearUnfinishedWrites() const {
    // QSaveFile adds a dot and six characters to the name: "save.text.aBcXyZ" matches, "save.text"
    // doesn't. Other files of that form go too, as would the draft of a write still under way.
    static const QRegularExpression Draft(R"(^.+\.text\.[A-Za-z0-9]{6}$)");
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (Draft.match(name).hasMatch()) QFile::remove(folder.filePath(name));
}

bool FileStore::Exists(std::string_view name) const {
    return IsBare(name) && !IsMissing(folder.filePath(ToQt(name)));
}

// A folder, or whatever else isn't a file, has no size that a read would take.
std::optional<std::uintmax_t> FileStore::Size(std::string_view name) const {
    if (!IsBare(name)) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size =
        std::filesystem::file_size(QFile::encodeName(folder.filePath(ToQt(name))).toStdString(), error);
    if (error) return std::nullopt;
    return size;
}

std::optional<DateTime> FileStore::Written(std::string_view name) const {
    if (!IsBare(name)) return std::nullopt;
    std::error_code error;
    const auto written =
        std::filesystem::last_write_time(QFile::encodeName(folder.filePath(ToQt(name))).toStdString(), error);
    if (error) return std::nullopt;
    // The file clock may count from another epoch, so the time is converted first. Flooring drops
    // what is below a millisecond: 1.9996 s becomes 1.999 s.
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::file_clock::to_sys(written));
}

}  // namespace orvak
