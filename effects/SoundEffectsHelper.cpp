#include "effects/SoundEffectsHelper.h"

#include <string_view>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

constexpr std::string_view kSoundKey = "sound";
constexpr std::string_view kMusicKey = "music";

// Where the heard clips live for the whole run. Their places are handed out at once; their
// samples come with Clips().
SoundSynth::Bank& HeardClips() {
    static SoundSynth::Bank bank;
    return bank;
}

}  // namespace

const SoundSynth::Bank& SoundEffectsHelper::Clips() {
    // Tens of milliseconds of synthesis, a few hundred on a slow phone: not before the first
    // frame, but at the first need of a sample, or while the splash stands still.
    static const bool synthesised = [] {
        HeardClips() = SoundSynth::BuildAll();
        return true;
    }();
    (void)synthesised;
    return HeardClips();
}

const SoundSynth::Bank& SoundEffectsHelper::SilentClips() {
    static const SoundSynth::Bank bank = [] {
        SoundSynth::Bank silent;
        // The names match those SoundSynth gives the real clips, so a lookup by name works on
        // either bank.
        for (const auto& [clip, name] : {std::pair{&silent.whistle, "whistle"}, {&silent.kick, "kick"}, {&silent.hit, "hit"},
                                         {&silent.cheer, "cheer"}, {&silent.win, "win"}, {&silent.click, "click"},
                                         {&silent.music, "music"}})
            clip->name = name;
        return silent;
    }();
    return bank;
}

const SoundSynth::Bank& SoundEffectsHelper::ClipsFor(eng::Engine& engine) {
    return engine.audio.Device().PlaysSamples() ? Clips() : SilentClips();
}

SoundEffectsHelper& SoundEffectsHelper::Ensure(eng::Engine& engine) {
    if (Instance && &Instance->engine() == &engine) return *Instance;
    // One made earlier in this scene build has not woken yet, so Instance does not know it.
    if (auto* waiting = engine.FindObjectOfType<SoundEffectsHelper>()) return *waiting;
    auto& player = engine.CreateObject("SoundEffects").AddComponent<SoundEffectsHelper>();
    const SoundSynth::Bank& clips = engine.audio.Device().PlaysSamples() ? HeardClips() : SilentClips();
    player.hitSound = &clips.hit;
    player.cheerSound = &clips.cheer;
    player.whistleSound = &clips.whistle;
    player.kickSound = &clips.kick;
    player.winSound = &clips.win;
    player.clickSound = &clips.click;
    return player;
}

void SoundEffectsHelper::ResetRecord() {
    Instance = nullptr;
    isSoundOn = true;
    isMusicOn = true;
}

void SoundEffectsHelper::KeepSwitches(eng::Settings& settings) {
    eng::Settings::Batch both(settings);
    settings.SetInt(kSoundKey, isSoundOn ? 1 : 0);
    settings.SetInt(kMusicKey, isMusicOn ? 1 : 0);
}

void SoundEffectsHelper::Awake() {
    if (Instance && Instance.get() != this) eng::Log::Error("Multiple instances of SoundEffectsHelper!");
    // As the player left them last time: a phone may have killed the game since. Only 0 is off.
    const eng::Settings& settings = engine().settings;
    isSoundOn = settings.GetInt(kSoundKey, 1) != 0;
    isMusicOn = settings.GetInt(kMusicKey, 1) != 0;
    Instance = this;
    // The switches must survive scene changes, so the player does too.
    engine().DontDestroyOnLoad(gameObject());
}

void SoundEffectsHelper::MakeHitSound() { PlayIfOn(hitSound, kHitVol); }
void SoundEffectsHelper::MakeCheerSound() { PlayIfOn(cheerSound, kCheerVol); }
void SoundEffectsHelper::MakeWhistleSound() { PlayIfOn(whistleSound, kWhistleVol); }
void SoundEffectsHelper::MakeWinSound() { PlayIfOn(winSound, kWinVol); }
void SoundEffectsHelper::MakeKickSound() { PlayIfOn(kickSound, kKickVol); }
void SoundEffectsHelper::MakeClickSound() { PlayIfOn(clickSound, kClickVol); }

void SoundEffectsHelper::PlayIfOn(const eng::AudioClip* clip, float vol) {
    // The music switch has no say here, and an unset clip is skipped silently.
    if (isSoundOn && clip) MakeSound(*clip, vol);
}

void SoundEffectsHelper::MakeSound(const eng::AudioClip& clip, float vol) {
    eng::Engine& e = engine();
    ClipsFor(e);  // the samples are there before the first sound
    const eng::Camera* camera = e.MainCamera();
    const eng::Vec2 view = camera ? camera->gameObject().Position().xy() : e.audio.listener.xy();
    e.audio.PlayClipAtPoint(clip, eng::Vec3(view, vol), 1);
}
