/*
 * Moves the earlier runs' logs up one number, opens a fresh file, then copies the lines of
 * attached loggers into it. Attaching swaps a logger's sink for one that writes here first and
 * then passes the line to the sink it replaced. The mutex covers the file handle and the writes to
 * it, not the passing on. The destructor undoes the swaps before it closes the file.
 */
#include "engine/platform/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

LogFile::LogFile(const std::string& folder, const std::string& name, int keep) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    auto numbered = [&](int n) {
        return fs::path(folder) / (n == 0 ? name + ".log" : name + "." + std::to_string(n) + ".log");
    };
    // The oldest goes, the others move up one: NAME.log becomes NAME.1.log.
    if (keep < 1) keep = 1;
    fs::remove(numbered(keep - 1), ec);
    // Runs from the highest number down so that each rename finds its target name free: with keep
    // at 5, 3 becomes 4, then 2 becomes 3, and so on. With keep at 1 nothing is renamed.
    for (int n = keep - 2; n >= 0; --n)
        if (fs::exists(numbered(n), ec)) fs::rename(numbered(n), numbered(n + 1), ec);
    filePath = numbered(0).string();
    file = std::fopen(filePath.c_str(), "w");
    if (!file) {
        openError = "cannot write " + filePath + ": " + std::strerror(errno);
        return;
    }
    const std::time_t now = std::time(nullptr);
    char stamp[64] = "";
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S %z", std::localtime(&now));
    std::fprintf(file, "--- %s started %s ---\n", name.c_str(), stamp);
    std::fflush(file);
}

LogFile::~LogFile() {
    // The installed sinks hold `this`, so the loggers get their old ones back while the file is
    // still open.
    for (auto& [logger, previous] : attached) logger->SetSink(std::move(previous));
    attached.clear();
    std::lock_guard lock(mutex);
    if (file) std::fclose(file);
    file = nullptr;
}

void LogFile::Attach(Logger& logger) {
    // The previous sink is read back from the swap; the new one calls it (or writes stderr).
    auto previous = std::make_shared<Logger::Sink>();
    *previous = logger.SetSink([this, previous](LogLevel level, std::string_view message) {
        Write(level, message);
        if (*previous) {
            (*previous)(level, message);
        } else {
            std::fprintf(stderr, "[%.*s] %.*s\n", int(ToString(level).size()), ToString(level).data(),
                         int(message.size()), message.data());
        }
    });
    attached.emplace_back(&logger, *previous);
}

void LogFile::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex);
    if (!file) return;
    std::fprintf(file, "[%.*s] %.*s\n", int(ToString(level).size()), ToString(level).data(), int(message.size()),
                 message.data());
    std::fflush(file);
}

}  // namespace engine
