/*
 * Gives every drawn widget its object's rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

// The result is dropped; Of adds a missing RectTransform.
void Graphic::Awake() { RectTransform::Of(gameObject()); }

}  // namespace engine
