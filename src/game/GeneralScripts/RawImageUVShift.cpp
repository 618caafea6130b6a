/*
 * Turns a value into a sheet cell and writes it to the raw image's uvRect; without a raw image the
 * call does nothing.
 */
#include "game/GeneralScripts/RawImageUVShift.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GeneralScripts/UVCycle.h"

void RawImageUVShift::SetValue(float value) {
    if (auto* image = gameObject().GetComponent<engine::RawImage>())
        image->uvRect = UVCycle::Value2UV(value, xDivision, yDivision, valueFlip, xFlip, yFlip);
}
