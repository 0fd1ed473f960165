#include "frontend/Logo.h"

#include "effects/SoundEffectsHelper.h"
#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "records/Records.h"
#include "teams/KeptCompetition.h"

void Logo::Start() {
    CompetitionState& c = Competition();
    c.isMenu = c.isMenu2 = c.isMenu3 = false;
    c.isTourn = c.is6Nat = c.isRC = c.isLions = false;
    c.matchNumber = 0;
    // A competition the last run left in progress (a phone kills games in the background) comes
    // back, and the menu opens as it did after its last match.
    KeptCompetition::RestoreKept(engine().settings);
    Match().isPractice = false;
    engine().SetKeepAwake(true);
    StartRoutine(SynthesiseSounds());
}

// Once the splash is on the screen and the page's cover has gone from over it: the splash stands
// still, so the time it takes shows nowhere, and the menu's music and clicks are ready long
// before they are needed.
eng::Routine Logo::SynthesiseSounds() {
    co_await eng::WaitSeconds{kSoundsAfterSeconds};
    SoundEffectsHelper::ClipsFor(engine());
}

void Logo::FixedUpdate() {
    secondsPassed += eng::Time::kFixedStep;
    // Asked again on every later step; the fader drops repeats while its fade runs.
    if (secondsPassed > kSplashSeconds)
        if (AutoFade* fader = AutoFade::inst.get()) fader->LoadLevel("menu", 0.75f, 0.5f, eng::Color::Black());
}
