// The font loader fed any bytes as the shipped font: it loads the file or refuses it with one log
// line, and never reads outside the bytes (AddressSanitizer watches every read). Glyph outlines
// are trusted once the file's checksum adds up (see Font::FromBytes), so nothing here rasterises.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/Font.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Log::Clear();
    const auto font = plat::Font::FromBytes(std::vector<unsigned char>(data, data + size), "fuzz.ttf");
    if (!font) {
        FUZZ_CHECK(eng::Log::ErrorCount() == 1);
        return 0;
    }
    FUZZ_CHECK(eng::Log::Lines().empty());
    for (char32_t c = 0; c < 300; ++c) FUZZ_CHECK(font->Drawn(c) == c || font->Drawn(c) == U'?');
    const plat::LineMetrics metrics = font->Metrics(20);
    (void)metrics;
    return 0;
}
