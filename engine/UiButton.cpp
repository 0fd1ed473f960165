/*
 * Runs a button's handler, if it has one and is interactable.
 */
#include "engine/UiButton.h"

namespace eng {

void UiButton::Click() {
    if (interactable && onClick) onClick();
}

}  // namespace eng
