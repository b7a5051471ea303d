#include "core/Screens.h"

#include "base/Singleton.h"

Screens& screens() {
    return singleton<Screens>();
}
