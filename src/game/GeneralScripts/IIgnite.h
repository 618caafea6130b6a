#pragma once
// A scene component that takes part in start-up: the set-up ignites every active one, one a
// frame, after everything else is loaded.
class IIgnite {
public:
    virtual ~IIgnite() = default;
    virtual void Ignite() = 0;
};
