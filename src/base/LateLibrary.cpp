#include "base/LateLibrary.h"

#include <dlfcn.h>

LateLibrary::LateLibrary(const std::string& fileName)
    : handle_(dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) fault_ = dlerror();
}

void* LateLibrary::address(const char* name) {
    if (!handle_) return nullptr;
    dlerror();  // so that what follows is about this name
    void* found = dlsym(handle_, name);
    const char* why = dlerror();
    if (!found && fault_.empty()) fault_ = why ? why : std::string(name) + " is null";
    return found;
}
