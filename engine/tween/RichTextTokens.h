#pragma once
// RichTextTokens: UTF-8 text with rich-text tags, split into tags and visible characters.
// - A tag is `<name>`, `<name=value>` or `</name>` (name: ASCII letters); any other '<' is a character.
// - A character is one UTF-8 code point, never cut; a malformed byte counts as one character.
// - Shown(n) is the text with its first n characters and every tag, so tags are never cut and stay balanced.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RichTextTokens {
public:
    explicit RichTextTokens(std::string_view text);

    int CharacterCount() const { return characters; }
    std::string Shown(int count) const;

private:
    struct Token {
        size_t offset;
        size_t length;
        bool tag;
    };
    std::string source;
    std::vector<Token> tokens;
    int characters = 0;
};

} // namespace engine
