#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IRequiredRefs.h"

namespace game {

// The references a component cannot do without, gathered by its
// ListRequired; those left unset are kept by name.
class RequiredRefs {
public:
    template <class T>
    void Require(const engine::Ref<T>& field, std::string_view name) {
        if (!field) missing.emplace_back(name);
    }
    // A list the scene fills: at least one entry, every entry set.
    template <class T>
    void Require(const std::vector<engine::Ref<T>>& list, std::string_view name) {
        bool set = !list.empty();
        for (const auto& entry : list) set = set && entry;
        if (!set) missing.emplace_back(name);
    }
    // An object that must carry a T, such as a crewmate's death object.
    template <class T>
    void RequireComponent(const engine::Ref<engine::GameObject>& object, std::string_view name) {
        if (!object || !object->GetComponent<T>()) missing.emplace_back(name);
    }

    // The fields of `component` its scene left unset.
    static std::vector<std::string> MissingOf(const IRequiredRefs& component);

    // Run once as a component starts. Anything missing turns the component
    // off, with one debug line naming it, its object and the fields, rather
    // than letting it skip a rule quietly or crash later.
    template <class C>
    static bool Check(C& component) {
        return Check(component, component);
    }

private:
    static bool Check(engine::Component& component, const IRequiredRefs& refs);

    std::vector<std::string> missing;
};

}  // namespace game
