// Which class makes each of the screens that start-up and the launcher show.
#pragma once

#include "core/Screens.h"

Screens screenTable();
