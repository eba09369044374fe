#pragma once
// MsgBoxManager: shows message boxes taken from the shared pool of the box template, under MsgBoxPanel, several
// at once if asked. Without a template or a panel nothing is shown (logged).
#include "core/SingletonMoonBehaviour.h"
#include "core/ZarnObjectPool.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageArgs.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class RectTransform;
} // namespace engine
class MsgBox;

class MsgBoxManager : public SingletonMoonBehaviour<MsgBoxManager> {
public:
    std::string MsgBoxTemplate = "Prefab/UI/MsgBox";
    engine::Ref<engine::RectTransform> MsgBoxPanel;

    // The box shown, or null.
    MsgBox* ShowMsgBox(const PageArgs& args);

    static void Describe(engine::ComponentFields<MsgBoxManager>& fields);

private:
    PoolTemplate pool;
};
