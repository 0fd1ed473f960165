#include "match/MatchStats.h"

#include "engine/Engine.h"
#include "match/GameManager.h"
#include "records/Records.h"

namespace {

constexpr int32_t kTryPoints = 5;
constexpr int32_t kConversionPoints = 2;

MatchStats::Side SideOf(const eng::GameObject* runner) {
    if (!runner) return MatchStats::Side::None;
    if (runner->tag == "teamPlayer") return MatchStats::Side::User;
    if (runner->tag == "teamEnemy") return MatchStats::Side::Opponent;
    return MatchStats::Side::None;
}

// Points come as tries and conversions; a frame holds at most one of each.
void AddScoring(int32_t gained, int32_t& tries, int32_t& conversions) {
    if (gained <= 0) return;
    tries += gained / kTryPoints;
    conversions += gained % kTryPoints / kConversionPoints;
}

}  // namespace

MatchStats::Counts MatchStats::counts;

void MatchStats::ResetRecord() { counts = Counts{}; }

MatchStats& MatchStats::Ensure(eng::Engine& engine) {
    if (MatchStats* existing = engine.FindObjectOfType<MatchStats>()) return *existing;
    auto& object = engine.CreateObject("MatchStats");
    engine.DontDestroyOnLoad(object);
    return object.AddComponent<MatchStats>();
}

MatchStats::Moment MatchStats::Now() {
    const MatchState& m = Match();
    const BallState& ball = BallRecord();
    const GameManager* controller = GameManager::Current();
    return {
        .scene = controller ? controller->gameObject().Id() : 0,
        .secondHalf = m.isHalfTime,
        .phase = m.Phase(),
        .score = m.score,
        .scoreEnemy = m.scoreEnemy,
        .tackleCount = m.tackleCount,
        .isTackle = m.isTackle,
        .passInFlight = ball.isPassCompleted,
        .carrier = SideOf(ball.ballPlayer.get()),
    };
}

void MatchStats::Count(const Moment& before, const Moment& now, Counts& into) {
    if (now.scene != before.scene) {
        // A new match scene is a baseline, not a change; a first half is a new match.
        if (now.scene != 0 && !now.secondHalf) into = Counts{};
        if (now.scene != 0 && now.secondHalf) into.secondHalfSeen = true;
        return;
    }
    if (now.scene == 0) return;
    CountPhaseChange(before, now, into);
    CountPoints(before, now, into);
    // Contacts in a possession; the one that wins the ball also resets the count, so it is
    // counted with the turnover below.
    if (now.phase == before.phase && now.tackleCount > before.tackleCount) {
        if (now.phase == MatchPhase::BallInHand) into.tacklesEnemy += now.tackleCount - before.tackleCount;
        if (now.phase == MatchPhase::Defending) into.tackles += now.tackleCount - before.tackleCount;
    }
    // Only a tackle hands the ball straight from one side's runner to the other's; a kick leaves
    // it with nobody while it flies. The end of a half may clear the phase in the same frame.
    if (before.carrier == Side::User && now.carrier == Side::Opponent) {
        ++into.turnoversLost;
        // Held already: the hold ran out, with no new contact. Otherwise a contact won it.
        if (!before.isTackle) ++into.tacklesEnemy;
    } else if (before.carrier == Side::Opponent && now.carrier == Side::User) {
        ++into.turnoversWon;
        ++into.tackles;
    }
    if (now.passInFlight && !before.passInFlight) {
        if (now.carrier == Side::User) ++into.passes;
        if (now.carrier == Side::Opponent) ++into.passesEnemy;
    }
}

void MatchStats::CountPhaseChange(const Moment& before, const Moment& now, Counts& into) {
    if (now.phase == before.phase) return;
    ++into.phaseChanges;
    if (now.phase == MatchPhase::EnemyKickRePos) ++into.kicks;
    if (now.phase == MatchPhase::KickRePos) ++into.kicksEnemy;
    // A conversion phase ends only when its kick has landed.
    if (before.phase == MatchPhase::Conversion) ++into.conversionsAttempted;
    if (before.phase == MatchPhase::EnemyConversion) ++into.conversionsAttemptedEnemy;
}

void MatchStats::CountPoints(const Moment& before, const Moment& now, Counts& into) {
    const size_t half = now.secondHalf ? 1 : 0;
    into.points[half] += now.score - before.score;
    into.pointsEnemy[half] += now.scoreEnemy - before.scoreEnemy;
    AddScoring(now.score - before.score, into.tries, into.conversionsMade);
    AddScoring(now.scoreEnemy - before.scoreEnemy, into.triesEnemy, into.conversionsMadeEnemy);
}

void MatchStats::OnGUI() {
    const Moment now = Now();
    Count(last_.value_or(Moment{}), now, counts);
    last_ = now;
}
