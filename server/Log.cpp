#include "Log.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

#include <unistd.h>

namespace orvak::server {
namespace {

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
        // A log that can't keep up (stderr a pipe nobody reads) holds its writers back, as the file itself would,
        // rather than growing without end.
        drained.wait(lock, [&] { return pending.size() < mostPending; });
        bool idle = pending.empty();
        pending.append(line).push_back('\n');
        if (idle || pending.size() >= mostPending / 2) wake.notify_one();
    }

private:
    void Run() {
        std::string writing;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return ending || !pending.empty(); });
            if (pending.empty()) return;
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
    std::mutex mutex;  // of what follows
    std::condition_variable wake, drained;
    std::string pending;
    bool ending = false;
    std::thread thread;
};

}  // namespace

void Log(const std::string& line) {
    static Writer writer;
    writer.Add(line);
}

}  // namespace orvak::server
