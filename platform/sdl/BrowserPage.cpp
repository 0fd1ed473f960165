#include "platform/sdl/BrowserPage.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <string>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace plat::browser {

namespace {

// The same folder is mounted by the page's start-up script (web/pre.js).
constexpr const char* kSettingsFolder = "/settings/";

std::function<std::string()>& ScreenDescriber() {
    static std::function<std::string()> describe;
    return describe;
}

void ToConsole(eng::Log::Level level, std::string_view text) {
    const std::string line(text);
    const int severity = level == eng::Log::Level::Error ? 2 : level == eng::Log::Level::Warning ? 1 : 0;
    EM_ASM({ console[$0 == 2 ? 'error' : $0 == 1 ? 'warn' : 'log'](UTF8ToString($1)); }, severity, line.c_str());
}

void RunOneFrame(void* loopPointer) {
    eng::FrameLoop& loop = *static_cast<eng::FrameLoop*>(loopPointer);
    if (loop.RunFrame()) return;
    emscripten_cancel_main_loop();
    // The last frame stays on screen.
    RunEnded(loop.Finish());
}

}  // namespace

void ConnectConsole() { eng::Log::SetSink(ToConsole); }

void FramePresented() {
    static bool told = false;
    if (told) return;
    told = true;
    EM_ASM({ if (Module['onFirstFrame']) Module['onFirstFrame'](); });
}

void QuietWhileHidden() {
    // SDL's audio context is made when the sound opens; the page suspends and resumes it. A
    // context still waiting for the first touch is left to SDL's own unlock.
    EM_ASM({
        var wasRunning = false;
        function follow(hidden) {
            var context = Module['SDL2'] && Module['SDL2'].audioContext;
            if (!context) return;
            if (hidden) {
                wasRunning = wasRunning || context.state == 'running';
                if (context.state == 'running') context.suspend();
            } else if (wasRunning) {
                wasRunning = false;
                context.resume();
            }
        }
        var byVisibility = function() { follow(document.hidden); };
        document.addEventListener('visibilitychange', byVisibility);
        document.addEventListener('freeze', function() { follow(true); });
        document.addEventListener('resume', byVisibility);
        window.addEventListener('pagehide', function() { follow(true); });
        window.addEventListener('pageshow', byVisibility);
    });
}

eng::RuntimePlatform DeviceKind() {
    const int kind = EM_ASM_INT({
        var touch = navigator.maxTouchPoints > 0 && matchMedia('(pointer: coarse)').matches;
        var apple = /iPhone|iPad|iPod/.test(navigator.userAgent) || (/Macintosh/.test(navigator.userAgent) && touch);
        return apple ? 2 : touch ? 1 : 0;
    });
    return kind == 2 ? eng::RuntimePlatform::IPhone : kind == 1 ? eng::RuntimePlatform::Android : eng::RuntimePlatform::Desktop;
}

float DrawingDpi(eng::RuntimePlatform kind, float pixelsPerCssPixel) {
    constexpr float kHandheldCssPixelsPerInch = 160, kDesktopCssPixelsPerInch = 96;
    const bool handheld = kind != eng::RuntimePlatform::Desktop;
    return (handheld ? kHandheldCssPixelsPerInch : kDesktopCssPixelsPerInch) * pixelsPerCssPixel;
}

std::string SettingsFolder() { return kSettingsFolder; }

void PersistSettings() {
    // One copy at a time: two at once may each find the other's half-written state. A write made
    // while one runs is carried by one more copy after it. Module.settingsSaving tells the page
    // (and the tests) that the last write has not reached IndexedDB yet.
    EM_ASM({
        if (Module.settingsSaving) {
            Module.settingsSaveAgain = true;
            return;
        }
        function copy() {
            Module.settingsSaving = true;
            Module.settingsSaveAgain = false;
            FS.syncfs(false, function(error) {
                if (error) console.warn('Settings could not be kept in IndexedDB: ' + error);
                if (Module.settingsSaveAgain) copy();
                else Module.settingsSaving = false;
            });
        }
        copy();
    });
}

void RunEnded(int status) {
    PersistSettings();
    EM_ASM({ if (Module['onRunEnded']) Module['onRunEnded']($0); }, status);
}

bool OpenInNewTab(std::string_view url) {
    const std::string target(url);
    // No opener: the page opened cannot script the game's page. The browser then hands back no
    // window either, so a blocked pop-up cannot be told from an opened one.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, target.c_str());
    return true;
}

void OfferScreenDescription(std::function<std::string()> describe) { ScreenDescriber() = std::move(describe); }

void RunEachRefresh(eng::FrameLoop& loop) {
    // Zero frames per second: paced by requestAnimationFrame, which the browser also stops while
    // the tab is hidden. The stack of the caller stays in place, so its objects live on.
    emscripten_set_main_loop_arg(RunOneFrame, &loop, 0, 1);
    __builtin_unreachable();
}

}  // namespace plat::browser

// Called from the page (web/pre.js); the text lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tryvaro_describe_screen() {
    static std::string text;
    const auto& describe = plat::browser::ScreenDescriber();
    text = describe ? describe() : "{}";
    return text.c_str();
}

#endif
