#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lexo::jet {

// Jet's Like pattern: * any run, ? one character, # one digit, [abc], [a-z], [!a-z],
// and [*] [?] [#] [[] for the characters themselves. Letters match without regard to case
// (Unicode simple case folding, so one character stays one character for ? and classes).
// Compile once, match many texts.
class LikePattern {
public:
    // Throws JetError (SyntaxError) on a "[" without its "]".
    explicit LikePattern(const QString& pattern);

    bool matches(const QString& text) const;
    // The text as UTF-8 (what SQLite hands over); avoids building a QString per row. text[bytes]
    // must be a NUL byte, as it is in SQLite's texts.
    bool matchesUtf8(const char* text, std::size_t bytes) const;

private:
    enum class Kind : unsigned char { Char, Any, Digit, Class, Star };
    struct Element {
        Kind kind;
        bool negated = false;
        char32_t ch = 0;         // Char: the folded character
        unsigned classIndex = 0; // Class: index into classes_
    };
    struct Range {
        char32_t low, high;
    };
    struct CharClass {
        std::vector<Range> ranges;
    };

    // "*text*" with plain characters only: the text's bytes are searched for those that can
    // start its first character, and only from there decoded.
    struct Infix {
        std::vector<char32_t> chars; // folded
        std::string leads;           // every byte that can start a character folding to chars[0]
    };

    bool elementMatches(const Element& e, char32_t c) const;
    bool matchFolded(const char32_t* text, size_t length) const;
    void findInfix();
    bool containsInfix(const Infix& infix, const char* text, std::size_t bytes) const;

    std::vector<Element> elements_;
    std::vector<CharClass> classes_;
    std::optional<size_t> prefixElements_; // the elements before the one star that ends the pattern
    std::optional<Infix> infix_;
};

// A character as Like compares it: its simple case folding (ASCII by table).
char32_t likeFold(char32_t c);
// Every code point that Like takes for c: its folding first, then each other one that folds to it.
std::vector<char32_t> likeForms(char32_t c);

// Wraps *, ?, # and [ in brackets so that a user's text matches itself in a Like pattern.
QString escapeLikeLiteral(const QString& text);

} // namespace lexo::jet
