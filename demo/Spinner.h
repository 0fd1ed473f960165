// Turns its object at a steady rate, so the demo scene shows shapes drawn at every angle.
#pragma once

#include "engine/Component.h"

namespace tryvaro {

class Spinner : public eng::Component {
public:
    float degreesPerSecond = 45;

    void Update() override;
};

}  // namespace tryvaro
