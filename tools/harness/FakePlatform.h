#pragma once

#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Platform.h"

namespace orvak {

// A service that answers only when a test tells it to; by default it says it is unsupported, as a desktop does, and
// fails each load at once.
class FakeAdverts : public AdvertService {
public:
    bool Supported = false;
    bool Initialized = false;
    Listener* Waiting = nullptr;                           // for the answer to its initialisation
    std::vector<std::pair<std::string, Listener*>> Loads;  // pending, when supported
    std::vector<std::string> Asked;                        // every placement asked for

    void Initialize(std::string_view, bool, Listener& listener) override {
        if (!Supported) return listener.InitializationFailed("not supported");
        Waiting = &listener;
    }
    bool IsInitialized() const override { return Initialized; }
    bool IsSupported() const override { return Supported; }
    void Load(std::string_view placement, Listener& listener) override {
        Asked.emplace_back(placement);
        if (!Supported) return listener.PlacementFailedToLoad(placement, "not supported");
        Loads.emplace_back(placement, &listener);
    }
    void Forget(Listener& listener) override {
        if (Waiting == &listener) Waiting = nullptr;
        std::erase_if(Loads, [&](const auto& load) { return load.second == &listener; });
    }

    // The answers.
    void CompleteInitialization() {
        Initialized = true;
        if (Listener* listener = std::exchange(Waiting, nullptr)) listener->InitializationComplete();
    }
    void AnswerLoads(bool loaded) {
        for (auto& [placement, listener] : std::exchange(Loads, {})) {
            if (loaded)
                listener->PlacementLoaded(placement);
            else
                listener->PlacementFailedToLoad(placement, "no fill");
        }
    }
};

// A games service that is there only when a test asks for it, and answers only when the test tells it to.
class FakeGamesService : public GamesService {
public:
    bool SignedIn = false;
    std::string Name = "Tester";
    std::vector<std::function<void(Result<>)>> SignIns;                                   // waiting for the player
    std::vector<std::pair<bool, std::function<void(Result<std::string>)>>> CodeRequests;  // with their forceRefresh

    bool IsSignedIn() const override { return SignedIn; }
    std::string PlayerName() const override { return SignedIn ? Name : ""; }
    void SignIn(std::function<void(Result<>)> done) override { SignIns.push_back(std::move(done)); }
    void RequestServerAuthCode(bool forceRefresh, std::function<void(Result<std::string>)> done) override {
        CodeRequests.emplace_back(forceRefresh, std::move(done));
    }

    // The answers.
    void AnswerSignIns(bool signedIn) {
        SignedIn |= signedIn;
        for (auto& done : std::exchange(SignIns, {})) done(signedIn ? Result<>() : Result<>(Error{"CANCELED"}));
    }
    void AnswerCodes(const std::string& code) {
        for (auto& request : std::exchange(CodeRequests, {})) request.second(code);
    }
};

// Carries requests to a real server instead, for the tests and the bot that play against one (ServerLink.h).
class Link {
public:
    virtual ~Link() = default;
    virtual void Send(HttpRequest request, std::function<void(Result<HttpReply>)> done) = 0;
    // Hands over the answers that have come, on the calling thread.
    virtual void Deliver() = 0;
    // Whether a request is out or its answer not yet handed over.
    virtual bool Busy() const = 0;
    // Blocks until every request that is out has its answer, or the time is up.
    virtual void Settle(Seconds most) = 0;
};

// A machine in memory: everything on it can be looked at and set, and its files fail on demand.
class FakePlatform : public Platform {
public:
    struct PendingRequest {
        HttpRequest Request;
        std::function<void(Result<HttpReply>)> Reply;

        void Answer(int status, std::string body) const { Reply(HttpReply{status, std::move(body)}); }
        void Fail(std::string why) const { Reply(Error{std::move(why)}); }
    };

    std::map<std::string, std::string, std::less<>> Files, Settings;
    std::string SettingsPath = "/home/mira/.config/orvak/settings.ini";
    std::map<std::string, DateTime, std::less<>> WrittenAt;  // by Clock, of the files written through WriteFile
    std::function<bool(std::string_view name)> FailsToRead, FailsToWrite, FailsToRename;
    std::deque<PendingRequest> Requests;  // waiting for a test to answer them, unless Online takes them
    std::shared_ptr<Link> Online;
    std::vector<std::string> SentUrls;  // every request's address, in the order they went
    std::string ClipboardText;
    // The machine's keyring, which a test may look into, and whose every operation fails while it is locked.
    std::map<std::string, std::string, std::less<>> Secrets;
    bool SecretsLocked = false;
    // Secrets that are there but can't be read, as a file the player may not open or a folder in the file's place:
    // reading one fails, and storing or forgetting it replaces or removes it as the desktop's does.
    std::set<std::string, std::less<>> UnreadableSecrets;
    std::vector<std::string> OpenedLinks;
    // The latest lines, oldest first. The real machine writes its log to a file that rotates; this one keeps its log in
    // memory, and forgets the older half of it whenever it holds more than a mebibyte, so a long run stays flat. A line
    // held in memory costs more than its text, some 60 bytes for a short one, so the lines are counted as well.
    std::vector<std::string> LogLines;
    bool ScreenKeptAwake = false;  // the game's last wish
    static constexpr std::size_t LogKept = 1 << 20, LogForgotten = LogKept / 2;
    static constexpr std::size_t LinesKept = 1 << 14, LinesForgotten = LinesKept / 2;
    DateTime Clock = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + 12h;
    // The clock that nobody can set: frames move it with the calendar, and a test that moves the calendar alone sets
    // the machine's clock. A reboot starts it again.
    Seconds Boot = 1h;
    DeviceFacts Facts{.Model = "Test bench", .AppVersion = "1.2.3"};
    std::mt19937_64 Dice;
    std::deque<double> NextRandoms;  // drawn before the dice are
    FakeAdverts Advertising;
    FakeGamesService Gaming;
    bool HasGames = false;  // as a phone has
    int FrameRate = 60;
    bool WantsToQuit = false;

