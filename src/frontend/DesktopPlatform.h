#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <QLockFile>
#include <QTimer>

#include "engine/Platform.h"
#include "frontend/FileStore.h"
#include "frontend/FramePace.h"
#include "frontend/Http.h"
#include "frontend/ScreenSaverInhibitor.h"
#include "frontend/SecretStore.h"

namespace spdlog {
class logger;
}

namespace orvak {

// A desktop has no such service: it says so, and every load fails at once.
class NoAdverts final : public AdvertService {
public:
    void Initialize(std::string_view, bool, Listener& listener) override {
        listener.InitializationFailed("not supported on this platform");
    }
    bool IsInitialized() const override { return false; }
    bool IsSupported() const override { return false; }
    void Load(std::string_view placement, Listener& listener) override {
        listener.PlacementFailedToLoad(placement, "not supported on this platform");
    }
    void Forget(Listener&) override {}
};

// The player's computer. Saves and the log are in the data folder, and settings.ini in the config folder.
class DesktopPlatform final : public Platform {
public:
    struct Folders {
        QString Data, Config;

        // ~/.local/share/orvak and ~/.config/orvak, unless the XDG variables say otherwise.
        static Folders OfUser();
    };
    explicit DesktopPlatform(const Folders& folders);

    // Takes the data folder for this copy of the game alone, as two would overwrite each other's save, and opens the
    // log. The error is in words for the player.
    Result<> Claim();

    // Where the front end keeps the window's place between runs: its own file, beside settings.ini.
    QString WindowFile() const { return folders.Config + "/window.ini"; }

    // Ticks at the frame rate that the game asks for, once it is started.
    QTimer& FrameTimer() { return frameTimer; }
    void DropRequests() { http.reset(); }

    // A setting given on the command line, over settings.ini's for this run.
    void Override(std::string key, std::string value) { overrides.insert_or_assign(std::move(key), std::move(value)); }

    Result<std::string, FileError> ReadFile(std::string_view name) override { return files.Read(name); }
    Result<> WriteFile(std::string_view name, std::string_view content) override { return files.Write(name, content); }
    Result<> RenameFile(std::string_view from, std::string_view to) override { return files.Rename(from, to); }
    bool FileExists(std::string_view name) override { return files.Exists(name); }
    std::optional<std::uintmax_t> FileSize(std::string_view name) override { return files.Size(name); }
    std::optional<DateTime> FileWritten(std::string_view name) override { return files.Written(name); }
    std::string Setting(std::string_view key, std::string_view fallback = {}) override;
    std::string SettingsFile() override;
    void Send(HttpRequest request, std::function<void(Result<HttpReply>)> done) override;
    void StoreSecret(std::string_view name, std::string value, std::function<void(Result<>)> done) override {
        secrets.Store(name, std::move(value), std::move(done));
    }
    void ReadSecret(std::string_view name, std::function<void(Result<std::optional<std::string>>)> done) override {
        secrets.Read(name, std::move(done));
    }
    void ForgetSecret(std::string_view name, std::function<void(Result<>)> done) override {
        secrets.Forget(name, std::move(done));
    }
    void CopyToClipboard(std::string_view text) override;
    std::string Clipboard() override;
    void OpenLink(std::string_view address) override;
    DateTime DeviceTime() override;
    Seconds SinceBoot() override;
    DateTime LocalTime() override;
    DeviceFacts Device() override;
    double Random() override;
    AdvertService& Adverts() override { return adverts; }
    GamesService* Games() override { return nullptr; }
    void SetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake(bool awake) override { Awake().SetWanted(awake); }
    // Holds the screen saver off for the game, through the session bus, from the first time it is asked.
    ScreenSaverInhibitor& Awake();
    void Log(std::string_view line) override;
    void Quit() override;

private:
    const Folders folders;
    FileStore files;
    SecretStore secrets;
    QLockFile lock;
    std::shared_ptr<spdlog::logger> log;
    std::optional<Http> http;
    std::mt19937_64 dice{std::random_device()()};
    QTimer frameTimer;
    FramePace pace;
    NoAdverts adverts;
    std::optional<ScreenSaverInhibitor> awake;
    std::map<std::string, std::string, std::less<>> overrides;
};

}  // namespace orvak
