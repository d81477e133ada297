/*
 * Keeps the registry of enabled lights: a light enters when enabled and leaves when disabled or
 * destroyed.
 */
#include "engine/render/Light.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

Light::~Light() { ComponentRegistry<Light>::Remove(this); }

void Light::OnEnable() { ComponentRegistry<Light>::Add(this); }

void Light::OnDisable() { ComponentRegistry<Light>::Remove(this); }

const std::vector<Light*>& Light::Enabled() { return ComponentRegistry<Light>::All(); }

}  // namespace engine
