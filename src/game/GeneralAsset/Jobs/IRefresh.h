#pragma once
// A listener of the Refresher's slow round-robin.
class IRefresh {
public:
    virtual ~IRefresh() = default;
    virtual void Refresh() = 0;
};
