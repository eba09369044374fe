#include "engine/scene/Object.h"

namespace engine {

namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Object::Object() : instanceId(NextInstanceId()), token(std::make_shared<detail::LifeToken>()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    token->alive = false;
}

std::uint64_t Object::InstanceId() const {
    return instanceId;
}

const std::shared_ptr<detail::LifeToken>& Object::Token() const {
    return token;
}

} // namespace engine
