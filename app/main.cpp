// tryvaro: the game's one binary. With no arguments it opens the window at the first scene.
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tryvaro::Options options;
    if (auto error = tryvaro::ParseOptions(args, options)) {
        std::fprintf(stderr, "tryvaro: %s\n%s", error->c_str(), tryvaro::UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", tryvaro::UsageText().c_str());
        return 0;
    }
    return tryvaro::RunApp(options);
}
