#pragma once
// Captures what is logged to the current logger (a World's, or the process logger) while it
// lives, and restores the previous sink afterwards.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return captured; }
    // True when some line of that level (any level if omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(engine::LogLevel level, std::string_view text) const;
    size_t Count(engine::LogLevel level) const;
    size_t ErrorCount() const { return Count(engine::LogLevel::Error); }
    void Clear() { captured.clear(); }
    std::string Dump() const;

private:
    engine::Logger* logger;
    engine::Logger::Sink previous;
    std::vector<Line> captured;
};

}  // namespace testing_support
