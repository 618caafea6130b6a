#pragma once
// The screen's shape as Orientation reports it (Orientation::Type).
enum class OrientationType : int { None = 0, Landscape = 1, Portrait = 2 };
