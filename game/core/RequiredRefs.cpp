/*
 * Runs a component's own ListRequired against an empty collector, and switches the component off
 * if any name is left in it.
 */
#include "game/core/RequiredRefs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Debug.h"

namespace game {
namespace {

std::string ClassName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it. On failure the
    // mangled name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 ? plain.get() : mangled;
}

}  // namespace

std::vector<std::string> RequiredRefs::MissingOf(const IRequiredRefs& component) {
    RequiredRefs refs;
    component.ListRequired(refs);
    return refs.missing;
}

bool RequiredRefs::Check(engine::Component& component, const IRequiredRefs& refs) {
    const std::vector<std::string> missing = MissingOf(refs);
    if (missing.empty()) return true;
    std::string fields;
    // The separator goes before each name but the first, giving "canvasHUD, buttonBroom" when both
    // are unset.
    for (const std::string& name : missing) fields += (fields.empty() ? "" : ", ") + name;
    engine::Debug::Log("%s on \"%s\" is turned off: %s not set", ClassName(component).c_str(),
                       component.gameObject()->name.c_str(), fields.c_str());
    component.SetEnabled(false);
    return false;
}

}  // namespace game
