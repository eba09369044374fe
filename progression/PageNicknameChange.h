#pragma once
// PageNicknameChange: the nickname popup ("PageNicknameChange"): the name on offer, in a field the player may type
// into, a button drawing a random one and the confirmation, which stores the name and announces nickname_change.
// - The field holds as many characters as the narrowest box that shows the nickname (the template's limit).
// - A name is kept without '<' and '>', so that no name can carry markup into the rich texts that show it.
// - Confirming a name with nothing to show (empty, or only blanks of any script: U+3000, zero-width spaces) keeps
//   the stored one.
// - Every close is without the closing announcement.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/pages/PageBase.h"

#include <string>
#include <string_view>

class PageNicknameChange : public PageBase {
public:
    engine::Ref<engine::InputField> input_name;
    engine::Ref<engine::Button> btn_random;
    engine::Ref<engine::Button> btn_ok;

    // The name with the rich-text brackets taken out.
    static std::string PlainName(std::string_view name);

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_random();
    void OnClick_ok();

    static void Describe(engine::ComponentFields<PageNicknameChange>& fields);

protected:
    void Awake() override;
};
