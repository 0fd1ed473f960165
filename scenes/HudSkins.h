// The look of the match HUD: the three GUI skins the match controller draws with.
#pragma once

#include "engine/Gui.h"
#include "match/BreakCardLook.h"

namespace tryvaro {

// In-play buttons and labels: white bold text on dark glass.
eng::GuiSkin& CustomSkin();
// The red sideways buttons and the coaching hints.
eng::GuiSkin& ButtonSkin();
// The big full-time and half-time buttons.
eng::GuiSkin& FullTimeSkin();
// The small red tag over a team mate a forward pass was refused to.
eng::GuiStyle ForwardPassLook();
// The half-time and full-time cards, in the menu's colours.
BreakCardLook CardLook();
// The pause card: a flat dark card, a gold title, white texts and a gold RESUME.
eng::GuiSkin& PauseSkin();

}  // namespace tryvaro
