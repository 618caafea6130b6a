/*
 * Writes the job's node list through BinaryGenerator; failed writes and standard exceptions both
 * end as text in errorMessage, which onFinished doesn't receive.
 */
#include "game/GeneralAsset/Save/BinaryJob.h"

#include <exception>

#include "game/GeneralAsset/Save/BinaryGenerator.h"

void BinaryJob::ThreadFunction() {
    try {
        SaveStatus written = BinaryGenerator(obj).GenerateBinary(path);
        if (!written) errorMessage = written.error;
    } catch (const std::exception& error) {
        errorMessage = error.what();
    }
}

void BinaryJob::OnFinished() {
    if (onFinished) onFinished(serial);
}
