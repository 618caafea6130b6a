#pragma once
// The engine's logger: three levels, one replaceable sink. Messages go to stderr unless a
// sink is installed (tests install a capturing one, see tests/support/LogCapture.h).
// Log::Info/Warning/Error write to the current World's logger, or to the process logger
// when no World is current. Safe to call from worker threads.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Replaces the sink; an empty sink restores stderr. Returns the previous sink.
    Sink SetSink(Sink sink);
    void Write(LogLevel level, std::string_view message);

    // The logger used while no World is current.
    static Logger& Process();

private:
    std::mutex mutex;
    Sink sink;
};

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// The logger the three calls above reach right now.
Logger& Current();
}  // namespace Log

}  // namespace engine
