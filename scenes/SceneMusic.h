// The looping music of the play scenes (the match and the tutorial), on its own object.
#pragma once

namespace eng {
class AudioSource;
class Engine;
}  // namespace eng

namespace tryvaro {

eng::AudioSource& BuildMusic(eng::Engine& engine);

}  // namespace tryvaro
