#pragma once

#include <QString>

namespace lexo::filter {

// Lexical helpers over Jet SQL text: they skip string literals ('...' and "...", quotes doubled
// inside) and bracketed names, so a word typed by a user never counts as a keyword.

enum class Depth { TopLevel, Any };

// The position of the first keyword outside literals, or -1. A keyword of several words
// ("ORDER BY") matches them separated by any run of white space; case is ignored; the match
// must stand as whole words. TopLevel ignores text inside parentheses (subqueries).
int findKeyword(const QString& text, const QString& keyword, Depth depth, int from = 0);
bool containsKeyword(const QString& text, const QString& keyword, Depth depth);

// True when the text holds needle outside literals, without regard to case.
bool containsOutsideLiterals(const QString& text, const QString& needle);

// The position of the first ";" outside literals, or -1.
int findSemicolon(const QString& text);

// Upper-cases the text outside string literals, so literals keep their meaning.
QString upperOutsideLiterals(const QString& text);

// Removes leading and trailing blanks only (line breaks stay, as the old engine's texts need).
QString trimBlanks(const QString& text);

// A single-quoted SQL text literal: quote, the text escaped by EscapeSQLText, quote.
QString sqlTextLiteral(const QString& text);

} // namespace lexo::filter
