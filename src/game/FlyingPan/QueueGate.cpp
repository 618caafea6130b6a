#include "game/FlyingPan/QueueGate.h"

#if __has_include("game/GeneralAsset/ModalThread.h")
#include "game/GeneralAsset/ModalThread.h"
#define TOSSPAN_HAS_MODAL_THREAD 1
#endif

bool QueueGate::IsClear() {
#ifdef TOSSPAN_HAS_MODAL_THREAD
    ModalThread* queue = ModalThread::instance();
    return !queue || queue->IsClear();
#else
    return true;
#endif
}
