#include "SqlParser.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace lexo::jet {

using namespace ast;

namespace {

constexpr int kMaxDepth = 120;
constexpr int kMaxChain = 1000; // operators in one left-deep chain: the binder recurses over it

ExprPtr makeExpr(ExprKind kind, int pos, const QString& text = {}) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->pos = pos;
    e->text = text;
    return e;
}

ExprPtr makeBinary(const QString& op, ExprPtr l, ExprPtr r, int pos) {
    auto e = makeExpr(ExprKind::Binary, pos, op);
    e->args.push_back(std::move(l));
    e->args.push_back(std::move(r));
    return e;
}

int expandYear(int year, int digits) {
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

} // namespace

QString sqlString(const QString& value) {
    QString v = value;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

QString jetDateToIso(const QString& text) {
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(?:(\d{1,4})([/.-])(\d{1,2})\2(\d{1,4}))?\s*(?:(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || text.trimmed().isEmpty())
        return {};
    QDate date(1899, 12, 30);
    const bool hasDate = !m.captured(1).isEmpty();
    const bool hasTime = !m.captured(5).isEmpty();
    if (hasDate) {
        const QString a = m.captured(1), sep = m.captured(2), b = m.captured(3), c = m.captured(4);
        int y, mo, d;
        if (a.size() > 2) { // yyyy-mm-dd
            y = a.toInt();
            mo = b.toInt();
            d = c.toInt();
        } else if (sep == QLatin1String(".")) { // dd.mm.yyyy
            d = a.toInt();
            mo = b.toInt();
            y = expandYear(c.toInt(), static_cast<int>(c.size()));
        } else { // mm/dd/yyyy, the engine's order
            mo = a.toInt();
            d = b.toInt();
            y = expandYear(c.toInt(), static_cast<int>(c.size()));
        }
        date = QDate(y, mo, d);
        if (!date.isValid())
            return {};
    }
    if (!hasTime)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    int h = m.captured(5).toInt();
    const QString ampm = m.captured(8).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return {};
        h = (h % 12) + (ampm == QLatin1String("PM") ? 12 : 0);
    }
    const QTime time(h, m.captured(6).toInt(), m.captured(7).isEmpty() ? 0 : m.captured(7).toInt());
    if (!time.isValid())
        return {};
    if (time == QTime(0, 0)) // a date at midnight is stored as the date alone
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

bool parameterTypeFromJet(const QString& name, ParameterType* type) {
    const QString n = name.toUpper();
    struct Entry {
        const char* name;
        ParameterType type;
    };
    static const Entry entries[] = {
        {"LONG", ParameterType::Long},          {"INTEGER", ParameterType::Long},
        {"INT", ParameterType::Long},           {"COUNTER", ParameterType::Long},
        {"AUTOINCREMENT", ParameterType::Long}, {"SHORT", ParameterType::Integer},
        {"SMALLINT", ParameterType::Integer},   {"BYTE", ParameterType::Integer},
        {"TINYINT", ParameterType::Integer},    {"TEXT", ParameterType::Text},
        {"CHAR", ParameterType::Text},          {"VARCHAR", ParameterType::Text},
        {"STRING", ParameterType::Text},        {"MEMO", ParameterType::Text},
        {"LONGTEXT", ParameterType::Text},      {"NOTE", ParameterType::Text},
        {"DOUBLE", ParameterType::Double},      {"FLOAT", ParameterType::Double},
        {"SINGLE", ParameterType::Double},      {"REAL", ParameterType::Double},
        {"CURRENCY", ParameterType::Double},    {"MONEY", ParameterType::Double},
        {"NUMERIC", ParameterType::Double},     {"DECIMAL", ParameterType::Double},
        {"DATETIME", ParameterType::Date},      {"DATE", ParameterType::Date},
        {"TIME", ParameterType::Date},          {"BIT", ParameterType::Boolean},
        {"YESNO", ParameterType::Boolean},      {"LOGICAL", ParameterType::Boolean},
        {"BOOLEAN", ParameterType::Boolean},    {"VALUE", ParameterType::Undeclared},
        {"LONGLIST", ParameterType::LongList},
    };
    for (const Entry& e : entries) {
        if (n == QLatin1String(e.name)) {
            *type = e.type;
            return true;
        }
    }
    return false;
}

void SqlParser::enter() {
    if (++depth_ > kMaxDepth)
        ts_.fail(QStringLiteral("Statement nested too deeply"));
}

std::vector<ParamDecl> SqlParser::parseParameters() {
    std::vector<ParamDecl> decls;
    if (!ts_.acceptKeyword("PARAMETERS"))
        return decls;
    do {
        ParamDecl d;
        d.pos = ts_.peek().pos;
        const Token& nameTok = ts_.peek();
        if (nameTok.kind != TokenKind::Name && nameTok.kind != TokenKind::BracketName)
            ts_.fail(QStringLiteral("Expected a parameter name"));
        d.name = ts_.next().text;
        if (ts_.peek().kind != TokenKind::Name)
            ts_.fail(QStringLiteral("Expected the type of parameter %1").arg(d.name));
        if (!parameterTypeFromJet(ts_.peek().text, &d.type))
            ts_.fail(QStringLiteral("Unknown parameter type"));
        ts_.next();
        if (ts_.acceptSymbol("(")) {
            if (ts_.peek().kind != TokenKind::Number)
                ts_.fail(QStringLiteral("Expected a size"));
            ts_.next();
            ts_.expectSymbol(")");
        }
        decls.push_back(d);
    } while (ts_.acceptSymbol(","));
    ts_.expectSymbol(";");
    return decls;
}

Statement SqlParser::parseStatement() {
    Statement st;
    if (ts_.isKeyword("SELECT")) {
        st.select = parseSelect();
        st.kind =
            st.select->cores.front().intoTable.isEmpty() ? StatementKind::Select : StatementKind::SelectInto;
    } else if (ts_.isKeyword("INSERT")) {
        st.insert = parseInsert();
        st.kind = StatementKind::Insert;
    } else if (ts_.isKeyword("UPDATE")) {
        st.update = parseUpdate();
        st.kind = StatementKind::Update;
    } else if (ts_.isKeyword("DELETE")) {
        st.del = parseDelete();
        st.kind = StatementKind::Delete;
    } else {
        ts_.fail(
            QStringLiteral("Invalid SQL statement; expected DELETE, INSERT, PARAMETERS, SELECT or UPDATE"));
    }
    ts_.acceptSymbol(";");
    if (!ts_.atEnd())
        ts_.fail(QStringLiteral("Characters found after end of SQL statement"));
    return st;
}

std::unique_ptr<SelectStmt> SqlParser::parseSelect() {
    enter();
    auto stmt = std::make_unique<SelectStmt>();
    stmt->cores.push_back(parseCore());
    while (ts_.acceptKeyword("UNION")) {
        stmt->unionAll.push_back(ts_.acceptKeyword("ALL"));
        stmt->cores.push_back(parseCore());
        if (!stmt->cores.back().intoTable.isEmpty())
            ts_.fail(QStringLiteral("INTO in a UNION member"));
    }
    if (ts_.isKeyword("ORDER"))
        stmt->orderBy = parseOrderBy();
    leave();
    return stmt;
}

SelectCore SqlParser::parseCore() {
    SelectCore core;
    core.pos = ts_.peek().pos;
    ts_.expectKeyword("SELECT");
    if (ts_.acceptKeyword("DISTINCTROW"))
        core.distinctRow = true;
    else if (ts_.acceptKeyword("DISTINCT"))
        core.distinct = true;
    else
        ts_.acceptKeyword("ALL");
    if (ts_.acceptKeyword("TOP")) {
        if (ts_.peek().kind != TokenKind::Number)
            ts_.fail(QStringLiteral("Expected a number after TOP"));
        bool ok = false;
        core.top = ts_.next().text.toLongLong(&ok);
        if (!ok || core.top < 0)
            ts_.fail(QStringLiteral("Invalid TOP value"));
        if (ts_.isKeyword("PERCENT"))
            ts_.fail(QStringLiteral("TOP ... PERCENT is not supported"));
    }
    parseSelectItems(core);
    if (ts_.acceptKeyword("INTO")) {
        core.intoTable = ts_.expectName("a table name after INTO");
        parseExternal(core.hasIntoExternal, core.intoExternal);
    }
    if (ts_.acceptKeyword("FROM")) {
        core.from = parseFromList();
        parseExternal(core.hasFromExternal, core.fromExternal);
    }
    if (ts_.acceptKeyword("WHERE"))
        core.where = parseExpr();
    if (ts_.acceptKeyword("GROUP")) {
        ts_.expectKeyword("BY");
        do {
            core.groupBy.push_back(parseExpr());
        } while (ts_.acceptSymbol(","));
    }
    if (ts_.acceptKeyword("HAVING"))
        core.having = parseExpr();
    return core;
}

void SqlParser::parseSelectItems(SelectCore& core) {
    do {
        SelectItem item;
        item.pos = ts_.peek().pos;
        if (ts_.acceptSymbol("*")) {
            item.star = true;
        } else if (ts_.isName() && ts_.isSymbol(".", 1) && ts_.isSymbol("*", 2)) {
            item.star = true;
            item.starQualifier = ts_.next().text;
            ts_.next();
            ts_.next();
        } else {
            item.expr = parseExpr();
            if (ts_.acceptKeyword("AS")) {
                const Token& t = ts_.peek();
                if (t.kind != TokenKind::Name && t.kind != TokenKind::BracketName)
                    ts_.fail(QStringLiteral("Expected an alias after AS"));
                item.alias = ts_.next().text;
            } else if (ts_.isName() && !ts_.isKeyword("INTO")) {
                item.alias = ts_.next().text;
            }
        }
        core.items.push_back(std::move(item));
    } while (ts_.acceptSymbol(","));
}

void SqlParser::parseExternal(bool& has, QString& file) {
    if (!(ts_.isKeyword("IN") && ts_.peek(1).kind == TokenKind::String))
        return;
    ts_.next();
    has = true;
    file = ts_.next().text;
    if (ts_.peek().kind == TokenKind::String)
        ts_.fail(QStringLiteral("External databases of other formats are not supported"));
}

std::vector<FromPtr> SqlParser::parseFromList() {
    std::vector<FromPtr> list;
    do {
        list.push_back(parseJoin());
    } while (ts_.acceptSymbol(","));
    return list;
}

FromPtr SqlParser::parseJoin() {
    enter();
    FromPtr left = parseFromPrimary();
    for (int n = 0;; ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Too many joins"));
        JoinType type;
        const int pos = ts_.peek().pos;
        if (ts_.acceptKeyword("INNER")) {
            type = JoinType::Inner;
        } else if (ts_.acceptKeyword("LEFT")) {
            type = JoinType::Left;
            ts_.acceptKeyword("OUTER");
        } else if (ts_.acceptKeyword("RIGHT")) {
            type = JoinType::Right;
            ts_.acceptKeyword("OUTER");
        } else {
            break;
        }
        ts_.expectKeyword("JOIN");
        auto join = std::make_unique<FromNode>();
        join->kind = FromNode::Kind::Join;
        join->pos = pos;
        join->join = type;
        join->left = std::move(left);
        join->right = parseFromPrimary();
        ts_.expectKeyword("ON");
        join->on = parseExpr();
        left = std::move(join);
    }
    leave();
    return left;
}

FromPtr SqlParser::parseFromPrimary() {
    auto node = std::make_unique<FromNode>();
    node->pos = ts_.peek().pos;
    if (ts_.acceptSymbol("(")) {
        if (ts_.isKeyword("SELECT")) {
            node->kind = FromNode::Kind::Subquery;
            node->select = parseSelect();
            ts_.expectSymbol(")");
            ts_.acceptKeyword("AS");
            node->alias = ts_.expectName("an alias for the subquery");
            return node;
        }
        FromPtr inner = parseJoin();
        ts_.expectSymbol(")");
        return inner;
    }
    node->kind = FromNode::Kind::Table;
    node->name = ts_.expectName("a table or query name");
    parseExternal(node->hasExternal, node->externalFile);
    if (ts_.acceptKeyword("AS"))
        node->alias = ts_.expectName("an alias");
    else if (ts_.isName())
        node->alias = ts_.next().text;
    return node;
}

std::vector<OrderTerm> SqlParser::parseOrderBy() {
    ts_.expectKeyword("ORDER");
    ts_.expectKeyword("BY");
    std::vector<OrderTerm> terms;
    do {
        OrderTerm t;
        t.expr = parseExpr();
        if (ts_.acceptKeyword("DESC"))
            t.desc = true;
        else
            ts_.acceptKeyword("ASC");
        terms.push_back(std::move(t));
    } while (ts_.acceptSymbol(","));
    return terms;
}

std::unique_ptr<InsertStmt> SqlParser::parseInsert() {
    auto ins = std::make_unique<InsertStmt>();
    ts_.expectKeyword("INSERT");
    ts_.expectKeyword("INTO");
    ins->tablePos = ts_.peek().pos;
    ins->table = ts_.expectName("a table name");
    parseExternal(ins->hasExternal, ins->externalFile);
    if (ts_.acceptSymbol("(")) {
        do {
            ins->columnPos.push_back(ts_.peek().pos);
            QString col = ts_.expectName("a field name");
            // "t.f" in the field list names the field f of the target.
            while (ts_.acceptSymbol("."))
                col = ts_.expectName("a field name");
            ins->columns.push_back(col);
        } while (ts_.acceptSymbol(","));
        ts_.expectSymbol(")");
    }
    if (ts_.acceptKeyword("VALUES")) {
        ts_.expectSymbol("(");
        do {
            ins->values.push_back(parseExpr());
        } while (ts_.acceptSymbol(","));
        ts_.expectSymbol(")");
    } else if (ts_.isKeyword("SELECT")) {
        ins->select = parseSelect();
    } else {
        ts_.fail(QStringLiteral("Expected VALUES or SELECT"));
    }
    return ins;
}

std::unique_ptr<UpdateStmt> SqlParser::parseUpdate() {
    auto upd = std::make_unique<UpdateStmt>();
    ts_.expectKeyword("UPDATE");
    upd->from = parseFromList();
    ts_.expectKeyword("SET");
    do {
        Assignment a;
        if (!ts_.isName())
            ts_.fail(QStringLiteral("Expected a field name"));
        a.target = parseName();
        ts_.expectSymbol("=");
        a.value = parseExpr();
        upd->sets.push_back(std::move(a));
    } while (ts_.acceptSymbol(","));
    if (ts_.acceptKeyword("WHERE"))
        upd->where = parseExpr();
    return upd;
}

std::unique_ptr<DeleteStmt> SqlParser::parseDelete() {
    auto del = std::make_unique<DeleteStmt>();
    del->pos = ts_.peek().pos;
    ts_.expectKeyword("DELETE");
    if (!ts_.acceptKeyword("DISTINCTROW"))
        ts_.acceptKeyword("DISTINCT");
    if (ts_.acceptSymbol("*")) {
    } else if (ts_.isName() && ts_.isSymbol(".", 1) && ts_.isSymbol("*", 2)) {
        del->targetQualifier = ts_.next().text;
        ts_.next();
        ts_.next();
    }
    ts_.expectKeyword("FROM");
    del->from = parseFromList();
    parseExternal(del->hasExternal, del->externalFile);
    if (ts_.acceptKeyword("WHERE"))
        del->where = parseExpr();
    return del;
}

ExprPtr SqlParser::parseExpr() {
    enter();
    ExprPtr e = parseOr();
    leave();
    return e;
}

ExprPtr SqlParser::parseOr() {
    ExprPtr left = parseAnd();
    for (int n = 0;; ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const int pos = ts_.peek().pos;
        if (ts_.acceptKeyword("OR"))
            left = makeBinary(QStringLiteral("OR"), std::move(left), parseAnd(), pos);
        else if (ts_.acceptKeyword("XOR"))
            left = makeBinary(QStringLiteral("XOR"), std::move(left), parseAnd(), pos);
        else
            return left;
    }
}

ExprPtr SqlParser::parseAnd() {
    ExprPtr left = parseNot();
    for (int n = 0;; ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const int pos = ts_.peek().pos;
        if (!ts_.acceptKeyword("AND"))
            return left;
        left = makeBinary(QStringLiteral("AND"), std::move(left), parseNot(), pos);
    }
}

ExprPtr SqlParser::parseNot() {
    const int pos = ts_.peek().pos;
    if (ts_.acceptKeyword("NOT")) {
        enter();
        auto e = makeExpr(ExprKind::Unary, pos, QStringLiteral("NOT"));
        e->args.push_back(parseNot());
        leave();
        return e;
    }
    return parseComparison();
}

ExprPtr SqlParser::parseComparison() {
    ExprPtr left = parseConcat();
    for (int n = 0;; ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const Token& t = ts_.peek();
        const int pos = t.pos;
        if (t.kind == TokenKind::Symbol && (t.text == QLatin1String("=") || t.text == QLatin1String("<>") ||
                                            t.text == QLatin1String("<") || t.text == QLatin1String(">") ||
                                            t.text == QLatin1String("<=") || t.text == QLatin1String(">="))) {
            const QString op = ts_.next().text;
            left = makeBinary(op, std::move(left), parseConcat(), pos);
            continue;
        }
        if (ts_.isKeyword("IS")) {
            ts_.next();
            auto e = makeExpr(ExprKind::IsNull, pos);
            e->negated = ts_.acceptKeyword("NOT");
            ts_.expectKeyword("NULL");
            e->args.push_back(std::move(left));
            left = std::move(e);
            continue;
        }
        bool negated = false;
        int ahead = 0;
        if (ts_.isKeyword("NOT") && (ts_.isKeyword("LIKE", 1) || ts_.isKeyword("BETWEEN", 1) ||
                                     (ts_.isKeyword("IN", 1) && ts_.isSymbol("(", 2)))) {
            negated = true;
            ahead = 1;
        }
        if (ts_.isKeyword("LIKE", ahead)) {
            for (int i = 0; i <= ahead; ++i)
                ts_.next();
            auto e = makeExpr(ExprKind::Like, pos);
            e->negated = negated;
            e->args.push_back(std::move(left));
            e->args.push_back(parseConcat());
            left = std::move(e);
            continue;
        }
        if (ts_.isKeyword("BETWEEN", ahead)) {
            for (int i = 0; i <= ahead; ++i)
                ts_.next();
            auto e = makeExpr(ExprKind::Between, pos);
            e->negated = negated;
            e->args.push_back(std::move(left));
            e->args.push_back(parseConcat());
            ts_.expectKeyword("AND");
            e->args.push_back(parseConcat());
            left = std::move(e);
            continue;
        }
        if (ts_.isKeyword("IN", ahead) && ts_.isSymbol("(", ahead + 1)) {
            for (int i = 0; i <= ahead + 1; ++i)
                ts_.next();
            ExprPtr e;
            if (ts_.isKeyword("SELECT")) {
                e = makeExpr(ExprKind::InSelect, pos);
                e->args.push_back(std::move(left));
                e->select = parseSelect();
            } else {
                e = makeExpr(ExprKind::InList, pos);
                e->args.push_back(std::move(left));
                do {
                    e->args.push_back(parseExpr());
                } while (ts_.acceptSymbol(","));
            }
            ts_.expectSymbol(")");
            e->negated = negated;
            left = std::move(e);
            continue;
        }
        return left;
    }
}

ExprPtr SqlParser::parseConcat() {
    ExprPtr left = parseAdditive();
    for (int n = 0; ts_.isSymbol("&"); ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const int pos = ts_.next().pos;
        left = makeBinary(QStringLiteral("&"), std::move(left), parseAdditive(), pos);
    }
    return left;
}

ExprPtr SqlParser::parseAdditive() {
    ExprPtr left = parseMod();
    for (int n = 0; ts_.isSymbol("+") || ts_.isSymbol("-"); ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const Token& t = ts_.next();
        left = makeBinary(t.text, std::move(left), parseMod(), t.pos);
    }
    return left;
}

ExprPtr SqlParser::parseMod() {
    ExprPtr left = parseIntDiv();
    for (int n = 0; ts_.isKeyword("MOD"); ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const int pos = ts_.next().pos;
        left = makeBinary(QStringLiteral("MOD"), std::move(left), parseIntDiv(), pos);
    }
    return left;
}

ExprPtr SqlParser::parseIntDiv() {
    ExprPtr left = parseMultiplicative();
    for (int n = 0; ts_.isSymbol("\\"); ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const int pos = ts_.next().pos;
        left = makeBinary(QStringLiteral("\\"), std::move(left), parseMultiplicative(), pos);
    }
    return left;
}

ExprPtr SqlParser::parseMultiplicative() {
    ExprPtr left = parseUnary();
    for (int n = 0; ts_.isSymbol("*") || ts_.isSymbol("/"); ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const Token& t = ts_.next();
        left = makeBinary(t.text, std::move(left), parseUnary(), t.pos);
    }
    return left;
}

ExprPtr SqlParser::parseUnary() {
    if (ts_.isSymbol("-") || ts_.isSymbol("+")) {
        const Token& t = ts_.next();
        enter();
        auto e = makeExpr(ExprKind::Unary, t.pos, t.text);
        e->args.push_back(parseUnary());
        leave();
        return e;
    }
    return parsePower();
}

ExprPtr SqlParser::parsePower() {
    ExprPtr left = parsePrimary();
    for (int n = 0; ts_.isSymbol("^"); ++n) {
        if (n > kMaxChain)
            ts_.fail(QStringLiteral("Expression too complex"));
        const int pos = ts_.next().pos;
        left = makeBinary(QStringLiteral("^"), std::move(left), parsePrimary(), pos);
    }
    return left;
}

ExprPtr SqlParser::parsePrimary() {
    const Token t = ts_.peek();
    switch (t.kind) {
    case TokenKind::Number:
        ts_.next();
        return makeExpr(ExprKind::Literal, t.pos, t.text);
    case TokenKind::String:
        ts_.next();
        return makeExpr(ExprKind::Literal, t.pos, sqlString(t.text));
    case TokenKind::Date: {
        const QString iso = jetDateToIso(t.text);
        if (iso.isEmpty())
            ts_.failAt(QStringLiteral("Invalid date literal #%1#").arg(t.text), t.pos);
        ts_.next();
        auto e = makeExpr(ExprKind::Literal, t.pos, sqlString(iso));
        e->date = true;
        return e;
    }
    case TokenKind::BracketName:
        return parseName();
    case TokenKind::Symbol:
        if (t.text == QLatin1String("(")) {
            ts_.next();
            enter();
            ExprPtr e;
            if (ts_.isKeyword("SELECT")) {
                e = makeExpr(ExprKind::Subquery, t.pos);
                e->select = parseSelect();
            } else {
                e = parseExpr();
            }
            ts_.expectSymbol(")");
            leave();
            return e;
        }
        break;
    case TokenKind::Name: {
        const QString upper = t.text.toUpper();
        if (upper == QLatin1String("TRUE") || upper == QLatin1String("FALSE")) {
            ts_.next();
            return makeExpr(ExprKind::Literal, t.pos,
                            upper == QLatin1String("TRUE") ? QStringLiteral("-1") : QStringLiteral("0"));
        }
        if (upper == QLatin1String("NULL")) {
            ts_.next();
            return makeExpr(ExprKind::Literal, t.pos, QStringLiteral("NULL"));
        }
        if (upper == QLatin1String("EXISTS")) {
            ts_.next();
            ts_.expectSymbol("(");
            auto e = makeExpr(ExprKind::Exists, t.pos);
            if (!ts_.isKeyword("SELECT"))
                ts_.fail(QStringLiteral("Expected SELECT after EXISTS ("));
            e->select = parseSelect();
            ts_.expectSymbol(")");
            return e;
        }
        // Left( and Right( in an expression are the string functions, not joins.
        const bool functionKeyword = upper == QLatin1String("LEFT") || upper == QLatin1String("RIGHT");
        if (ts_.isSymbol("(", 1) && (functionKeyword || !isReservedWord(t.text))) {
            ts_.next();
            ts_.next();
            enter();
            auto e = makeExpr(ExprKind::Function, t.pos, t.text);
            if (ts_.acceptSymbol("*")) {
                e->star = true;
            } else if (!ts_.isSymbol(")")) {
                do {
                    e->args.push_back(parseExpr());
                } while (ts_.acceptSymbol(","));
            }
            ts_.expectSymbol(")");
            leave();
            return e;
        }
        if (!isReservedWord(t.text))
            return parseName();
        break;
    }
    case TokenKind::End:
        break;
    }
    ts_.fail(QStringLiteral("Syntax error in expression"));
}

ExprPtr SqlParser::parseName() {
    auto e = makeExpr(ExprKind::Name, ts_.peek().pos);
    e->parts.push_back(ts_.next().text);
    while ((ts_.isSymbol(".") || ts_.isSymbol("!")) &&
           (ts_.peek(1).kind == TokenKind::Name || ts_.peek(1).kind == TokenKind::BracketName)) {
        ts_.next();
        e->parts.push_back(ts_.next().text);
    }
    return e;
}

} // namespace lexo::jet
