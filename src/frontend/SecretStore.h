#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "engine/Result.h"

namespace orvak {

// The player's secrets, kept where the desktop keeps its own: its keyring, through the secret service or the wallet of
// the desktop, wherever one runs. Where none does, in a file of the data folder that only the player may read or
// write (mode 0600), which goes once the keyring takes the secret. The answers come from Qt's event loop.
class SecretStore {
public:
    explicit SecretStore(QString folder) : folder(std::move(folder)) {}

    void Store(std::string_view name, std::string value, std::function<void(Result<>)> done) const;
    void Read(std::string_view name, std::function<void(Result<std::optional<std::string>>)> done) const;
    void Forget(std::string_view name, std::function<void(Result<>)> done) const;

    // The file that stands in for the keyring.
    QString FileOf(std::string_view name) const;

private:
    Result<> WriteFile(std::string_view name, const std::string& value) const;
    Result<std::optional<std::string>> ReadFile(std::string_view name) const;
    Result<> RemoveFile(std::string_view name) const;
    Result<> MoveFolderAside(const QString& path) const;

    QString folder;
};

}  // namespace orvak
