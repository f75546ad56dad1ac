#pragma once

#include <QString>

#include <vector>

namespace lexo::jet {

enum class TokenKind { Name, BracketName, Number, String, Date, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    QString text; // a name without brackets, a string's value, a date's inner text, a symbol
    int pos = 0;  // offset of the token's first character in the source text
};

// Splits Jet SQL into tokens. Throws JetError(SyntaxError) on an unterminated string, bracket or
// date and on characters that have no place in the dialect.
std::vector<Token> tokenizeJetSql(const QString& sql);

// A cursor over the tokens with the helpers every parser of the dialect needs.
class TokenStream {
public:
    TokenStream(std::vector<Token> tokens, const QString& sql);

    const Token& peek(int ahead = 0) const;
    const Token& next();
    bool atEnd() const { return peek().kind == TokenKind::End; }
    // A bare (unbracketed) name equal to word, without regard to case.
    bool isKeyword(const char* word, int ahead = 0) const;
    bool isSymbol(const char* symbol, int ahead = 0) const;
    bool acceptKeyword(const char* word);
    bool acceptSymbol(const char* symbol);
    void expectKeyword(const char* word);
    void expectSymbol(const char* symbol);
    // A table, field or parameter name: bracketed, or bare and not a reserved word.
    bool isName(int ahead = 0) const;
    QString expectName(const char* what);
    [[noreturn]] void fail(const QString& message) const;
    [[noreturn]] void failAt(const QString& message, int pos) const;
    const QString& sql() const { return sql_; }

private:
    std::vector<Token> tokens_;
    QString sql_;
    size_t index_ = 0;
};

// Reserved words that end a clause and can never be a bare alias or field name.
bool isReservedWord(const QString& word);

} // namespace lexo::jet
