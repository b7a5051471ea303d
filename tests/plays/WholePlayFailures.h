// The known failures of the whole-play test, apart from it for their number.
#pragma once

#include "plays/Ledger.h"

extern const std::vector<KnownFailure> kWholePlayKnownFailures;
