#pragma once

namespace game {

class RequiredRefs;

// A component whose scene must set some of its references. It names them in
// one place, ListRequired: its start checks them (RequiredRefs::Check) and
// the content tests hold every scene builder to the same list.
class IRequiredRefs {
public:
    virtual ~IRequiredRefs() = default;
    virtual void ListRequired(RequiredRefs& refs) const = 0;
};

}  // namespace game
