#include "frontend/Logo.h"

#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "records/Records.h"

void Logo::Start() {
    CompetitionState& c = Competition();
    c.isMenu = c.isMenu2 = c.isMenu3 = false;
    c.isTourn = c.is6Nat = c.isRC = c.isLions = false;
    c.matchNumber = 0;
    Match().isPractice = false;
    engine().SetKeepAwake(true);
}

void Logo::FixedUpdate() {
    secondsPassed += eng::Time::kFixedStep;
    // Asked again on every later step; the fader drops repeats while its fade runs.
    if (secondsPassed > kSplashSeconds)
        if (AutoFade* fader = AutoFade::inst.get()) fader->LoadLevel("menu", 0.75f, 0.5f, eng::Color::Black());
}
