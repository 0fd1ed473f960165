// What a backend gives the engine: events and screen, frame time, drawing, sound, links, files.
#pragma once

#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Input.h"

namespace eng {

class Engine;

class Platform {
public:
    virtual ~Platform() = default;

    // Feeds this frame's pointer events and screen size to the engine; false when the user quits.
    virtual bool PumpEvents(Engine& engine) = 0;
    // Seconds since the previous frame.
    virtual float FrameSeconds() = 0;
    virtual void Present(const DrawList& list) = 0;
    // False where nothing is shown, so the loop need not build what a frame shows.
    virtual bool ShowsFrames() const { return true; }
    virtual AudioDevice& AudioOut() = 0;
    virtual bool OpenURL(std::string_view url) = 0;
    // Folder for the settings file, ending in a separator; empty keeps settings in memory.
    virtual std::string PreferencePath() = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual RuntimePlatform Kind() const { return RuntimePlatform::Desktop; }
    // True while the app is in the background; the loop then freezes game time.
    virtual bool IsPaused() const { return false; }
    // Our own CPU seconds for the last frame shown: from the start of the frame (its events) to
    // handing the frame to the renderer's present, so not what the driver does after that;
    // negative where no frame was shown.
    virtual double LastFrameCpuSeconds() const { return -1; }
    // Writes what the window shows as a PNG; false where there is no window.
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
};

}  // namespace eng
