/*
 * Spreads runners around a carrier or receiver by the signed gap between their slots: the sign
 * picks the side, the size the distance. The carrier or receiver itself has gap 0 and keeps its
 * own x and y.
 */
#include "runners/SetPieceLines.h"

#include <cmath>
#include <cstdlib>

#include "records/PitchGeometry.h"

namespace {

// The reference points differ a little by carrier slot; they are kept as tuned.
constexpr float kLeftEdge = tryvaro::pitch::kRunnerMinX;
constexpr float kRightEdge = 8.f;

float SlotDistance(int32_t a, int32_t b) { return static_cast<float>(std::abs(a - b)); }

}  // namespace

std::optional<float> SetPieceLines::SupportSide(int32_t c, int32_t o, float x, float w) {
    const float slots = static_cast<float>(o - c);
    switch (c) {
    case 0: return x + std::abs(w * 0.5f - x) * slots / 5;
    // From between the edges, runner 0 goes half way to the left one; runners 2 to 4 go a quarter,
    // a half and three quarters of the way to the right one.
    case 1: return o <= 1 ? x + std::abs(kLeftEdge - x) * slots * 0.5f : x + std::abs(kRightEdge - x) * slots * 0.25f;
    // With the carrier at x 0 and w 12, runner 4 stands at 6 * 2 / 3 = 4 and runner 0 at -4.
    case 2: return o <= 1 ? x + std::abs(x + w * 0.5f) * slots / 3 : x + std::abs(x - w * 0.5f) * slots / 3;
    case 3: return o <= 2 ? x + std::abs(kLeftEdge - x) * slots * 0.25f : x + std::abs(kRightEdge - x) * slots * 0.5f;
    case 4: return x + std::abs(w - (kRightEdge - x)) * slots / 5;
    default: return std::nullopt;
    }
}

float SetPieceLines::SupportBack(int32_t c, int32_t o, float y) { return y - SlotDistance(o, c); }

std::optional<float> SetPieceLines::ReceivingSide(int32_t k, int32_t o, float x, float w) {
    const float slots = static_cast<float>(o - k);
    switch (k) {
    case 0:
    case 2:
    case 4: return x + w * slots / 6;
    case 1: return o <= 1 ? x + w * slots * 0.25f : x + w * slots * 0.125f;
    case 3: return o <= 2 ? x + w * slots * 0.125f : x + w * slots * 0.25f;
    default: return std::nullopt;
    }
}

float SetPieceLines::ReceivingBack(int32_t k, int32_t o, float y) { return y - SlotDistance(o, k); }
