#include "frontend/SecretStore.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <qt6keychain/keychain.h>
#include <unistd.h>

#include "frontend/QtTypes.h"

namespace orvak {
namespace {

// The keyring's name for the game's secrets.
const QString Service = QStringLiteral("orvak");

// The keyring is there but the player turned it down: the secret isn't kept anywhere else against their word.
bool NoKeyring(QKeychain::Error error) {
    return error != QKeychain::NoError && error != QKeychain::EntryNotFound && error != QKeychain::AccessDeniedByUser;
}

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

QString SecretStore::FileOf(std::string_view name) const {
    return folder + "/" + ToQt(name) + ".secret";
}

void SecretStore::Store(std::string_view name, std::string value, std::function<void(Result<>)> done) const {
    auto* job = new QKeychain::WritePasswordJob(Service);
    job->setKey(ToQt(name));
    job->setTextData(QString::fromStdString(value));
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [store = *this, job, name = std::string(name), value = std::move(value), done = std::move(done)] {
                         if (job->error() == QKeychain::NoError) return done(store.RemoveFile(name));
                         if (!NoKeyring(job->error())) return done(Error{job->errorString().toStdString()});
                         done(store.WriteFile(name, value));
                     });
    job->start();
}

void SecretStore::Read(std::string_view name, std::function<void(Result<std::optional<std::string>>)> done) const {
    auto* job = new QKeychain::ReadPasswordJob(Service);
    job->setKey(ToQt(name));
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [store = *this, job, name = std::string(name), done = std::move(done)] {
                         if (job->error() == QKeychain::NoError)
                             return done(std::optional(job->textData().toStdString()));
                         if (job->error() == QKeychain::AccessDeniedByUser)
                             return done(Error{job->errorString().toStdString()});
                         // Not in the keyring, or no keyring: kept in the file, if at all.
                         done(store.ReadFile(name));
                     });
    job->start();
}

void SecretStore::Forget(std::string_view name, std::function<void(Result<>)> done) const {
    auto* job = new QKeychain::DeletePasswordJob(Service);
    job->setKey(ToQt(name));
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [store = *this, job, name = std::string(name), done = std::move(done)] {
                         const Result<> removed = store.RemoveFile(name);
                         if (!removed) return done(removed);
                         if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound
                             && !NoKeyring(job->error()))
                             return done(Error{job->errorString().toStdString()});
                         done({});
                     });
    job->start();
}

// The game makes no folder of that name, so one there is someone else's: it is moved aside whole, under the first free
// name of `.damaged`, `.damaged2`, …, never emptied or removed. A file of ours that can't be read is simply replaced.
Result<> SecretStore::MoveFolderAside(const QString& path) const {
    if (!QFileInfo(path).isDir()) return {};
    for (int tried = 1; tried <= 100; ++tried) {
        const QString aside = path + ".damaged" + (tried > 1 ? QString::number(tried) : QString());
        if (QFileInfo::exists(aside)) continue;
        if (QDir().rename(path, aside)) return {};
        break;
    }
    return Error{"a folder stands where the secret's file goes, and can't be moved aside"};
}

// Made unreadable to others before the secret goes in, on the disk, and put in place whole.
Result<> SecretStore::WriteFile(std::string_view name, const std::string& value) const {
    const QString path = FileOf(name), draft = path + ".new";
    if (Result<> cleared = MoveFolderAside(path); !cleared) return cleared;
    QFile file(draft);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.setPermissions(OwnerOnly))
        return Error{"the secret's file can't be written: " + file.errorString().toStdString()};
    const bool written =
        file.write(value.data(), static_cast<qint64>(value.size())) == static_cast<qint64>(value.size()) && file.flush()
        && ::fsync(file.handle()) == 0;
    file.close();
    if (!written || std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(draft);
        return Error{"the secret's file can't be written"};
    }
    return {};
}

Result<std::optional<std::string>> SecretStore::ReadFile(std::string_view name) const {
    QFile file(FileOf(name));
    if (!file.exists()) return std::optional<std::string>();
    if (!file.open(QIODevice::ReadOnly))
        return Error{"the secret's file can't be read: " + file.errorString().toStdString()};
    return std::optional(file.readAll().toStdString());
}

Result<> SecretStore::RemoveFile(std::string_view name) const {
    const QString path = FileOf(name);
    if (Result<> cleared = MoveFolderAside(path); !cleared) return cleared;
    if (QFile::exists(path) && !QFile::remove(path)) return Error{"the secret's file can't be removed"};
    return {};
}

}  // namespace orvak
