#include "engine/render/Resource.h"

#include <utility>

namespace engine {
namespace {

uint64_t nextId = 1;
int trackers = 0;
std::vector<uint64_t> released;

}  // namespace

Resource::Resource() : id(nextId++) {}

Resource::Resource(const Resource&) : id(nextId++) {}

Resource& Resource::operator=(const Resource&) {
    // The id stays: this is still the same resource, now with other data.
    Touch();
    return *this;
}

Resource::~Resource() {
    if (trackers > 0) released.push_back(id);
}

void Resource::TrackReleases(bool on) {
    trackers += on ? 1 : -1;
    if (trackers <= 0) {
        trackers = 0;
        released.clear();
    }
}

std::vector<uint64_t> Resource::TakeReleased() { return std::exchange(released, {}); }

}  // namespace engine
