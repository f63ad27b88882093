/*
 * Changes the process environment for one scope: the constructor notes the old value, and the
 * destructor puts it back, or unsets the variable if there was none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Brindlecove::Testing {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        if (const char* set = std::getenv(name))
            before = set;
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the text must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

}
