#include "match/GameManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "effects/SoundEffectsHelper.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/MatchHud.h"
#include "records/PitchGeometry.h"
#include "records/Records.h"
#include "teams/ListIndex.h"
#include "teams/MatchKits.h"

namespace {

// Kick-off views: the opponent's kick-off (Restart) and the user's (KickReStart).
constexpr eng::Vec3 kRestartView{0, 1, -20};
constexpr eng::Vec3 kKickReStartView{0, 5, -20};
constexpr float kConversionViewY = 10;
// A fixed share per frame, not scaled by frame time: the glide the game was tuned with.
constexpr float kFollowRate = 0.02f;
constexpr int kReceiverCount = 5;
constexpr eng::Vec2 kReceiverOffset{0.2f, 0.2f};

bool ClockRuns(const MatchState& m) { return m.isBallInHand || m.isDefending || m.isKickRePos || m.isEnemyKickRePos; }

bool IsPhaseNumber(int counter) {
    return (counter >= 0 && counter < static_cast<int>(kPhaseFlags.size())) || counter == static_cast<int>(MatchPhase::Stop);
}

// The phase flags as one bit each, so that a switch can tell whether it changed anything.
uint32_t PhaseBits(const MatchState& m) {
    uint32_t bits = 0;
    for (size_t number = 0; number < kPhaseFlags.size(); ++number) bits |= uint32_t{m.*kPhaseFlags[number]} << number;
    return bits;
}

}  // namespace

void GameManager::GameState(int counter) {
    if (!IsPhaseNumber(counter)) {
        eng::Log::Error("No match phase numbered " + std::to_string(counter));
        return;
    }
    GameState(static_cast<MatchPhase>(counter));
}

void GameManager::GameState(MatchPhase phase) {
    MatchState& m = Match();
    if (MatchHud* shown = hud.get()) shown->NoteConversion(m.isConversion || m.isEnemyConversion, phase);
    const uint32_t before = PhaseBits(m);
    for (size_t number = 0; number < kPhaseFlags.size(); ++number) {
        bool MatchState::*flag = kPhaseFlags[number];
        // A stop leaves a user kick in flight to land.
        if (phase == MatchPhase::Stop && flag == &MatchState::isEnemyKickRePos) continue;
        m.*flag = static_cast<int>(number) == static_cast<int>(phase);
    }
    if (PhaseBits(m) != before) ++m.phaseSerial;
}

// --- creation, clock, camera ------------------------------------------------------------------

void GameManager::Awake() {
    MatchState& m = Match();
    m.instance = this;
    isAnimating = false;
    isOkToEnd = false;
    m.isLastTackle = false;
    isGameEnd = false;
    m.isKickedGUI = false;
    isReadyGUI = false;
    m.isReadyGUIEnemy = false;
    m.guiOnce = false;
    timer = kHalfSeconds;
    niceTime = "1:20";
    SilenceMusicIfSoundOff();
    // A first half starts a new match: the half-time score kept for the summary was the last one's.
    if (!m.isHalfTime) HalfTimeRecord() = HalfTimeScore{};
    // The first half opens with the opponent's kick-off, the second with the user's.
    GameState(m.isHalfTime ? MatchPhase::KickReStart : MatchPhase::Restart);
}

void GameManager::Update() {
    RunClock(engine().time.DeltaTime());
    EndHalfIfDue();
    FollowCamera();
}

void GameManager::RunClock(float deltaTime) {
    if (!ClockRuns(Match())) return;
    // Once at or below zero the clock stands still, so it dips below zero at most once.
    if (timer > 0 && !Match().isPractice) timer -= deltaTime;
    UpdateNiceTime();
}

void GameManager::UpdateNiceTime() {
    if (timer > 1) {
        minutes = static_cast<int32_t>(std::floor(timer / 60));
        seconds = static_cast<int32_t>(std::floor(timer - minutes * 60));
        // "%d:%02d", short enough to stay off the heap; written without snprintf, which took
        // more than the rest of the frame's clock.
        char number[12];  // room for any 32-bit number
        niceTime.assign(number, std::to_chars(number, number + sizeof number, minutes).ptr);
        niceTime += seconds >= 0 && seconds < 10 ? ":0" : ":";
        niceTime.append(number, std::to_chars(number, number + sizeof number, seconds).ptr);
    } else {
        // The last second already reads 0:00.
        niceTime = "0:00";
    }
}

void GameManager::EndHalfIfDue() {
    if (timer <= 1 && Match().isLastTackle) isOkToEnd = true;
    if (isOkToEnd) GameState(MatchPhase::Stop);
}

void GameManager::FollowCamera() {
    MatchState& m = Match();
    if (m.isRestart || m.isKickReStart) {
        if (!isAnimating && !m.guiOnce) {
            StartRoutine(CamMove(m.isRestart ? kRestartView : kKickReStartView));
            m.guiOnce = true;
        }
        m.tackleCount = 0;
        return;
    }
    const eng::Vec3 position = _thisTrans->Position();
    if (m.isConversion) {
        tempCamPos = {position.x, kConversionViewY, position.z};
    } else {
        camDir = m.isDefending ? -1.f : 1.f;
        tempCamPos = {position.x, BallRecord().ballPos.y + camDir, position.z};
    }
    _thisTrans->SetPosition(eng::Lerp(position, tempCamPos, kFollowRate));
}

eng::Routine GameManager::CamMove(eng::Vec3 newCamPos) {
    isAnimating = true;
    co_await engine().tweens.Move(gameObject(), newCamPos, kCamMoveSeconds, eng::Ease::Linear);
    if (newCamPos.y == kRestartView.y)
        isReadyGUI = true;
    else if (newCamPos.y == kKickReStartView.y)
        Match().isReadyGUIEnemy = true;
    isAnimating = false;
}

// --- set-up before the first frame ------------------------------------------------------------

void GameManager::Start() {
    _thisTrans = &gameObject();
    isGameEnd = Match().isHalfTime;
    ZoomCamera();
    PlayedOpponent() = {Selection().enemyName, MatchKits::EnemyShirt()};
}

// The whole width of the pitch and its touch-lines stays in view on any screen shape, and as much
// of its length as a phone shows.
void GameManager::ZoomCamera() {
    const float aspect = engine().input.ScreenWidth() / engine().input.ScreenHeight();
    if (auto* camera = gameObject().GetComponent<eng::Camera>())
        camera->orthographicSize = tryvaro::pitch::CameraSizeFor(aspect);
}

// Done at creation rather than before the first frame: a looping source starts as soon as it is
// enabled, and with sound off the music must not start at all.
void GameManager::SilenceMusicIfSoundOff() {
    if (musicOb && !SoundEffectsHelper::isSoundOn) musicOb->SetEnabled(false);
}

void GameManager::Whistle() {
    if (SoundEffectsHelper* sounds = SoundEffectsHelper::Instance.get()) sounds->MakeWhistleSound();
}

void GameManager::StartPlay() {
    Whistle();
    BallState& ball = BallRecord();
    ball.ballPlayer = nullptr;
    ball.kickRand = eng::Random::Shared().Range(0, kReceiverCount);
    // The opponent's kick-off flies just beside the drawn runner's start spot.
    if (ListIndex::Valid(ball.startPlayerPos, ball.kickRand))
        ball.kickReciever = ball.startPlayerPos[static_cast<size_t>(ball.kickRand)] + kReceiverOffset;
    Match().isLastTackle = false;
    GameState(MatchPhase::KickRePos);
    isReadyGUI = false;
}
