#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Result.h"
#include "engine/Time.h"

namespace orvak {

struct FileError {
    bool Missing = false;  // there is no such file, as against one that can't be read
    std::string Message;
};

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;  // sent as it stands, with the headers' Content-Type
    Seconds Timeout = 10s;
};

// What a server answered, whatever its status. A request that got no answer (no connection, a certificate that isn't
// trusted, the time-out) fails instead.
struct HttpReply {
    int Status = 0;
    std::string Body;

    bool IsSuccess() const { return Status / 100 == 2; }
};

struct DeviceFacts {
    bool IsHandheld = false;
    bool AirplaneMode = false;
    std::string Model;
    std::string AppVersion;
    std::chrono::seconds ZoneOffset{};  // of the local time from UTC, ahead of it in the east
    // How the device's language writes a date and a number: the months' full names, January first, and the mark
    // between the whole part of a number and its decimals.
    std::array<std::string, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::string DecimalMark = ".";
};

// A service of rewarded placements. Nothing is ever shown through it: the game only sets it up and asks for its
// placement, and every reward is given by the game's own buttons whatever it answers.
class AdvertService {
public:
    // Its answers, which may come at once or between frames.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void InitializationComplete() = 0;
        virtual void InitializationFailed(std::string_view reason) = 0;
        virtual void PlacementLoaded(std::string_view placement) = 0;
        virtual void PlacementFailedToLoad(std::string_view placement, std::string_view reason) = 0;
    };

    virtual ~AdvertService() = default;
    virtual void Initialize(std::string_view gameId, bool testMode, Listener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
    virtual void Load(std::string_view placement, Listener& listener) = 0;

    // The listener is going away: nothing more is said to it.
    virtual void Forget(Listener& listener) = 0;
};

// A phone's games service, to which a player signs in once for all the games of the device, and which vouches for
// that player to the game's server with a short-lived code. Its answers come between frames.
class GamesService {
public:
    virtual ~GamesService() = default;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerName() const = 0;
    // Asks the player to sign in; fails with the service's status when they don't.
    virtual void SignIn(std::function<void(Result<>)> done) = 0;
    // A code for the game's server to check. With `forceRefresh` the service makes a new one rather than handing back
    // one it gave before, which may have been spent or have expired.
    virtual void RequestServerAuthCode(bool forceRefresh, std::function<void(Result<std::string>)> done) = 0;
};

// The game's only way out. The desktop has a real one; tests have a fake that can fail on demand.
class Platform {
public:
    virtual ~Platform() = default;

    // Files in the game's data folder, by bare name. A write replaces the file whole or not at all, and is on the disk
    // when it returns.
    virtual Result<std::string, FileError> ReadFile(std::string_view name) = 0;
    virtual Result<> WriteFile(std::string_view name, std::string_view content) = 0;
    virtual Result<> RenameFile(std::string_view from, std::string_view to) = 0;
    virtual bool FileExists(std::string_view name) = 0;
    // In bytes, so that a file can be weighed before it is read; none where it is missing or the machine can't say.
    virtual std::optional<std::uintmax_t> FileSize(std::string_view name) = 0;
    // On the device's clock; none where the file is missing or the machine can't say.
    virtual std::optional<DateTime> FileWritten(std::string_view name) = 0;

    // A value of the player's settings file.
    virtual std::string Setting(std::string_view key, std::string_view fallback = {}) = 0;
    // Where that file is, as its owner finds it on the machine, for the player to be told.
    virtual std::string SettingsFile() { return "settings.ini"; }

    // Over HTTPS alone, with the server's certificate checked. `done` gets the answer between frames, never at once and
    // never after the scene has quit.
    virtual void Send(HttpRequest request, std::function<void(Result<HttpReply>)> done) = 0;

    // The player's secrets by name, such as a sign-in that lasts across launches: where the desktop keeps its own,
    // else in a file beside the save that only the player can read. `done` gets the answer between frames or at once.
    // A secret that isn't there reads as none; one that is there but can't be read (a file the player may not open, a
    // folder in its place, a keyring turned down) is a failure, and storing the secret again puts a new one in its
    // place.
    virtual void StoreSecret(std::string_view name, std::string value, std::function<void(Result<>)> done) = 0;
    virtual void ReadSecret(std::string_view name, std::function<void(Result<std::optional<std::string>>)> done) = 0;
    virtual void ForgetSecret(std::string_view name, std::function<void(Result<>)> done) = 0;

    virtual void CopyToClipboard(std::string_view text) = 0;
    virtual std::string Clipboard() = 0;
    virtual void OpenLink(std::string_view address) = 0;

    // The calendar, which its owner may set anywhere at any moment.
    virtual DateTime DeviceTime() = 0;
    // The same moment on the clock its owner reads, in their time zone; UTC where the platform can't tell.
    virtual DateTime LocalTime() { return DeviceTime(); }
    virtual DeviceFacts Device() = 0;
    // Since the machine started, on a clock that nobody can set and that runs on while the machine sleeps: how much
    // time has passed within a run, whatever the calendar does. It starts again when the machine does.
    virtual Seconds SinceBoot() = 0;

    // Uniform, from 0 up to but not including 1.
    virtual double Random() = 0;
    int RandomInt(int min, int pastMax) { return min + static_cast<int>(Random() * (double{0} + pastMax - min)); }
    double RandomBetween(double min, double max) { return min + Random() * (max - min); }

    virtual AdvertService& Adverts() = 0;
    // None where the platform has no such service, as on a desktop.
    virtual GamesService* Games() = 0;

    virtual void SetFrameRate(int framesPerSecond) = 0;
    // The game's wish that the screen stay awake while it plays. A desktop keeps it only while the game's window is in
    // front; where nothing can be kept awake, it is nothing.
    virtual void KeepScreenAwake(bool awake) { (void)awake; }
    virtual void Log(std::string_view line) = 0;

    // Ends the app, through the scene's quit hooks, once the running hook has returned.
    virtual void Quit() = 0;
};

}  // namespace orvak
