#include "Log.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include <unistd.h>

namespace orvak::server {
namespace {

using Clock = std::chrono::steady_clock;

class Writer {
public:
    Writer() {
        thread = std::thread([this] { Run(); });
    }
    ~Writer() {
        {
            std::lock_guard lock(mutex);
            ending = true;
        }
        wake.notify_one();
        thread.join();
    }

    void Add(const std::string& line) {
        std::unique_lock lock(mutex);
        Append(lock, line);
    }

    void Fail(const std::string& what) {
        std::unique_lock lock(mutex);
        auto [folding, first] = folds.try_emplace(what, Fold{.logged = Clock::now()});
        if (!first) {
            ++folding->second.more;
            return;
        }
        Append(lock, Timestamp() + " " + what);
    }

private:
    // A failure logged in the last second, and its repeats since.
    struct Fold {
        Clock::time_point logged;
        long more = 0;
    };

    void Append(std::unique_lock<std::mutex>& lock, const std::string& line) {
        // A log that can't keep up (stderr a pipe nobody reads) holds its writers back, as the file itself would,
        // rather than growing without end.
        drained.wait(lock, [&] { return pending.size() < mostPending; });
        bool idle = pending.empty();
        pending.append(line).push_back('\n');
        if (idle || pending.size() >= mostPending / 2) wake.notify_one();
    }

    void Run() {
        std::string writing;
        std::unique_lock lock(mutex);
        for (;;) {
            auto ready = [&] { return ending || !pending.empty(); };
            if (folds.empty())
                wake.wait(lock, ready);
            else
                wake.wait_until(lock, FirstDue(), ready);
            Unfold(ending);
            if (pending.empty()) {
                if (ending) return;
                continue;
            }
            writing.swap(pending);
            lock.unlock();
            drained.notify_all();
            WriteAll(writing);
            writing.clear();
            lock.lock();
            // A busy server's lines gather for a moment, to go in one write, and its loggers wake nobody meanwhile:
            // the first line after a quiet spell still goes at once.
            wake.wait_for(lock, gathering, [&] { return ending || pending.size() >= mostPending / 2; });
        }
    }

    Clock::time_point FirstDue() const {
        Clock::time_point first = Clock::time_point::max();
        for (const auto& [what, fold] : folds) first = std::min(first, fold.logged + foldFor);
        return first;
    }

    // The failures whose second is over: one that came again has its count logged, and that line opens its next
    // second; one that didn't is forgotten. At the end, every count is logged.
    void Unfold(bool all) {
        const Clock::time_point now = Clock::now();
        for (auto fold = folds.begin(); fold != folds.end();) {
            if (!all && now < fold->second.logged + foldFor) {
                ++fold;
            } else if (fold->second.more == 0) {
                fold = folds.erase(fold);
            } else {
                pending += Timestamp() + " " + fold->first + " (" + std::to_string(fold->second.more)
                           + " more like it since the last such line)\n";
                fold->second = {.logged = now};
                ++fold;
            }
        }
    }

    static void WriteAll(std::string_view text) {
        while (!text.empty()) {
            ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;  // nowhere to write them: the lines go
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    static constexpr std::size_t mostPending = 1 << 20;
    static constexpr std::chrono::milliseconds gathering{10};
    static constexpr std::chrono::seconds foldFor{1};
    std::mutex mutex;  // of what follows
    std::condition_variable wake, drained;
    std::string pending;
    std::map<std::string, Fold> folds;  // by the failure's text
    bool ending = false;
    std::thread thread;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

void Log(const std::string& line) {
    TheWriter().Add(line);
}

void LogFailure(const std::string& what) {
    TheWriter().Fail(what);
}

std::string Timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t whole = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace orvak::server
