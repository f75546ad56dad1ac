#pragma once

#include "SqlParserAst.h"
#include "SqlTokenizer.h"

namespace lexo::jet {

// Recursive-descent parser of Jet's data statements (SELECT with UNION, INSERT, UPDATE, DELETE)
// and of the PARAMETERS declaration. Nesting is bounded so that hostile text cannot exhaust
// the stack.
class SqlParser {
public:
    explicit SqlParser(TokenStream& tokens) : ts_(tokens) {}

    // "PARAMETERS a Long, b Text;" when the text starts with it; empty otherwise.
    std::vector<ast::ParamDecl> parseParameters();
    // One data statement, an optional ";" and the end of the text.
    ast::Statement parseStatement();
    std::unique_ptr<ast::SelectStmt> parseSelect();

private:
    ast::SelectCore parseCore();
    void parseSelectItems(ast::SelectCore& core);
    std::vector<ast::FromPtr> parseFromList();
    ast::FromPtr parseJoin();
    ast::FromPtr parseFromPrimary();
    void parseExternal(bool& has, QString& file);
    std::vector<ast::OrderTerm> parseOrderBy();
    std::unique_ptr<ast::InsertStmt> parseInsert();
    std::unique_ptr<ast::UpdateStmt> parseUpdate();
    std::unique_ptr<ast::DeleteStmt> parseDelete();

    ast::ExprPtr parseExpr();
    ast::ExprPtr parseOr();
    ast::ExprPtr parseAnd();
    ast::ExprPtr parseNot();
    ast::ExprPtr parseComparison();
    ast::ExprPtr parseConcat();
    ast::ExprPtr parseAdditive();
    ast::ExprPtr parseMod();
    ast::ExprPtr parseIntDiv();
    ast::ExprPtr parseMultiplicative();
    ast::ExprPtr parseUnary();
    ast::ExprPtr parsePower();
    ast::ExprPtr parsePrimary();
    ast::ExprPtr parseName();

    void enter();
    void leave() { --depth_; }

    TokenStream& ts_;
    int depth_ = 0;
};

// A Jet date literal's inner text (US month/day order, ISO, or day.month.year) as the ISO-8601
// text the collection stores: "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss". Empty when it is no date.
QString jetDateToIso(const QString& text);

// PARAMETERS type names and the types of the program's parameter list.
bool parameterTypeFromJet(const QString& name, ParameterType* type);

// A text as an SQLite string literal: in single quotes, each quote doubled.
QString sqlString(const QString& value);

} // namespace lexo::jet
