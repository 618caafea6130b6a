#pragma once
// The log of the current run in a file, for a player to attach to a bug report. The file is
// FOLDER/NAME.log; the previous runs' logs are kept as NAME.1.log (the last run) to
// NAME.<keep-1>.log, and older ones are removed when a run starts.
//
//     engine::LogFile log(dataFolder + "/logs");
//     log.Attach(world.logger);                 // every line still goes where it went before
//     log.Attach(engine::Logger::Process());
//
// Lines are written as they are logged ("[warning] ..."), each flushed, so a crash loses
// nothing that was logged before it. Safe to write to from any thread.
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogFile {
public:
    // Rotates the older logs and opens a new one, creating the folder. When the file cannot be
    // made, IsOpen() is false and error() says why; attaching then passes lines on unchanged.
    explicit LogFile(const std::string& folder, const std::string& name = "tosspan", int keep = 5);
    // Detaches from every logger (their previous sinks come back) and closes the file.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return file != nullptr; }
    const std::string& path() const { return filePath; }
    const std::string& error() const { return openError; }

    // From now on every line `logger` writes also goes into the file; its previous sink (stderr
    // when it had none) still gets the line. The logger must outlive this LogFile.
    void Attach(Logger& logger);
    // Writes one line, as the loggers' lines are written.
    void Write(LogLevel level, std::string_view message);

private:
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string filePath, openError;
    std::vector<std::pair<Logger*, Logger::Sink>> attached;  // with the sink each had before
};

}  // namespace engine
