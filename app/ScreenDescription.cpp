/*
 * Builds one JSON object from the engine's present state: the head's fields first, then an array
 * with one object for each tappable button. SummaryLine writes both the head and the items, and
 * the array is spliced into the head by hand at the end.
 */
#include "app/ScreenDescription.h"

#include <string>

#include "ads/LocalAdsService.h"
#include "ads/LocalBanner.h"
#include "app/SummaryLine.h"
#include "autoplay/MenuButtons.h"
#include "engine/Engine.h"

namespace tryvaro {

std::string DescribeScreen(const eng::Engine& engine) {
    SummaryLine head;
    head.Add("scene", engine.SceneName());
    head.Add("game_seconds", engine.time.time);
    head.Add("width", double(engine.input.ScreenWidth()));
    head.Add("height", double(engine.input.ScreenHeight()));
    // The banner's size tells which device the game took itself to be on.
    const LocalAdsService* ads = engine.FindObjectOfType<LocalAdsService>();
    // Without an ads service or a banner the key is left out.
    if (const LocalBanner* banner = ads ? ads->Banner() : nullptr)
        head.Add("banner", std::to_string(banner->Size().width) + "x" + std::to_string(banner->Size().height));
    std::string buttons;
    for (const MenuButton& button : MenuButtons(engine)) {
        if (!button.tappable) continue;
        SummaryLine item;
        item.Add("name", button.name);
        item.Add("label", button.label);
        item.Add("x", double(button.rect.x));
        item.Add("y", double(button.rect.y));
        item.Add("w", double(button.rect.width));
        item.Add("h", double(button.rect.height));
        buttons += (buttons.empty() ? "" : ",") + item.Text();
    }
    std::string text = head.Text();
    // Drops the head's closing brace so that the array can follow as one more field; the return
    // puts the brace back. The comma before "buttons" is right because the head has fields
    // already. With no button to tap, the array is [].
    text.pop_back();
    return text + ",\"buttons\":[" + buttons + "]}";
}

}  // namespace tryvaro
