// The desktop icon "icon": the splash's ball emblem on its striped pitch, filling a square screen.
// Drawn once at build time; never part of a run.
#pragma once

namespace eng {
class Engine;
}

namespace tryvaro {

void BuildIconScene(eng::Engine& engine);

}  // namespace tryvaro
