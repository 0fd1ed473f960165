// The menu's tips screen: the camera's glide towards the board, the board and its five pictures
// that slide in behind the screen, and the help pages cycled through on it. The camera shows the
// world at the canvas's scale, so the board keeps to the canvas on every screen shape; on a wide
// screen it stands in the content column. Part of the menu component, whose object is the menu
// scene's camera; the scene hands it the canvas, the board, pictures and texts.
#pragma once

#include <array>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiCanvas.h"
#include "engine/UiText.h"
#include "frontend/MenuNavigation.h"
#include "records/PitchGeometry.h"

class MenuTips {
public:
    static constexpr int kHelpPages = 5;
    static constexpr float kPictureSeconds = 1;  // pitch, tip pictures and camera on the tips screen
    static constexpr float kZoomStep = 0.05f;
    static constexpr eng::Vec3 kZoomTarget{-0.1f, -3, -1};
    static constexpr eng::Vec3 kCameraHome{0, 0, -1};
    static constexpr eng::Vec3 kPitchShown{0, -3.25f, 0};
    static constexpr eng::Vec3 kPitchHidden{25, -3.25f, 0};
    static constexpr eng::Vec3 kPictureShown{0, -4, 0};
    static constexpr eng::Vec3 kPictureHidden{-25, -4, 0};
    // The view is the pitch's view width across the reference width of the canvas.
    static constexpr float kWorldPerCanvas = tryvaro::pitch::kViewWidth / eng::UiCanvas::kReferenceWidth;

    MenuTips(eng::Component& menu, MenuNavigation& nav) : menu_(menu), nav_(nav) {}

    // Set by the scene.
    eng::Ref<eng::UiCanvas> canvas;
    eng::Ref<eng::GameObject> pitch;
    eng::Ref<eng::GameObject> tac1, tac2, tac3, tac4, tac5;
    eng::Ref<eng::UiText> tipTitleOb, tipTextOb, tipTextNum;

    float camSize = 0;
    bool camZooming = false;
    int tacCount = 0;
    int teamBack = 0;

    // Page one, and the camera fitted to the canvas, for a fresh visit.
    void Reset();
    // Each frame: when the canvas has changed its scale or shape, the camera follows it and the
    // board and pictures stand where the new shape puts them.
    void Fit();
    // Each frame of the camera's glide in, it opens up towards the size it had.
    void StepZoom();
    // From the screen teamScreen, on a random page.
    void Open(int teamScreen);
    void NextPage();
    // Back to the screen the tips were opened from.
    void Close();

private:
    // A spot made for one column moved to where this screen shows it: into the content column of
    // a wide screen, or beyond the edge of its wider view for a spot out of view.
    eng::Vec3 Shown(eng::Vec3 spot) const;
    eng::Vec3 Hidden(eng::Vec3 spot) const;
    float FittedCamSize() const;
    void PlaceArt();
    void MovePicturesAway();
    void ShowHelpCounter();
    // Shows help page t (0 to 4): its picture, title and text.
    void ShowPage(int t);
    std::array<eng::GameObject*, kHelpPages> TipPictures() const;
    eng::Camera* MenuCamera() const;

    eng::Component& menu_;
    MenuNavigation& nav_;
    bool isOpen_ = false;  // the board stands behind the tips screen
    float contentX_ = 0;   // the content column's middle the art stands for, world units
};
