#include "engine/window/LeakChecks.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// Fontconfig links its data by offsets, which the sanitizer cannot follow, Mesa leaves a little
// behind with every context, and D-Bus with SDL's connection to the desktop. The streaming
// library that the media libraries bring in, loaded on a thread of its own, now and then keeps
// what its start-up makes where the check does not look: a short test then fails at its end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:_mesa.so\nleak:libdbus\nleak:libsrt\n";
}

void keepDriverLoadedForLeakChecks() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) {
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void keepDriverLoadedForLeakChecks() {}

#endif
