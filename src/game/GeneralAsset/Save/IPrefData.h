#pragma once
// A composite object that keeps its whole state in one string, so the preference tree can store
// it as a "prefData" node. No game class needs it; callers with composite settings may.
#include <string>

class IPrefData {
public:
    virtual ~IPrefData() = default;
    // The object's state as one string.
    virtual std::string GetString() const = 0;
    // Restores the state from a string GetString() returned.
    virtual void SetString(const std::string& value) = 0;
};
