/*
 * Sets up rectangles by their anchors, giving the other widget builders a common starting point.
 */
#include "content/ui/Layout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

// Zero size and offset make the rectangle match its anchors exactly. With equal anchors it is a
// mere point, so set sizeDelta after this call, which would reset it.
engine::RectTransform* Place(engine::GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    engine::RectTransform* rt = engine::RectTransform::Of(object);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = glm::vec2(0.0f);
    rt->SetAnchoredPosition(glm::vec2(0.0f));
    return rt;
}

// Changes only the horizontal values; the vertical anchors, size and offset stay as they were.
engine::RectTransform* CentreWidth(engine::RectTransform* rect, float width) {
    rect->anchorMin.x = 0.5f;
    rect->anchorMax.x = 0.5f;
    rect->sizeDelta.x = width;
    rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
    return rect;
}

engine::GameObject* Group(const std::string& name, engine::Transform* parent, bool active) {
    engine::GameObject* group = engine::GameObject::Create(name, parent);
    Place(group, glm::vec2(0.0f), glm::vec2(1.0f));
    group->SetActive(active);
    return group;
}

}  // namespace content::ui
