// What a backend gives the engine: events and screen, frame time, drawing, sound, links, files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Input.h"

namespace eng {

class Engine;

// A run of the game, one frame at a time, so that any backend's loop can drive it: a desktop
// loop calls it until it ends, a browser calls it once per display refresh.
class FrameLoop {
public:
    virtual ~FrameLoop() = default;
    // Plays one frame; false once the run has ended.
    virtual bool RunFrame() = 0;
    // Closes the ended run and gives its exit status.
    virtual int Finish() = 0;
};

// What the last frame shown cost, as far as a backend can tell; a figure it cannot tell is negative.
struct FrameCosts {
    // Our own CPU seconds: from the start of the frame (its events) to handing the frame to the
    // renderer's present, so not what the driver does after that.
    double ownCpuSeconds = -1;
    // The whole process's CPU seconds, every thread (a software rasteriser's too), from the start
    // of the frame before to the start of this one: what a frame costs the device all told.
    double processCpuSeconds = -1;
    // Pixels filled over the picture's (plat::FillMeter), where the backend was asked to count.
    double fills = -1;
    int drawCalls = -1;
};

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
    // A folder chosen for the run, ending in a separator, used in place of PreferencePath().
    std::string settingsFolder;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    // Turns the screen a quarter, as a phone turned in the hand: its width and height swap, and
    // the engine hears of it with the next frame's events.
    virtual void TurnScreen() = 0;
    virtual RuntimePlatform Kind() const { return RuntimePlatform::Desktop; }
    // True while the app is in the background; the loop then freezes game time.
    virtual bool IsPaused() const { return false; }
    // True once for each spell in the background since the last call, also one that began and
    // ended between two pumps (a browser tab hidden and shown again, whose events wait for its
    // next frame), so that the game hears of every one.
    virtual bool ConsumeBackgroundSpell() { return false; }
    // Whether the last PumpEvents brought anything that may change a still frame (a touch, a key,
    // the window shown, uncovered, resized or refocused). A backend that cannot tell says yes.
    virtual bool HadNews() const { return true; }
    // Waits off the processor until an event is queued, at most `seconds`; where the frames are
    // paced from outside (a browser), returns at once.
    virtual void AwaitEvent(double /*seconds*/) {}
    virtual FrameCosts LastFrameCosts() const { return {}; }
    // Set before the first frame: the backend counts each frame's fills, which costs it a clip of
    // every triangle it draws.
    bool countsFills = false;
    // Writes what the window shows as a PNG; false where there is no window.
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
    // Drives the run to its end and gives its exit status.
    virtual int Run(FrameLoop& loop) {
        while (loop.RunFrame()) {
        }
        return loop.Finish();
    }
    // Called after the game has written a file under PreferencePath.
    virtual void FilesWritten() {}
    // Lets the world outside ask what the screen offers to press (a page's tests tap buttons by
    // name); a backend with nobody outside to ask ignores it.
    virtual void OfferScreenDescription(std::function<std::string()> /*describe*/) {}
};

}  // namespace eng
