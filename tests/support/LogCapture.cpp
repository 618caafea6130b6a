/*
 * Replaces the current logger's sink with one that stores each message with its level, so that
 * tests can search, count and print them. The destructor puts the former sink back.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testing_support {

// The logger is remembered so that the sink is restored on the same one. Messages do not reach the
// former sink meanwhile.
LogCapture::LogCapture() : logger(&engine::Log::Current()) {
    previous = logger->SetSink([this](engine::LogLevel level, std::string_view message) {
        captured.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() { logger->SetSink(std::move(previous)); }

// A case-sensitive search within single messages, not across two of them.
bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(captured.begin(), captured.end(),
                       [&](const Line& l) { return l.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(engine::LogLevel level, std::string_view text) const {
    return std::any_of(captured.begin(), captured.end(), [&](const Line& l) {
        return l.level == level && l.message.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(engine::LogLevel level) const {
    return size_t(std::count_if(captured.begin(), captured.end(), [&](const Line& l) { return l.level == level; }));
}

std::string LogCapture::Dump() const {
    std::string text;
    for (auto& l : captured) text += std::string(engine::ToString(l.level)) + ": " + l.message + "\n";
    return text;
}

}  // namespace testing_support
