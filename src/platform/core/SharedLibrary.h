#pragma once

#include <type_traits>

#include <dlfcn.h>

/// A library that is loaded only when it is first needed, for one that would hold up the program's start.
/// It is never unloaded: its threads and what static holders keep of it may outlive any user.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

    /// Sets `function` to the library's function of that name, or to null.
    template <class Function>
    void find(Function& function, const char* name) {
        function = _handle ? reinterpret_cast<Function>(dlsym(_handle, name)) : nullptr;
        _whole = _whole && function;
    }

    /// Whether the library was there with every function asked for.
    bool whole() const { return _whole; }

private:
    void* _handle;
    bool _whole = true;
};
