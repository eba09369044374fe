#pragma once
// VersionUtils: a label that shows the build's version: "ver_android_<version>_<channel>", set when first shown.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Text;
}

class VersionUtils : public engine::Behaviour {
public:
    static std::string VersionText();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Text> text;
};
