// Guards the shared lists against index errors: a bad index is a caller's fault.
#pragma once

#include <cassert>
#include <vector>

struct ListIndex {
    // Fires in debug and sanitizer builds; elsewhere the caller skips the access.
    template <class T>
    static bool Valid(const std::vector<T>& list, int index) {
        const bool valid = index >= 0 && static_cast<size_t>(index) < list.size();
        assert(valid && "index outside a shared list");
        return valid;
    }
};
