// A headless run of the match scene "level" as the app makes it, played on the user's side by a
// simple seeded script of touches (start and kick-off taps, steering holds, passes, clearances,
// tackle taps and conversion swipes) that brings it back to open play for measuring frames there.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "ball/Ball.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "input/PlayInput.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/PitchGeometry.h"
#include "records/Records.h"
#include "scenes/Scenes.h"

namespace matchbench {

// Open play: the user's side carries the ball, or defends against the opponent's carrier.
inline bool InOpenPlay() {
    const MatchState& m = Match();
    return m.isBallInHand || m.isDefending;
}

class MatchPlay {
public:
    // Frames of play after which a run that never reached open play is taken as stuck.
    static constexpr int kOpenPlayCap = 60 * 60;

    explicit MatchPlay(uint64_t seed) : random_(seed) {
        tryvaro::ResetRecords();
        eng::Log::Clear();
        eng::Random::Shared().Seed(seed);
        tryvaro::RegisterScenes(engine);
        tryvaro::StartRun(engine, {});
        engine.LoadSceneNow("level");
        // The script holds one gesture at a time; its events never outgrow this.
        pending_.reserve(kMaxGestureEvents);
    }

    // Chooses this frame's touches from what the screen shows; kept apart from Frame so that a
    // measurement can leave the script out.
    void Touch() {
        if (pending_.empty() && frame_ >= restUntil_) Decide();
        Deliver();
    }
    void Frame() {
        platform.PumpEvents(engine);
        engine.Step(eng::HeadlessPlatform::kFrameSeconds);
        ++frame_;
        const bool pastTryLine = std::abs(BallRecord().ballPos.y) > tryvaro::pitch::kTryLineY;
        stalledFrames_ = InOpenPlay() && pastTryLine ? stalledFrames_ + 1 : 0;
    }
    void PlayFrame() {
        Touch();
        Frame();
    }
    // Plays on until open play; a half that is over, or stalled, gives way to the next one.
    bool PlayUntilOpenPlay() {
        for (int i = 0; i < kOpenPlayCap; ++i) {
            stalls += Stalled();
            if (Controller().isOkToEnd || Stalled())
                NextHalf();
            else if (InOpenPlay())
                return true;
            PlayFrame();
        }
        return false;
    }
    // A carrier that reached the in-goal while a pass flew never scores, and a pass asked for
    // there waits for a ball that never comes back: the ball lies past a try line in open play.
    bool Stalled() const { return stalledFrames_ > kStallFrames; }
    GameManager& Controller() const { return *GameManager::Current(); }
    const HudGeometry& Hud() const { return MatchHud::Current()->Layout(); }

