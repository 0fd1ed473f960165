/*
 * Moves the camera, the board and the five pictures in world space while MenuNavigation slides the
 * panels over them. The page in tacCount picks the counter, the texts and the picture, and
 * together with isOpen_ it tells PlaceArt where everything belongs. Spots are given for a
 * one-column view and pass through Shown or Hidden before use. Reset sets the camera size and
 * column middle that Fit compares against, and Fit places the art anew only when one of them
 * changes.
 */
#include "frontend/MenuTips.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "frontend/MenuArea.h"
#include "frontend/MenuKit.h"

namespace {

struct HelpPage {
    const char* title;
    const char* text;
};

// Entry n appears with picture n of TipPictures, so the two orders have to match.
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
    camSize = FittedCamSize();
    if (eng::Camera* camera = MenuCamera()) camera->orthographicSize = camSize;
    contentX_ = Shown({}).x;
    PlaceArt();
}

// The screen's height in canvas units, in world units.
float MenuTips::FittedCamSize() const {
    const eng::UiCanvas* root = canvas.get();
    const eng::Input& input = menu_.engine().input;
    // Without a canvas the scale is taken as the screen's width over the reference width. A screen
    // 1600 pixels high at scale 2 is 800 canvas units high.
    const float canvasHeight = root ? input.ScreenHeight() / root->Scale()
                                    : input.ScreenHeight() * eng::UiCanvas::kReferenceWidth / input.ScreenWidth();
    // Halved because the orthographic size measures from the middle of the view to its top.
    return canvasHeight * kWorldPerCanvas / 2;
}

void MenuTips::Fit() {
    const float size = FittedCamSize();
    const float contentX = Shown({}).x;
    // Exact comparison is enough: an unchanged canvas gives the same floats again, and any real
    // change should place the art anew.
    if (size == camSize && contentX == contentX_) return;
    camSize = size;
    contentX_ = contentX;
    if (eng::Camera* camera = MenuCamera()) camera->orthographicSize = camSize;
    PlaceArt();
}

eng::Vec3 MenuTips::Shown(eng::Vec3 spot) const {
    const eng::UiCanvas* root = canvas.get();
    return root ? eng::Vec3{spot.x + tryvaro::MenuArea::ContentX(*root) * kWorldPerCanvas, spot.y, spot.z} : spot;
}

eng::Vec3 MenuTips::Hidden(eng::Vec3 spot) const {
    const eng::UiCanvas* root = canvas.get();
    if (!root) return spot;
    // Out of a one-column view as made; as much farther out as a wider view reaches.
    const float beyond = std::max(root->Width() * kWorldPerCanvas - tryvaro::pitch::kViewWidth, 0.f) / 2;
    // A view 10 units wider than the pitch's view width adds 5 on each side, so a spot at 25 moves
    // to 30 and one at -25 to -30. A narrower view adds nothing, so spots are never pulled
    // inwards.
    return {spot.x + (spot.x < 0 ? -beyond : beyond), spot.y, spot.z};
}

// At once: a turned screen shows the board where the new shape wants it, not on its way there.
void MenuTips::PlaceArt() {
    eng::Tweens& tweens = menu_.engine().tweens;
    auto put = [&](eng::GameObject* art, eng::Vec3 at) {
        if (!art) return;
        // A move still running would carry the object on to its old target after it has been
        // placed.
        tweens.Stop(*art);
        art->SetPosition(at);
    };
    put(pitch.get(), isOpen_ ? Shown(kPitchShown) : Hidden(kPitchHidden));
    const auto pictures = TipPictures();
    for (int page = 0; page < kHelpPages; ++page)
        put(pictures[static_cast<size_t>(page)],
            isOpen_ && page == tacCount ? Shown(kPictureShown) : Hidden(kPictureHidden));
}

void MenuTips::StepZoom() {
    if (!camZooming) return;
    eng::Camera* camera = MenuCamera();
    if (camera && camera->orthographicSize <= camSize) {
        // The step is per call, not per second. The last one may take the size past camSize, by at
        // most kZoomStep; without a camera the zoom ends at once.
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
    // The glide and the slides do not test isAnimating themselves, so they can all start together,
    // but the test above has to come before the first of them raises it.
    camZooming = true;
    isOpen_ = true;
    nav_.Glide(menu_.gameObject(), kZoomTarget);
    nav_.SlideLeft(teamScreen);
    nav_.SlideLeft(MenuNavigation::kSharedPanel);
    nav_.SlideIn(MenuNavigation::kTips);
    ShowHelpCounter();
    if (eng::GameObject* board = pitch.get())
        menu_.engine().tweens.Move(*board, Shown(kPitchShown), kPictureSeconds, eng::Ease::EaseOutCubic);
    ShowPage(tacCount);
}

void MenuTips::NextPage() {
    // After the last page comes the first: from tacCount 4 it goes to 0, and the counter reads 1
    // of 5.
    tacCount = tacCount >= kHelpPages - 1 ? 0 : tacCount + 1;
    ShowHelpCounter();
    ShowPage(tacCount);
}

void MenuTips::Close() {
    if (nav_.isAnimating) return;
    // Cleared before the art leaves, so that a Fit on the way out places it at the hidden spots.
    isOpen_ = false;
    MovePicturesAway();
    nav_.SlideRight(MenuNavigation::kTips);
    nav_.SlideIn(MenuNavigation::kSharedPanel);
    nav_.SlideIn(teamBack);
}

void MenuTips::MovePicturesAway() {
    eng::Tweens& tweens = menu_.engine().tweens;
    for (eng::GameObject* picture : TipPictures())
        if (picture) tweens.Move(*picture, Hidden(kPictureHidden), kPictureSeconds, eng::Ease::EaseOutCubic);
    if (eng::GameObject* board = pitch.get())
        tweens.Move(*board, Hidden(kPitchHidden), kPictureSeconds, eng::Ease::EaseOutCubic);
    // A plain tween rather than Glide, so the camera's way home does not count as a slide; presses
    // are held only for the panels' 0.75 seconds, not for this full second.
    tweens.Move(menu_.gameObject(), kCameraHome, kPictureSeconds, eng::Ease::EaseOutCubic);
}

void MenuTips::ShowHelpCounter() {
    menu_kit::SetText(tipTextNum, std::to_string(tacCount + 1) + " of " + std::to_string(kHelpPages));
}

void MenuTips::ShowPage(int t) {
    if (t < 0 || t >= kHelpPages) return;
    const auto pictures = TipPictures();
    // Every picture gets a move, not just the new one, so the page shown before need not be
    // remembered. A picture the scene left out is skipped, and its texts still appear.
    for (int page = 0; page < kHelpPages; ++page) {
        eng::GameObject* picture = pictures[static_cast<size_t>(page)];
        if (!picture) continue;
        menu_.engine().tweens.Move(*picture, page == t ? Shown(kPictureShown) : Hidden(kPictureHidden),
                                   kPictureSeconds, eng::Ease::EaseOutCubic);
    }
    const HelpPage& help = kHelpTexts[static_cast<size_t>(t)];
    menu_kit::SetText(tipTitleOb, help.title);
    menu_kit::SetText(tipTextOb, help.text);
}

std::array<eng::GameObject*, MenuTips::kHelpPages> MenuTips::TipPictures() const {
    return {tac1.get(), tac2.get(), tac3.get(), tac4.get(), tac5.get()};
}

eng::Camera* MenuTips::MenuCamera() const { return menu_.gameObject().GetComponent<eng::Camera>(); }
