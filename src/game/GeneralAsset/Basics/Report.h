#pragma once
// A multi-line text report with coloured lines (rich-text colour tags), for the developer tools.
#include <string>

#include <glm/vec4.hpp>

class Report {
public:
    // The report starts as `title`.
    explicit Report(std::string title) : title(title), text(std::move(title)) {}

    std::string title;  // kept, not shown again
    std::string text;   // the report so far

    // A new line.
    void Add(const std::string& message);
    // A new line in `colour` (RGBA, 0..1): "<color=#RRGGBBAA>message</color>".
    void Add(const std::string& message, const glm::vec4& colour);
    // A red line (<color=#FF0000FF>).
    void Error(const std::string& message);
    // A yellow line (<color=#FFEB04FF>).
    void Warning(const std::string& message);

    const std::string& GetText() const { return text; }
};
