// The one table of games: the only place that knows their classes.
#pragma once

#include <vector>

#include "core/GameCatalog.h"

std::vector<GameEntry> gameTable();
