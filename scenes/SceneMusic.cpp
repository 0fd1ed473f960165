/*
 * Creates the music object and points its source at the engine's shared clip; the caller gets the
 * source back without a play call here.
 */
#include "scenes/SceneMusic.h"

#include "effects/SoundEffectsHelper.h"
#include "engine/Engine.h"

namespace tryvaro {

eng::AudioSource& BuildMusic(eng::Engine& engine) {
    auto& object = engine.CreateObject("Music", "music");
    auto& music = object.AddComponent<eng::AudioSource>();
    music.clip = &SoundEffectsHelper::ClipsFor(engine).music;
    music.volume = 0.35f;
    return music;
}

}  // namespace tryvaro
