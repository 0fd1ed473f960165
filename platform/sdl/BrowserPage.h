// What the window backend does differently inside a web page: the console for the log, settings
// kept in the browser's IndexedDB, links in a new tab, and one frame per display refresh.
// Every function here exists only in the browser build.
#pragma once

#ifdef __EMSCRIPTEN__

#include <functional>
#include <string>
#include <string_view>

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
// Hands the loop to the browser, which calls it once per refresh; never returns.
[[noreturn]] void RunEachRefresh(eng::FrameLoop& loop);

}  // namespace plat::browser

#endif
