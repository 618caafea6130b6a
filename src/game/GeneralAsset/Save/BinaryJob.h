#pragma once
// A worker-thread job that writes a node list to a file in the binary object encoding (a
// "data.bin" written off the main thread). The list is the job's own copy.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Basics/ThreadedJob.h"

class BinaryJob : public ThreadedJob {
public:
    BinaryJob() = default;
    BinaryJob(std::vector<Prefs::Node> obj, std::string path) : obj(std::move(obj)), path(std::move(path)) {}
    ~BinaryJob() override { Join(); }

    // The graph to write.
    std::vector<Prefs::Node> obj;
    // Target file, created if needed and written from its start.
    std::string path;
    // Never set by this job: the callback receives nothing.
    std::optional<std::string> serial;
    std::function<void(const std::optional<std::string>&)> onFinished;
    // The failure's text, when writing failed.
    std::string errorMessage;

protected:
    void ThreadFunction() override;
    void OnFinished() override;
};
