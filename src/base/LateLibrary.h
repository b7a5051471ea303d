// A shared library that the program opens when it first needs it, rather than at its start. It
// stays loaded for the life of the process.
#pragma once

#include <string>

class LateLibrary {
public:
    // Opens the library of this file name, with all that it needs.
    explicit LateLibrary(const std::string& fileName);

    // Sets `function` to the library's function of that name, or to null.
    template <class Function>
    void need(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(address(name));
    }

    // Whether it opened and had every function that was asked for.
    bool isComplete() const { return fault_.empty(); }
    // The first thing that went wrong.
    const std::string& fault() const { return fault_; }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string fault_;
};

// The first fault of these libraries; empty when all are complete.
template <class... Libraries>
std::string firstFault(const Libraries&... libraries) {
    std::string fault;
    ((fault = fault.empty() ? libraries.fault() : fault), ...);
    return fault;
}
