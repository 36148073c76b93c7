#include "frontend/DesktopPlatform.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <QClipboard>
#include <QDBusConnection>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <unistd.h>

#include "frontend/QtTypes.h"

namespace orvak {
namespace {

constexpr int UsualFrameRate = 60, HighestFrameRate = 240;
constexpr std::size_t LogSize = 1 << 20, OldLogs = 2;
const QString SettingsName = "settings.ini";

// Qt takes a lock whose owner has died for stale, but one with no owner written in it, as a power cut can leave, only
// by its age. A living owner holds its lock however old that is.
constexpr auto OwnerlessLockAge = 2s;

// Whether a write into the folder, or the nearest one above it that is there, finds the disk full: the lock's own error
// doesn't say why it couldn't be written.
bool DiskIsFull(QString folder) {
    while (!QDir(folder).exists() && QFileInfo(folder).path() != folder) folder = QFileInfo(folder).path();
    QByteArray probe = QFile::encodeName(folder + "/.orvak-room-XXXXXX");
    const int handle = mkstemp(probe.data());
    if (handle < 0) return errno == ENOSPC || errno == EDQUOT;
    const std::string block(4096, '\0');
    const bool full =
        (write(handle, block.data(), block.size()) < 0 || fsync(handle) != 0) && (errno == ENOSPC || errno == EDQUOT);
    close(handle);
    unlink(probe.constData());
    return full;
}

}  // namespace

DesktopPlatform::Folders DesktopPlatform::Folders::OfUser() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orvak",
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orvak"};
}

DesktopPlatform::DesktopPlatform(const Folders& folders)
    : folders(folders), files(folders.Data), secrets(folders.Data), lock(folders.Data + "/orvak.lock") {
    lock.setStaleLockTime(OwnerlessLockAge);
    frameTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frameTimer, &QTimer::timeout, &frameTimer,
                     [this] { frameTimer.setInterval(pace.Next(FramePace::Clock::now())); });
    SetFrameRate(UsualFrameRate);
}

Result<> DesktopPlatform::Claim() {
    const bool hasFolder = QDir().mkpath(folders.Data);
    if (!hasFolder || !lock.tryLock()) {
        if (hasFolder && lock.error() == QLockFile::LockFailedError) return Error{"Orvak is already running."};
        if (DiskIsFull(folders.Data)) {
            return Error{"The disk is full, so Orvak can't write to its data folder, " + folders.Data.toStdString()
                         + ". Make some room, then start it again."};
        }
        return Error{"Orvak can't write to its data folder, " + folders.Data.toStdString()};
    }
    // With the lock held no other copy of the game is writing.
    files.ClearUnfinishedWrites();
    try {
        const std::string file = QFile::encodeName(folders.Data + "/orvak.log").toStdString();
        log = std::make_shared<spdlog::logger>(
            "orvak", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, LogSize, OldLogs));
        log->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
        log->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        qWarning("There will be no log: %s", error.what());
    }
    return {};
}

std::string DesktopPlatform::Setting(std::string_view key, std::string_view fallback) {
    if (const auto given = overrides.find(key); given != overrides.end()) return given->second;
    const QSettings settings(folders.Config + "/" + SettingsName, QSettings::IniFormat);

    // Qt reads a value with commas in it as a list.
    return settings.value(ToQt(key), ToQt(fallback)).toStringList().join(',').toStdString();
}

std::string DesktopPlatform::SettingsFile() {
    return QDir::toNativeSeparators(QDir(folders.Config).absoluteFilePath(SettingsName)).toStdString();
}

void DesktopPlatform::Send(HttpRequest request, std::function<void(Result<HttpReply>)> done) {
    // A server of the player's own has a certificate that no authority signed: settings.ini names it.
    if (!http) {
        http.emplace(ToQt(Setting("server/ca-file")));
        if (!http->TrustProblem().empty()) Log("Settings: " + http->TrustProblem());
    }
    http->Send(request, std::move(done));
}

void DesktopPlatform::CopyToClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string DesktopPlatform::Clipboard() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopPlatform::OpenLink(std::string_view address) {
    const QUrl url(ToQt(address));
    const bool isLink = url.scheme() == "https" || url.scheme() == "http" || url.scheme() == "mailto";
    if (!isLink || !QDesktopServices::openUrl(url)) Log("Can't open the link " + std::string(address));
}

DateTime DesktopPlatform::DeviceTime() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// Unlike the steady clock, this one runs on while the machine sleeps.
Seconds DesktopPlatform::SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

DateTime DesktopPlatform::LocalTime() {
    const DateTime now = DeviceTime();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return now;
    return now + std::chrono::seconds(local.tm_gmtoff);
}

// Only a session bus that is there: asked for one that isn't, the bus library may start one of its own for the game.
ScreenSaverInhibitor& DesktopPlatform::Awake() {
    if (!awake) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const bool hasBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
                            || (!runtime.isEmpty() && QFileInfo::exists(runtime + "/bus"));
        awake.emplace(hasBus ? QDBusConnection::sessionBus() : QDBusConnection(QStringLiteral("no session bus")),
                      [this](std::string_view line) { Log(line); });
    }
    return *awake;
}

DeviceFacts DesktopPlatform::Device() {
    DeviceFacts facts{.Model = QSysInfo::prettyProductName().toStdString(),
                      .AppVersion = ORVAK_VERSION,
                      .ZoneOffset = std::chrono::seconds(QDateTime::currentDateTime().offsetFromUtc())};
    const QLocale locale;  // the system's, unless the app has chosen another
    for (int month = 1; month <= 12; ++month)
        facts.MonthNames[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdString();
    facts.DecimalMark = locale.decimalPoint().toStdString();
    return facts;
}

double DesktopPlatform::Random() {
    return std::uniform_real_distribution<double>()(dice);
}

void DesktopPlatform::SetFrameRate(int framesPerSecond) {
    pace.SetRate(framesPerSecond > 0 ? std::min(framesPerSecond, HighestFrameRate) : UsualFrameRate);
    frameTimer.setInterval(pace.Period());
}

void DesktopPlatform::Log(std::string_view line) {
    if (log) log->info("{}", line);
}

void DesktopPlatform::Quit() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(); });
}

}  // namespace orvak
