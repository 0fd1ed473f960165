#include "frontend/LoadTextScript.h"

#include <array>

#include "engine/Engine.h"

namespace {

// The text each value of whichLoadText shows next: two dots, three, then one again.
constexpr std::array<const char*, 3> kLoadTexts{"Loading . .", "Loading . . .", "Loading ."};

}  // namespace

void LoadTextScript::Update() {
    loadCounter += engine().time.DeltaTime();
    if (loadCounter < kStepSeconds) return;
    const auto index = static_cast<size_t>(whichLoadText) % kLoadTexts.size();
    if (eng::UiText* text = loadText.get()) text->text = kLoadTexts[index];
    whichLoadText = static_cast<int32_t>((index + 1) % kLoadTexts.size());
    loadCounter = 0;
}

void LoadTextScript::SetAdText(bool isSuccess) {
    if (eng::UiText* text = adText.get()) text->text = isSuccess ? "Thank you!" : "Ad failed to load";
}
