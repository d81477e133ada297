#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Base of CPU-side data the renderer mirrors on the GPU (meshes, textures).
// Every instance has its own id; a copy is a new resource. The version moves
// on with each change so the renderer re-uploads lazily.
class Resource {
public:
    Resource();
    Resource(const Resource&);
    Resource& operator=(const Resource&);
    virtual ~Resource();

    uint64_t Id() const { return id; }
    uint32_t Version() const { return version; }
    // Marks the data as changed.
    void Touch() { ++version; }

    // Ids of resources freed since the last call, so GPU copies can go too.
    // Collected only while some renderer has asked for them (on and off
    // calls pair up); the game has one renderer to take them.
    static void TrackReleases(bool on);
    static std::vector<uint64_t> TakeReleased();

private:
    uint64_t id;
    uint32_t version = 1;
};

}  // namespace engine
