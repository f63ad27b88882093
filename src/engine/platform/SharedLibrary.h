#pragma once

#include <string>

namespace Brindlecove::Engine {

/// A library that is loaded when first needed, so that start-up pays nothing for it. It stays until the process ends.
/// A missing library or function is thrown as a `std::runtime_error`.
class SharedLibrary {
public:
    /// `name` is a path, or a file name for the system's loader to find.
    explicit SharedLibrary(const std::string& name);

    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindAddress(name));
    }

private:
    void* FindAddress(const char* name) const;

    void* handle;
};

}
