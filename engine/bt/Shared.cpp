/*
 * Keeps a per-thread pointer to the innermost scope's list; each scope restores the outer one, so
 * scopes must end in reverse order.
 */
#include "engine/bt/Shared.h"

namespace engine {

namespace {

thread_local std::vector<SharedBinding>* noting = nullptr;

} // namespace

SharedBindingScope::SharedBindingScope(std::vector<SharedBinding>& into) : outer(noting) {
    noting = &into;
}

SharedBindingScope::~SharedBindingScope() {
    noting = outer;
}

void SharedBindingScope::Note(const SharedBinding& binding) {
    if (noting != nullptr) noting->push_back(binding);
}

} // namespace engine
