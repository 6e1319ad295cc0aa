#pragma once
// The general module every window uses: shared state, month labels and
// lists, money texts and the month rows of the twelve sins.
#include "shared/MonthLabels.h"
#include "shared/MonthRows.h"
#include "shared/Money.h"
#include "shared/SharedState.h"
