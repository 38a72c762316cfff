#pragma once
// Writes save snapshots to disk on a worker thread, so that the frame pays only for serialising.
// Each write is atomic with a kept backup (AtomicFile), so a crash at any moment leaves the
// previous whole file. A newer snapshot of a file replaces one still waiting: the newest wins.
//
// Flush waits until every queued snapshot is on disk. It runs by itself when the application is
// paused or quits and before a single-mode scene load; stores flush before they read a file.
#include <filesystem>
#include <string>

namespace engine {

class SaveWriter {
public:
    // Queues the bytes for `file` (the worker starts on first use).
    static void Write(std::filesystem::path file, std::string bytes, bool keepBackup);
    // Blocks until nothing is queued or being written. False when a write since the last Flush
    // failed (each failure is also logged when it happens).
    static bool Flush();
    // Snapshots queued or being written now.
    static int pending();
};

}  // namespace engine
