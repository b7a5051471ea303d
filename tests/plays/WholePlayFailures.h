// The known failures of the whole-play test and of the test of every screen, apart from them for
// their number.
#pragma once

#include "plays/Ledger.h"

extern const std::vector<KnownFailure> kWholePlayKnownFailures;
extern const std::vector<KnownFailure> kScreenKnownFailures;
