#pragma once
// A worker-thread job that encodes one node as Base64 text of the binary object encoding (the
// node is written as a one-node list, the graph our decoders read back). The node is the job's
// own copy, so the tree may change while the job runs.
#include <functional>
#include <optional>
#include <string>

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Basics/ThreadedJob.h"

class SaveJob : public ThreadedJob {
public:
    SaveJob() = default;
    explicit SaveJob(Prefs::Node node) : node(std::move(node)) {}
    ~SaveJob() override { Join(); }

    // The node to encode.
    Prefs::Node node;
    // The result: Base64 text, padded as Prefs::Serialize pads it. Nothing when encoding failed.
    std::optional<std::string> serial;
    // Called by OnFinished with `serial`, when set.
    std::function<void(const std::optional<std::string>&)> onFinished;
    // The failure's text, when encoding failed.
    std::string errorMessage;

protected:
    void ThreadFunction() override;
    void OnFinished() override;
};
