#include "SqlTokenizer.h"

#include "JetError.h"

#include <QSet>

namespace lexo::jet {

namespace {

[[noreturn]] void syntaxError(const QString& message, const QString& sql, int pos) {
    throw JetError(ErrorCode::SyntaxError, message, sql, pos);
}

bool isNameStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c.category() == QChar::Mark_NonSpacing;
}

// Reads a quoted literal whose quote character is doubled inside it.
int readQuoted(const QString& sql, int start, QChar quote, QString& value) {
    int i = start + 1;
    const int n = static_cast<int>(sql.size());
    while (i < n) {
        if (sql[i] == quote) {
            if (i + 1 < n && sql[i + 1] == quote) {
                value += quote;
                i += 2;
                continue;
            }
            return i + 1;
        }
        value += sql[i++];
    }
    syntaxError(QStringLiteral("Unterminated string literal"), sql, start);
}

int readNumber(const QString& sql, int start) {
    const int n = static_cast<int>(sql.size());
    int i = start;
    while (i < n && sql[i].isDigit())
        ++i;
    if (i < n && sql[i] == u'.') {
        ++i;
        while (i < n && sql[i].isDigit())
            ++i;
    }
    if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
        int j = i + 1;
        if (j < n && (sql[j] == u'+' || sql[j] == u'-'))
            ++j;
        if (j < n && sql[j].isDigit()) {
            while (j < n && sql[j].isDigit())
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

std::vector<Token> tokenizeJetSql(const QString& sql) {
    std::vector<Token> tokens;
    const int n = static_cast<int>(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        if (c == u'[') {
            const int close = static_cast<int>(sql.indexOf(u']', i + 1));
            if (close < 0)
                syntaxError(QStringLiteral("Unterminated bracketed name"), sql, i);
            t.kind = TokenKind::BracketName;
            t.text = sql.mid(i + 1, close - i - 1);
            if (t.text.trimmed().isEmpty())
                syntaxError(QStringLiteral("Empty bracketed name"), sql, i);
            i = close + 1;
        } else if (c == u'\'' || c == u'"') {
            t.kind = TokenKind::String;
            i = readQuoted(sql, i, c, t.text);
        } else if (c == u'#') {
            const int close = static_cast<int>(sql.indexOf(u'#', i + 1));
            if (close < 0)
                syntaxError(QStringLiteral("Unterminated date literal"), sql, i);
            t.kind = TokenKind::Date;
            t.text = sql.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            t.kind = TokenKind::Number;
            const int end = readNumber(sql, i);
            t.text = sql.mid(i, end - i);
            i = end;
        } else if (isNameStart(c)) {
            int end = i + 1;
            while (end < n && isNamePart(sql[end]))
                ++end;
            t.kind = TokenKind::Name;
            t.text = sql.mid(i, end - i);
            i = end;
        } else {
            static const char* const twoChar[] = {"<=", ">=", "<>"};
            t.kind = TokenKind::Symbol;
            bool matched = false;
            for (const char* op : twoChar) {
                if (i + 1 < n && sql[i] == QLatin1Char(op[0]) && sql[i + 1] == QLatin1Char(op[1])) {
                    t.text = QString::fromLatin1(op);
                    i += 2;
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                if (!QStringLiteral("=<>+-*/\\&^(),;.!").contains(c))
                    syntaxError(QStringLiteral("Unexpected character '%1'").arg(c), sql, i);
                t.text = c;
                ++i;
            }
        }
        tokens.push_back(std::move(t));
    }
    Token end;
    end.pos = n;
    tokens.push_back(end);
    return tokens;
}

bool isReservedWord(const QString& word) {
    static const QSet<QString> words = {
        "ALL",        "ALTER",  "AND",   "AS",     "ASC",    "BETWEEN",    "BY",          "COLUMN",
        "CONSTRAINT", "CREATE", "CROSS", "DELETE", "DESC",   "DISTINCT",   "DISTINCTROW", "DROP",
        "EXISTS",     "FROM",   "FULL",  "GROUP",  "HAVING", "IN",         "INDEX",       "INNER",
        "INSERT",     "INTO",   "IS",    "JOIN",   "LEFT",   "LIKE",       "MOD",         "NOT",
        "NULL",       "ON",     "OR",    "ORDER",  "OUTER",  "PARAMETERS", "PIVOT",       "PRIMARY",
        "RIGHT",      "SELECT", "SET",   "TABLE",  "TOP",    "TRANSFORM",  "UNION",       "UNIQUE",
        "UPDATE",     "VALUES", "WHERE", "WITH",   "XOR",
    };
    return words.contains(word.toUpper());
}

TokenStream::TokenStream(std::vector<Token> tokens, const QString& sql)
    : tokens_(std::move(tokens)), sql_(sql) {}

const Token& TokenStream::peek(int ahead) const {
    const size_t i = index_ + static_cast<size_t>(ahead);
    return i < tokens_.size() ? tokens_[i] : tokens_.back();
}

const Token& TokenStream::next() {
    const Token& t = peek();
    if (index_ + 1 < tokens_.size())
        ++index_;
    return t;
}

bool TokenStream::isKeyword(const char* word, int ahead) const {
    const Token& t = peek(ahead);
    return t.kind == TokenKind::Name && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool TokenStream::isSymbol(const char* symbol, int ahead) const {
    const Token& t = peek(ahead);
    return t.kind == TokenKind::Symbol && t.text == QLatin1String(symbol);
}

bool TokenStream::acceptKeyword(const char* word) {
    if (!isKeyword(word))
        return false;
    next();
    return true;
}

bool TokenStream::acceptSymbol(const char* symbol) {
    if (!isSymbol(symbol))
        return false;
    next();
    return true;
}

void TokenStream::expectKeyword(const char* word) {
    if (!acceptKeyword(word))
        fail(QStringLiteral("Expected %1").arg(QLatin1String(word)));
}

void TokenStream::expectSymbol(const char* symbol) {
    if (!acceptSymbol(symbol))
        fail(QStringLiteral("Expected '%1'").arg(QLatin1String(symbol)));
}

bool TokenStream::isName(int ahead) const {
    const Token& t = peek(ahead);
    return t.kind == TokenKind::BracketName || (t.kind == TokenKind::Name && !isReservedWord(t.text));
}

QString TokenStream::expectName(const char* what) {
    if (!isName())
        fail(QStringLiteral("Expected %1").arg(QLatin1String(what)));
    return next().text;
}

void TokenStream::fail(const QString& message) const {
    const Token& t = peek();
    const QString near =
        t.kind == TokenKind::End ? QStringLiteral("end of statement") : QStringLiteral("'%1'").arg(t.text);
    failAt(QStringLiteral("%1 near %2").arg(message, near), t.pos);
}

void TokenStream::failAt(const QString& message, int pos) const {
    syntaxError(message, sql_, pos);
}

} // namespace lexo::jet
