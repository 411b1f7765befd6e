#pragma once

// The file dialogs and their file types sit in the widget kit, below the chart
// output that uses them; this name is kept for the shell's callers.
#include "common/widgets/CmnFileTypes.h"
