#pragma once
// The interface's component classes, by the type names their templates use; and the interface's statics as a new
// process has them.
namespace engine {
class ComponentRegistry;
}

void RegisterUiComponents(engine::ComponentRegistry& registry);
void ResetUiState();
