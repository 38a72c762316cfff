#include "engine/io/SaveWriter.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AtomicFile.h"

namespace engine {

namespace {

struct Job {
    std::filesystem::path file;
    std::string bytes;
    bool keepBackup = false;
};

class Worker {
public:
    Worker() : owner_(::getpid()), thread_([this] { Run(); }) {}
    // In a forked child the worker thread does not exist (and its lock may be held): write there
    // at once.
    bool forked() const { return ::getpid() != owner_; }
    ~Worker() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();  // what was queued is written first
    }

    void Put(Job job) {
        {
            std::lock_guard lock(m_);
            bool replaced = false;
            for (Job& q : queue_)
                if (q.file == job.file) {
                    q = std::move(job);  // the newest snapshot wins
                    replaced = true;
                    break;
                }
            if (!replaced) queue_.push_back(std::move(job));
        }
        wake_.notify_all();
    }

    bool Flush() {
        std::unique_lock lock(m_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
        bool ok = !failed_;
        failed_ = false;
        return ok;
    }

    int pending() {
        std::lock_guard lock(m_);
        return static_cast<int>(queue_.size()) + (busy_ ? 1 : 0);
    }

private:
    void Run() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, nothing left
            Job job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            bool ok = AtomicFile::Write(job.file, job.bytes, job.keepBackup);  // logs its own failure
            lock.lock();
            busy_ = false;
            if (!ok) failed_ = true;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool failed_ = false;
    bool stop_ = false;
    pid_t owner_;
    std::thread thread_;  // last: starts once the rest is ready
};

std::atomic<bool> g_started{false};

Worker& W() {
    static Worker worker;  // joined at exit, after its queue is written
    g_started.store(true, std::memory_order_release);
    return worker;
}

// The moments after which the files must be on disk.
void HookLifecycle() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Application::onPause().Add([](bool paused) {
        if (paused) SaveWriter::Flush();
    });
    Application::onQuit().Add([] { SaveWriter::Flush(); });
    SceneManager::beforeSingleLoad().Add([] { SaveWriter::Flush(); });
}

bool g_forkedFailure = false;

}  // namespace

void SaveWriter::Write(std::filesystem::path file, std::string bytes, bool keepBackup) {
    HookLifecycle();
    if (W().forked()) {
        if (!AtomicFile::Write(file, bytes, keepBackup)) g_forkedFailure = true;
        return;
    }
    W().Put({std::move(file), std::move(bytes), keepBackup});
}

// Nothing was ever queued: no worker to wait for (and none is started for it).
bool SaveWriter::Flush() {
    if (!g_started.load(std::memory_order_acquire)) return true;
    if (W().forked()) return !std::exchange(g_forkedFailure, false);
    return W().Flush();
}

int SaveWriter::pending() {
    if (!g_started.load(std::memory_order_acquire)) return 0;
    return W().forked() ? 0 : W().pending();
}

}  // namespace engine
