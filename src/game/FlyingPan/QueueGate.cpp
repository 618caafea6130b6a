/*
 * Passes on the job queue's idle state; with no queue the pan is free.
 */
#include "game/FlyingPan/QueueGate.h"

#include "game/GeneralAsset/Jobs/ModalThread.h"

bool QueueGate::IsClear() {
    ModalThread* queue = ModalThread::instance();
    return !queue || queue->IsClear();
}
