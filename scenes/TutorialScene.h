// The tutorial scene "tutorial": the match's pitch, runners, ball and HUD skins, with the lessons'
// scenery (the flags and try zone of the first, the support runner and opponents of the next
// three), the dotted circle, the pointing fingers and the looping music.
#pragma once

namespace eng {
class Engine;
}

namespace tryvaro {

void BuildTutorialScene(eng::Engine& engine);

}  // namespace tryvaro
