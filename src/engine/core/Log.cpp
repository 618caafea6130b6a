/*
 * Routes messages to the current World's logger, or to the process-wide one when there is no
 * World. Each logger holds one mutex across both writing and replacing the sink, so a sink runs
 * for one message at a time and must not log to the same logger itself.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/World.h"

namespace engine {

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

Logger::Sink Logger::SetSink(Sink newSink) {
    std::lock_guard lock(mutex);
    std::swap(sink, newSink);
    return newSink;
}

void Logger::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex);
    if (sink) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a zero byte, so the lengths are passed as precisions.
    std::fprintf(stderr, "[%.*s] %.*s\n", int(ToString(level).size()), ToString(level).data(),
                 int(message.size()), message.data());
}

Logger& Logger::Process() {
    static Logger logger;
    return logger;
}

namespace Log {
Logger& Current() {
    World* world = World::CurrentOrNull();
    return world ? world->logger : Logger::Process();
}
void Info(std::string_view message) { Current().Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Current().Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Current().Write(LogLevel::Error, message); }
}  // namespace Log

}  // namespace engine
