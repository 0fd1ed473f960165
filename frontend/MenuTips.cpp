#include "frontend/MenuTips.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "frontend/MenuKit.h"
#include "records/PitchGeometry.h"
#include "records/Records.h"

namespace {

struct HelpPage {
    const char* title;
    const char* text;
};

constexpr std::array<HelpPage, MenuTips::kHelpPages> kHelpTexts{{
    {"WITH BALL IN HAND:", "HOLD EITHER RED BUTTON TO MOVE LEFT OR RIGHT\nTAP ANY OTHER PLAYER TO PASS"},
    {"DEFENCE:", "YOU CONTROL THE CLOSEST PLAYER, MARKED WITH THE CIRCLE\nWHEN THE CIRCLE IS RED TAP ANYWHERE TO TACKLE"},
    {"TURNOVERS:", "EACH TACKLE INCREASES YOUR RISK OF LOSING THE BALL\nPASS JUST BEFORE GETTING TACKLED TO PULL IN DEFENDERS"},
    {"SCORING TIPS:", "OPPONENT DEFENCE IS WEAKER NEAR THE PITCH'S EDGE\nPASS THE BALL OUT WIDE AND SCORE TRIES IN THE CORNERS"},
    {"KICKING:", "IN OWN HALF, TAP BOTH BUTTONS AT ONCE TO KICK\nRECOMMENDED IF TACKLED >3 TIMES NEAR OWN TRY LINE"},
}};

}  // namespace

void MenuTips::Reset() {
    tacCount = 0;
    float aspect = ScreenShape().aspect;
    if (aspect <= 0) {
        // A run started at the menu has had no splash to measure the screen.
        const eng::Input& input = menu_.engine().input;
        aspect = input.ScreenWidth() / std::max(input.ScreenHeight(), 1.f);
    }
    camSize = tryvaro::pitch::CameraSizeFor(aspect);
    if (eng::Camera* camera = MenuCamera()) camera->orthographicSize = camSize;
}

void MenuTips::StepZoom() {
    if (!camZooming) return;
    eng::Camera* camera = MenuCamera();
    if (camera && camera->orthographicSize <= camSize) {
        camera->orthographicSize += kZoomStep;
    } else {
        camZooming = false;
    }
}

void MenuTips::Open(int teamScreen) {
    teamBack = teamScreen;
    tacCount = eng::Random::Shared().Range(0, kHelpPages);
    // While panels slide the press moves nothing, so no picture is left standing behind a
    // screen that stayed.
    if (nav_.isAnimating) return;
    camZooming = true;
    nav_.Glide(menu_.gameObject(), kZoomTarget);
    nav_.SlideLeft(teamScreen);
    nav_.SlideLeft(MenuNavigation::kSharedPanel);
    nav_.SlideIn(MenuNavigation::kTips);
    ShowHelpCounter();
    if (eng::GameObject* board = pitch.get())
        menu_.engine().tweens.Move(*board, kPitchShown, kPictureSeconds, eng::Ease::EaseOutCubic);
    ShowPage(tacCount);
}

void MenuTips::NextPage() {
    tacCount = tacCount >= kHelpPages - 1 ? 0 : tacCount + 1;
    ShowHelpCounter();
    ShowPage(tacCount);
}

void MenuTips::Close() {
    if (nav_.isAnimating) return;
    MovePicturesAway();
    nav_.SlideRight(MenuNavigation::kTips);
    nav_.SlideIn(MenuNavigation::kSharedPanel);
    nav_.SlideIn(teamBack);
}

void MenuTips::MovePicturesAway() {
    eng::Tweens& tweens = menu_.engine().tweens;
    for (eng::GameObject* picture : TipPictures())
        if (picture) tweens.Move(*picture, kPictureHidden, kPictureSeconds, eng::Ease::EaseOutCubic);
    if (eng::GameObject* board = pitch.get())
        tweens.Move(*board, kPitchHidden, kPictureSeconds, eng::Ease::EaseOutCubic);
    tweens.Move(menu_.gameObject(), kCameraHome, kPictureSeconds, eng::Ease::EaseOutCubic);
}

void MenuTips::ShowHelpCounter() {
    menu_kit::SetText(tipTextNum, std::to_string(tacCount + 1) + " of " + std::to_string(kHelpPages));
}

void MenuTips::ShowPage(int t) {
    if (t < 0 || t >= kHelpPages) return;
    const auto pictures = TipPictures();
    for (int page = 0; page < kHelpPages; ++page) {
        eng::GameObject* picture = pictures[static_cast<size_t>(page)];
        if (!picture) continue;
        menu_.engine().tweens.Move(*picture, page == t ? kPictureShown : kPictureHidden, kPictureSeconds,
                                   eng::Ease::EaseOutCubic);
    }
    const HelpPage& help = kHelpTexts[static_cast<size_t>(t)];
    menu_kit::SetText(tipTitleOb, help.title);
    menu_kit::SetText(tipTextOb, help.text);
}

std::array<eng::GameObject*, MenuTips::kHelpPages> MenuTips::TipPictures() const {
    return {tac1.get(), tac2.get(), tac3.get(), tac4.get(), tac5.get()};
}

eng::Camera* MenuTips::MenuCamera() const { return menu_.gameObject().GetComponent<eng::Camera>(); }
