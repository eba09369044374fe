#pragma once
// AudioClip: a loaded sound, named by its resource path ("sound/<name>").
// - Its length is known once loaded; the backend's handle says which sound it holds.
#include <cstdint>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string path, double length, std::uint64_t handle)
        : path(std::move(path)), length(length), handle(handle) {}

    const std::string& Path() const { return path; }
    double Length() const { return length; } // seconds
    std::uint64_t Handle() const { return handle; }

private:
    std::string path;
    double length;
    std::uint64_t handle;
};

} // namespace engine