    // The second half as the ad break hands it over, or after full time a new match as the
    // menu's play button starts one.
    void NextHalf() {
        MatchState& m = Match();
        if (Controller().isGameEnd) {
            m.score = 0;
            m.scoreEnemy = 0;
        }
        m.isHalfTime = !Controller().isGameEnd;
        stalledFrames_ = 0;
        engine.LoadSceneNow("level");
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    int stalls = 0;  // halves cut short by a stalled ball

private:
    struct Timed {
        long frame;
        eng::PointerEvent event;
    };
    static constexpr size_t kMaxGestureEvents = 16;
    static constexpr int kSlideFrames = 8;
    static constexpr float kTackleReach = 4;   // how near the carrier the would-be tackler dives
    static constexpr float kPressure = 2.5f;   // how near an opponent comes before the carrier passes
    static constexpr float kPassAcross = 7;    // a pass travels less than this across
    static constexpr float kSteerChance = 0.3f;  // per decision, when not passing or clearing
    static constexpr float kLastPassY = tryvaro::pitch::kTryLineY - 1;  // past it the carrier runs for the line
    static constexpr int kStallFrames = 5 * 60;

    void Decide() {
        const MatchState& m = Match();
        const BallState& ball = BallRecord();
        GameManager& match = Controller();
        const eng::ButtonItem* start = engine.Buttons().FindButton(MatchHud::kStartButton);
        if (m.isRestart && match.isReadyGUI && start)
            Tap(GuiPixel(start->rect));
        else if (m.isKickReStart && m.isReadyGUIEnemy && ball.isballReady)
            KickOffTo(random_.Range(0, 5));
        else if (m.isConversion && !m.isKickedGUI && match.newKickReady && !Inputs().isKick)
            Slide({engine.input.ScreenWidth() * 0.5f, engine.input.ScreenHeight() * 0.1f}, PostsPixel());
        else if (m.isDefending)
            Defend();
        else if (m.isBallInHand)
            Attack();
        restUntil_ = frame_ + random_.Range(4, 16);
    }

    void Defend() {
        const eng::GameObject* tackler = BallRecord().defPlayer.get();
        const eng::GameObject* carrier = BallRecord().ballPlayer.get();
        if (!tackler || !carrier || !Inputs().playerOkToTackle) return;
        if (Distance(*tackler, *carrier) < kTackleReach)
            Tap({engine.input.ScreenWidth() * 0.5f, engine.input.ScreenHeight() * 0.6f});
    }

    void Attack() {
        const BallState& ball = BallRecord();
        const eng::GameObject* carrier = ball.ballPlayer.get();
        if (!carrier || Inputs().isPass || ball.isPassCompleted) return;
        if (const eng::GameObject* mate = PassTarget(*carrier)) {
            Tap(WorldPixel(mate->Position().xy()));
        } else if (ball.ballPos.y < 0 && OpponentWithin(*carrier, kPressure)) {
            // Pressed in the own half with nobody to pass to: two fingers kick clear.
            const float w = engine.input.ScreenWidth(), h = engine.input.ScreenHeight();
            Hold({w * 0.3f, h * 0.7f}, 2, 0);
            Hold({w * 0.7f, h * 0.7f}, 2, 1);
        } else if (random_.Value() < kSteerChance) {
            const eng::Rect& corner = random_.Value() < 0.5f ? Hud().botLeftButton : Hud().botRightButton;
            Hold(GuiPixel(corner), random_.Range(10, 40));
        }
    }

    // Under pressure, the nearest team mate level with or behind the carrier and not too far across.
    const eng::GameObject* PassTarget(const eng::GameObject& carrier) const {
        if (BallRecord().ballPos.y > kLastPassY || !OpponentWithin(carrier, kPressure)) return nullptr;
        const eng::Vec2 at = carrier.Position().xy();
        const eng::GameObject* best = nullptr;
        float bestDistance = 0;
        for (const auto& ref : BallRecord().gamePlayers) {
            const eng::GameObject* mate = ref.get();
            if (!mate || mate == &carrier) continue;
            const eng::Vec2 to = mate->Position().xy() - at;
            const float distance = Distance(*mate, carrier);
            if (to.y > 0 || std::abs(to.x) >= kPassAcross || (best && distance >= bestDistance)) continue;
            best = mate;
            bestDistance = distance;
        }
        return best;
    }

    bool OpponentWithin(const eng::GameObject& carrier, float reach) const {
        for (const auto& object : engine.FindObjectsWithTag("teamEnemy"))
            if (Distance(*object, carrier) < reach) return true;
        return false;
    }

    void KickOffTo(int slot) {
        const auto opponents = engine.FindObjectsWithTag("teamEnemy");
        if (slot < static_cast<int>(opponents.size()))
            Tap(WorldPixel(opponents[static_cast<size_t>(slot)]->Position().xy()));
    }

    static float Distance(const eng::GameObject& a, const eng::GameObject& b) {
        const eng::Vec2 d = a.Position().xy() - b.Position().xy();
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
    eng::Vec2 PostsPixel() const {
        using namespace tryvaro::pitch;
        return WorldPixel({(kLeftUprightX + kRightUprightX) * 0.5f, kPostsY});
    }
    eng::Vec2 WorldPixel(eng::Vec2 world) const { return engine.MainCamera()->WorldToScreen(world); }
    eng::Vec2 GuiPixel(const eng::Rect& rect) const {
        return engine.input.TouchAtCentreOf(rect);
    }

    void Tap(eng::Vec2 pixel) { Hold(pixel, 1); }
    void Hold(eng::Vec2 pixel, int frames, int finger = 0) {
        Queue(0, eng::PointerAction::Down, pixel, finger);
        Queue(frames, eng::PointerAction::Up, pixel, finger);
    }
    void Slide(eng::Vec2 from, eng::Vec2 to) {
        Queue(0, eng::PointerAction::Down, from);
        for (int i = 1; i <= kSlideFrames; ++i)
            Queue(i, eng::PointerAction::Move, eng::Lerp(from, to, static_cast<float>(i) / kSlideFrames));
        Queue(kSlideFrames + 1, eng::PointerAction::Up, to);
    }
    void Queue(int afterFrames, eng::PointerAction action, eng::Vec2 pixel, int finger = 0) {
        pending_.push_back({frame_ + afterFrames, {finger, action, pixel}});
    }
    // Hands the engine this frame's events; they become touches at the start of the frame.
    void Deliver() {
        for (const Timed& timed : pending_)
            if (timed.frame == frame_) engine.input.Push(timed.event);
        std::erase_if(pending_, [this](const Timed& timed) { return timed.frame <= frame_; });
    }

    eng::Random random_;
    std::vector<Timed> pending_;
    long frame_ = 0;
    long restUntil_ = 0;
    int stalledFrames_ = 0;
};

}  // namespace matchbench
