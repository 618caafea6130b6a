/*
 * Encodes the node and catches standard exceptions, so OnFinished() can still report a failure as
 * an empty serial.
 */
#include "game/GeneralAsset/Save/SaveJob.h"

#include <exception>

void SaveJob::ThreadFunction() {
    try {
        serial = Prefs::Serialize(std::vector<Prefs::Node>{node});
    } catch (const std::exception& error) {
        errorMessage = error.what();
    }
}

void SaveJob::OnFinished() {
    if (onFinished) onFinished(serial);
}
