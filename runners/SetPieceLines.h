// Where the user's runners line up around a team mate: the support line beside and behind a held
// carrier, and the receiving line around the runner an opponent's kick is flying to.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Math.h"

class SetPieceLines {
public:
    // x of runner `order` in the support line of the held carrier `carrierOrder` standing at x
    // `carrierX`; none for a carrier slot outside 0-4, where the runner keeps its last x.
    static std::optional<float> SupportSide(int32_t carrierOrder, int32_t order, float carrierX, float pitchWidth);
    // y of runner `order` in that line: one unit further back per slot away from the carrier.
    static float SupportBack(int32_t carrierOrder, int32_t order, float carrierY);

    // x of runner `order` in the line around receiver `receiverOrder`, whose kick lands at x
    // `landingX`; none for a receiver slot outside 0-4.
    static std::optional<float> ReceivingSide(int32_t receiverOrder, int32_t order, float landingX, float pitchWidth);
    static float ReceivingBack(int32_t receiverOrder, int32_t order, float landingY);
    // Every runner of the receiving line stands this far left of and below its line spot.
    static constexpr eng::Vec2 kReceivingOffset{-0.2f, -0.2f};
};
