/*
 * Names a button by its object's id and runs its handler.
 */
#include "engine/UiButton.h"

#include "engine/Object.h"

namespace eng {

uint64_t UiButton::Control() const { return gameObject().Id(); }

void UiButton::Click() {
    if (interactable && onClick) onClick();
}

}  // namespace eng
