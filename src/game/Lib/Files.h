#pragma once
// Placeholder for listing assets by resource folder. Nothing uses it; it lists nothing.
#include <string_view>
#include <vector>

class Files {
public:
    // Always nullptr: there is no resource folder to list.
    template <class T>
    static std::vector<T>* GetList(std::string_view /*resourcePath*/) {
        return nullptr;
    }
};
