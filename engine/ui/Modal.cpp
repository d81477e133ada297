/*
 * Lists a popup in the ComponentRegistry from OnEnable until OnDisable.
 */
#include "engine/ui/Modal.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

void Modal::OnEnable() { ComponentRegistry<Modal>::Add(this); }

void Modal::OnDisable() { ComponentRegistry<Modal>::Remove(this); }

}  // namespace engine
