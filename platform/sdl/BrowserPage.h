// What the window backend does differently inside a web page: the console for the log, settings
// kept in the browser's IndexedDB, links in a new tab, one frame per display refresh, the page's
// cover until the first frame, sound that goes quiet with the page, and the device it runs on.
// Every function here exists only in the browser build.
#pragma once

#ifdef __EMSCRIPTEN__

#include <functional>
#include <string>
#include <string_view>

#include "engine/Input.h"

namespace eng {
class FrameLoop;
}

namespace plat::browser {

// Log lines go to the console at their level.
void ConnectConsole();
// The folder the page mounts on IndexedDB and fills before the game starts, ending in '/'.
std::string SettingsFolder();
// Copies the settings folder to IndexedDB; the page may be closed at any moment after a write.
void PersistSettings();
bool OpenInNewTab(std::string_view url);
// The page's Module.describeScreen() returns what this gives.
void OfferScreenDescription(std::function<std::string()> describe);
// Tells the page, once, that the game's first frame is on the canvas: its cover may go.
void FramePresented();
// The sound is suspended while the page is hidden or frozen, and resumes when it shows again.
void QuietWhileHidden();
// A phone or tablet, by what the browser says of its system and its pointer, or a desktop.
eng::RuntimePlatform DeviceKind();
// Dots per inch of the drawing buffer: phones and tablets lay out about 160 CSS pixels to an inch,
// desktops 96.
float DrawingDpi(eng::RuntimePlatform kind, float pixelsPerCssPixel);
// Tells the page that the run is over, with its exit status, once whatever it wrote is on its way
// to IndexedDB. A headless run in a page ends in main(); the window's, in the browser's loop.
void RunEnded(int status);
// Hands the loop to the browser, which calls it once per refresh; never returns.
[[noreturn]] void RunEachRefresh(eng::FrameLoop& loop);

}  // namespace plat::browser

#endif
