// The menu's tips screen: the camera's glide towards the board, the board and its five pictures
// that slide in behind the screen, and the help pages cycled through on it. Part of the menu
// component, whose object is the menu scene's camera; the scene hands it the board, pictures and texts.
#pragma once

#include <array>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiText.h"
#include "frontend/MenuNavigation.h"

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

    MenuTips(eng::Component& menu, MenuNavigation& nav) : menu_(menu), nav_(nav) {}

    // Set by the scene.
    eng::Ref<eng::GameObject> pitch;
    eng::Ref<eng::GameObject> tac1, tac2, tac3, tac4, tac5;
    eng::Ref<eng::UiText> tipTitleOb, tipTextOb, tipTextNum;

    float camSize = 0;
    bool camZooming = false;
    int tacCount = 0;
    int teamBack = 0;

    // Page one, and the camera fitted to the screen's shape, for a fresh visit.
    void Reset();
    // Each frame of the camera's glide in, it opens up towards the size it had.
    void StepZoom();
    // From the screen teamScreen, on a random page.
    void Open(int teamScreen);
    void NextPage();
    // Back to the screen the tips were opened from.
    void Close();

private:
    void MovePicturesAway();
    void ShowHelpCounter();
    // Shows help page t (0 to 4): its picture, title and text.
    void ShowPage(int t);
    std::array<eng::GameObject*, kHelpPages> TipPictures() const;
    eng::Camera* MenuCamera() const;

    eng::Component& menu_;
    MenuNavigation& nav_;
};
