/*
 * Paints icons by rendering short-lived models with a camera and light of its own. A job moves
 * from the waiting list to the requested one and from there to PaintJobs, so it is handled once at
 * most. The texture handed out by Add is the one that later receives the pixels, so whoever holds
 * it needs no second look-up. While painting, the scene's directional lights and ambient light are
 * changed, and they are put back at the end.
 */
#include "content/icons/IconStudio.h"

#include <algorithm>
#include <cmath>

#include "content/models/ModelKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace content {

namespace {

constexpr glm::vec3 STAGE{0.0f, -500.0f, 0.0f};
constexpr float FIELD_OF_VIEW = 30.0f;
// Three-quarter view from the front and a little above.
constexpr glm::vec3 VIEW{18.0f, 200.0f, 0.0f};

// The camera picks objects by their own layer, so children need it as well as the root; a part
// left out would be missing from the icon.
void OnLayer(engine::GameObject* object, int layer) {
    object->layer = layer;
    for (engine::Transform* child : object->transform()->Children()) OnLayer(child->gameObject(), layer);
}

// The smallest box around everything the model draws.
bool Bounds(engine::GameObject* model, glm::vec3& low, glm::vec3& high) {
    // The first box replaces low and high, which the caller leaves unset; later boxes widen them.
    // On false they still hold nothing usable.
    bool any = false;
    for (auto* renderer : model->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds b = renderer->WorldBounds();
        low = any ? glm::min(low, b.min()) : b.min();
        high = any ? glm::max(high, b.max()) : b.max();
        any = true;
    }
    return any;
}

}  // namespace

std::shared_ptr<engine::Texture> IconStudio::Add(std::string name, Builder build) {
    auto icon = std::make_shared<engine::Texture>(SIZE, SIZE, std::move(name));
    waiting.push_back({icon, std::move(build)});
    return icon;
}

void IconStudio::Request(const engine::Texture& icon) {
    // Matches by address, not by name. An icon already requested or painted is no longer in the
    // list, so asking again does nothing.
    const auto job = std::find_if(waiting.begin(), waiting.end(), [&](const Job& j) { return j.icon.get() == &icon; });
    if (job == waiting.end()) return;
    requested.push_back(std::move(*job));
    waiting.erase(job);
}

void IconStudio::RequestAll() {
    for (Job& job : waiting) requested.push_back(std::move(job));
    waiting.clear();
}

void IconStudio::Update() {
    if (requested.empty()) return;
    // Taken out before painting, so a request made by a builder lands in the emptied list for a
    // later frame and does not disturb the loop.
    const std::vector<Job> jobs = std::move(requested);
    requested.clear();
    PaintJobs(jobs);
}

void IconStudio::PaintJobs(const std::vector<Job>& jobs) {
    engine::World* world = engine::World::Current();
    engine::RenderSystem* render = world ? world->GetSystem<engine::RenderSystem>() : nullptr;
    // Update has already taken these jobs off its list, so they are not tried again.
    if (!render || !render->HasGpu()) return;
    // Lit alike whichever scene asks: by the studio's own light and the
    // default ambient, not by the scene's.
    std::vector<engine::Light*> sceneSuns;
    // Gathered first and switched off in a second loop, so the list of enabled lights does not
    // change while it is walked. Lights that were already off are not gathered and stay off
    // afterwards.
    for (engine::Light* l : engine::Light::Enabled())
        if (l->type == engine::LightType::Directional) sceneSuns.push_back(l);
    for (engine::Light* l : sceneSuns) l->SetEnabled(false);
    const glm::vec4 sceneAmbient = engine::RenderSettings::ambientLight;
    engine::RenderSettings::ambientLight = engine::RenderSettings::DEFAULT_AMBIENT;
    // Camera, light and models all hang under the stage, so destroying it at the end clears up the
    // lot.
    engine::GameObject* stage = ModelKit::Empty("IconStage", transform(), STAGE);
    engine::GameObject* eye = ModelKit::Empty("IconCamera", stage->transform());
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetEnabled(false);  // it only draws when asked
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    // Only bit 31 is set. The 1 is unsigned because that bit is the sign bit of an int.
    camera->cullingMask = 1u << LAYER;
    engine::GameObject* sun = ModelKit::Empty("IconLight", stage->transform(), {}, {40.0f, 160.0f, 0.0f});
    sun->AddComponent<engine::Light>(engine::LightType::Directional)->intensity = 0.9f;

    for (const Job& job : jobs) {
        engine::GameObject* model = job.build(stage->transform());
        OnLayer(model, LAYER);
        glm::vec3 low, high;
        if (Bounds(model, low, high)) {
            eye->transform()->SetEulerAngles(VIEW);
            const glm::quat turn = eye->transform()->Rotation();
            const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
            const glm::vec3 centre = (low + high) * 0.5f;
            // Backs off until the model's box fits the square with a small border.
            const float limit = std::tan(glm::radians(FIELD_OF_VIEW * 0.5f)) * 0.92f;
            // The three bits of the corner number choose low or high on x, y and z. Each corner is
            // turned into camera space and must lie in front and inside the view narrowed to 92 %.
            // With 30 degrees the limit is about 0.246, so a corner at depth 4 may be 0.98 off the
            // axis.
            auto fits = [&](float distance) {
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
                    const glm::vec3 local = glm::inverse(turn) * (p - (centre - forward * distance));
                    if (local.z <= 0.01f || std::abs(local.x) > local.z * limit || std::abs(local.y) > local.z * limit)
                        return false;
                }
                return true;
            };
            // The minimum keeps the starting distance above zero; from zero, growing by 4 % a step
            // would never get anywhere.
            const float size = std::max(glm::length(high - low), 0.05f);
            float distance = size * 0.5f;
            while (!fits(distance)) distance *= 1.04f;
            eye->transform()->SetPosition(centre - forward * distance);
            // The box reaches half its diagonal from the centre at most, so planes a full diagonal
            // to either side enclose it.
            camera->nearClipPlane = std::max(0.01f, distance - size);
            camera->farClipPlane = distance + size;
            // The pixels are replaced as a whole, so an image of another size is turned down and
            // the icon stays blank.
            const auto image = render->RenderToTexture(*camera, SIZE, SIZE);
            if (image && image->width() == SIZE && image->height() == SIZE) job.icon->EditPixels() = image->Pixels();
        }
        // Switched off first, so it cannot show in the next job's picture even if the destruction
        // takes effect later.
        model->SetActive(false);
        engine::Destroy(model);
    }
    sun->SetActive(false);
    engine::Destroy(stage);
    for (engine::Light* l : sceneSuns) l->SetEnabled(true);
    engine::RenderSettings::ambientLight = sceneAmbient;
}

}  // namespace content
