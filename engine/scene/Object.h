#pragma once
// Object: what game objects and components share: an instance id and a life token.
// - The token dies with the object; Ref<T> watches it, so a handle kept across frames notices destruction.
// - A copy (a clone) gets its own id and its own token.
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct LifeToken {
    bool alive = true;
};
} // namespace detail

class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t InstanceId() const;
    const std::shared_ptr<detail::LifeToken>& Token() const;

private:
    std::uint64_t instanceId;
    std::shared_ptr<detail::LifeToken> token;
};

} // namespace engine
