// Gives every spectator a random shirt colour when its scene starts.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace eng {
class GameObject;
}

class TakePic : public eng::Component {
public:
    std::vector<eng::GameObject*> gameOnlookers;  // the spectators found at the start

    void Start() override;
};
