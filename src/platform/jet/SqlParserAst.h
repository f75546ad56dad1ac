#pragma once

#include "SqlTranslator.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace lexo::jet::ast {

struct SelectStmt;

enum class ExprKind {
    Name,     // parts: a dotted or banged name, bracketed parts unbracketed
    Literal,  // text: the SQLite form of a string, number, date, boolean or Null
    Unary,    // text: "NOT", "-", "+"; args[0]
    Binary,   // text: the Jet operator in upper case; args[0], args[1]
    Function, // text: the function name; args; star: Count(*)
    Between,  // args: value, low, high; negated
    InList,   // args: value, items...; negated
    InSelect, // args: value; select; negated
    Exists,   // select
    Subquery, // select (a scalar subquery)
    IsNull,   // args[0]; negated
    Like,     // args: value, pattern; negated
};

struct Expr {
    ExprKind kind = ExprKind::Literal;
    int pos = 0;
    QStringList parts;
    QString text;
    bool negated = false;
    bool star = false;
    bool date = false; // a Literal written as #date#
    std::vector<std::unique_ptr<Expr>> args;
    std::unique_ptr<SelectStmt> select;
};
using ExprPtr = std::unique_ptr<Expr>;

enum class JoinType { Inner, Left, Right };

struct FromNode {
    enum class Kind { Table, Subquery, Join } kind = Kind::Table;
    int pos = 0;
    QString name;  // Table
    QString alias; // Table, Subquery
    bool hasExternal = false;
    QString externalFile;               // IN 'file' of this table
    std::unique_ptr<SelectStmt> select; // Subquery
    JoinType join = JoinType::Inner;    // Join
    std::unique_ptr<FromNode> left, right;
    ExprPtr on;
};
using FromPtr = std::unique_ptr<FromNode>;

struct SelectItem {
    int pos = 0;
    bool star = false;
    QString starQualifier; // "t" of t.*; empty for *
    ExprPtr expr;
    QString alias;
};

struct OrderTerm {
    ExprPtr expr;
    bool desc = false;
};

struct SelectCore {
    int pos = 0;
    bool distinct = false;
    bool distinctRow = false;
    long long top = -1;
    std::vector<SelectItem> items;
    QString intoTable;
    bool hasIntoExternal = false;
    QString intoExternal;
    std::vector<FromPtr> from;
    bool hasFromExternal = false;
    QString fromExternal; // IN 'file' after the FROM clause: every table of it
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
};

struct SelectStmt {
    std::vector<SelectCore> cores;
    std::vector<bool> unionAll; // between cores[i] and cores[i+1]
    std::vector<OrderTerm> orderBy;
};

struct ParamDecl {
    QString name;
    ParameterType type = ParameterType::Undeclared;
    int pos = 0;
};

struct Assignment {
    ExprPtr target; // a Name
    ExprPtr value;
};

struct InsertStmt {
    QString table;
    int tablePos = 0;
    bool hasExternal = false;
    QString externalFile;
    QStringList columns;
    std::vector<int> columnPos;
    std::vector<ExprPtr> values;
    std::unique_ptr<SelectStmt> select;
};

struct UpdateStmt {
    std::vector<FromPtr> from;
    std::vector<Assignment> sets;
    ExprPtr where;
};

struct DeleteStmt {
    int pos = 0;
    QString targetQualifier; // t of "DELETE t.*"; empty for "DELETE *" or "DELETE"
    std::vector<FromPtr> from;
    bool hasExternal = false;
    QString externalFile;
    ExprPtr where;
};

// One parsed data statement with its PARAMETERS declarations.
struct Statement {
    StatementKind kind = StatementKind::Other;
    std::vector<ParamDecl> params;
    std::unique_ptr<SelectStmt> select;
    std::unique_ptr<InsertStmt> insert;
    std::unique_ptr<UpdateStmt> update;
    std::unique_ptr<DeleteStmt> del;
};

} // namespace lexo::jet::ast
