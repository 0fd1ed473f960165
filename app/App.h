// One run of the game: builds the backend and the engine, plays frames until the run's end, and
// prints the summary.
#pragma once

#include "app/Options.h"

namespace tryvaro {

int RunApp(const Options& options);

}  // namespace tryvaro