    Result<std::string, FileError> ReadFile(std::string_view name) override {
        const auto file = Files.find(name);
        if (file == Files.end()) return FileError{.Missing = true, .Message = "no such file"};
        if (FailsToRead && FailsToRead(name)) return FileError{.Message = "input/output error"};
        return file->second;
    }
    Result<> WriteFile(std::string_view name, std::string_view content) override {
        if (FailsToWrite && FailsToWrite(name)) return Error{"no space left on device"};
        Files[std::string(name)] = content;
        WrittenAt[std::string(name)] = Clock;
        return {};
    }
    Result<> RenameFile(std::string_view from, std::string_view to) override {
        if (!Files.contains(from) || (FailsToRename && FailsToRename(from))) return Error{"input/output error"};
        Files[std::string(to)] = Files.extract(Files.find(from)).mapped();
        WrittenAt.erase(std::string(to));
        if (const auto written = WrittenAt.find(from); written != WrittenAt.end())
            WrittenAt[std::string(to)] = WrittenAt.extract(written).mapped();
        return {};
    }
    bool FileExists(std::string_view name) override { return Files.contains(name); }
    std::optional<std::uintmax_t> FileSize(std::string_view name) override {
        const auto file = Files.find(name);
        if (file == Files.end()) return std::nullopt;
        return file->second.size();
    }
    std::optional<DateTime> FileWritten(std::string_view name) override {
        const auto written = WrittenAt.find(name);
        if (!Files.contains(name) || written == WrittenAt.end()) return std::nullopt;
        return written->second;
    }

    std::string Setting(std::string_view key, std::string_view fallback) override {
        const auto setting = Settings.find(key);
        return setting == Settings.end() ? std::string(fallback) : setting->second;
    }
    std::string SettingsFile() override { return SettingsPath; }
    void Send(HttpRequest request, std::function<void(Result<HttpReply>)> done) override {
        SentUrls.push_back(request.Url);
        if (Online) return Online->Send(std::move(request), std::move(done));
        Requests.push_back({std::move(request), std::move(done)});
    }

    void StoreSecret(std::string_view name, std::string value, std::function<void(Result<>)> done) override {
        if (SecretsLocked) return done(Error{"the keyring is locked"});
        if (const auto unreadable = UnreadableSecrets.find(name); unreadable != UnreadableSecrets.end())
            UnreadableSecrets.erase(unreadable);
        Secrets.insert_or_assign(std::string(name), std::move(value));
        done({});
    }
    void ReadSecret(std::string_view name, std::function<void(Result<std::optional<std::string>>)> done) override {
        if (SecretsLocked) return done(Error{"the keyring is locked"});
        if (UnreadableSecrets.contains(name)) return done(Error{"permission denied"});
        const auto secret = Secrets.find(name);
        done(secret == Secrets.end() ? std::nullopt : std::optional(secret->second));
    }
    void ForgetSecret(std::string_view name, std::function<void(Result<>)> done) override {
        if (SecretsLocked) return done(Error{"the keyring is locked"});
        if (const auto secret = Secrets.find(name); secret != Secrets.end()) Secrets.erase(secret);
        if (const auto unreadable = UnreadableSecrets.find(name); unreadable != UnreadableSecrets.end())
            UnreadableSecrets.erase(unreadable);
        done({});
    }

    void CopyToClipboard(std::string_view text) override { ClipboardText = text; }
    std::string Clipboard() override { return ClipboardText; }
    void OpenLink(std::string_view address) override { OpenedLinks.emplace_back(address); }

    DateTime DeviceTime() override { return Clock; }
    DeviceFacts Device() override { return Facts; }
    Seconds SinceBoot() override { return Boot; }

    double Random() override {
        if (NextRandoms.empty()) return static_cast<double>(Dice() >> 11) * 0x1p-53;
        const double next = NextRandoms.front();
        NextRandoms.pop_front();
        return next;
    }

    AdvertService& Adverts() override { return Advertising; }
    GamesService* Games() override { return HasGames ? &Gaming : nullptr; }

    void SetFrameRate(int framesPerSecond) override { FrameRate = framesPerSecond; }
    void KeepScreenAwake(bool awake) override { ScreenKeptAwake = awake; }
    void Log(std::string_view line) override {
        LogLines.emplace_back(line);
        logged += line.size();
        if (logged <= LogKept && LogLines.size() <= LinesKept) return;
        // A test may have cleared the lines since: they are counted afresh.
        logged = 0;
        for (const std::string& kept : LogLines) logged += kept.size();
        const bool tooLong = logged > LogKept, tooMany = LogLines.size() > LinesKept;
        std::size_t forgotten = 0, lines = 0;
        while (lines < LogLines.size()
               && ((tooLong && forgotten < LogForgotten) || (tooMany && lines < LinesForgotten)))
            forgotten += LogLines[lines++].size();
        LogLines.erase(LogLines.begin(), LogLines.begin() + static_cast<std::ptrdiff_t>(lines));
        logged -= forgotten;
    }
    void Quit() override { WantsToQuit = true; }

private:
    std::size_t logged = 0;  // the bytes of LogLines, or more once they were cleared from outside
};

}  // namespace orvak
