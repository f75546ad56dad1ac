#pragma once

#include "JetError.h"
#include "SqlParserAst.h"
#include "SqlTranslator.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace lexo::jet {

// State shared by one translation and the saved queries it inlines: the parameter list (one
// entry per name, without regard to case), the declared types, and the inlining stack.
struct TranslationContext {
    explicit TranslationContext(const SchemaProvider& s) : schema(s) {}
    const SchemaProvider& schema;
    QString sql; // text being bound, for error positions
    QString defaultSchema = QStringLiteral("main");
    std::vector<TranslatedParameter> parameters;
    QHash<QString, int> parameterIndex;     // lower-case name -> index in parameters
    QHash<QString, ParameterType> declared; // lower-case name -> declared type
    QStringList inlineStack;
    int inlineCount = 0;
    bool fromFile = false; // the text being bound came from the file: it may name no other file

    void declare(const std::vector<ast::ParamDecl>& decls);
    int parameterNumber(const QString& name); // 1-based
    [[noreturn]] void fail(const QString& message, int pos) const;
    [[noreturn]] void fail(ErrorCode code, const QString& message, int pos) const;
};

// A column a FROM source offers. jetName is what references match; baseName the field name
// that decides whether an output name must be qualified; sqlName the SQLite name.
struct BoundColumn {
    QString jetName, baseName, sqlName;
    QString originTable, originField; // the table field it comes from, through inlined queries
    bool collated = false;            // a main-file text field in the file's collation, passed on as it is
};

struct Source {
    QString alias;    // the name the text uses for it
    QString sqlAlias; // quoted
    bool subquery = false;
    QString schema, table; // a base table: schema alias and name
    std::vector<BoundColumn> columns;
    QString rowidSql;       // expression of the row id; empty when there is none
    QString updatableTable; // quoted qualified table the row id belongs to
    QString updatableSchema, updatableName;
    QString fromSql; // the FROM fragment of a table or subquery
    const ast::FromNode* node = nullptr;
};

struct OutputColumn {
    BoundColumn column;
    QString exprSql;
    bool aliased = false;
    int source = -1; // index into the scope's sources when a plain column reference
    int sourceColumn = -1;
};

struct Scope {
    std::vector<Source> sources;
    const Scope* parent = nullptr;
    const std::vector<OutputColumn>* outputs = nullptr; // select-list aliases
};

enum class SelectMode { TopLevel, Inline, Expression, Into };

struct BoundSelect {
    QString sql;
    std::vector<OutputColumn> columns;
    bool hiddenRowid = false;
    QString updatableTable, updatableSchema, updatableName;
    std::vector<UpdatableSource> sources; // TopLevel: each table that gives fields, with its row id
};

inline QString quoteIdent(const QString& name) {
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

inline constexpr const char* kRowidAlias = "__lexo_rowid";

// Resolves names against schema and scopes and writes SQLite text for Jet statements.
class Binder {
public:
    explicit Binder(TranslationContext& ctx) : ctx_(ctx) {}

    BoundSelect bindSelect(const ast::SelectStmt& stmt, const Scope* parent, SelectMode mode);
    QString bindExpr(const ast::Expr& e, const Scope& scope);
    // Adds the sources of a FROM list to scope and returns its SQL (RIGHT JOIN turned round).
    QString bindFromList(const std::vector<ast::FromPtr>& from, Scope& scope, const QString& externalFile,
                         bool hasExternal);
    QString schemaForFile(const QString& file, int pos) const;
    // The source and column a Name refers to, in scope only (no parameters); false if none.
    bool findColumn(const ast::Expr& name, const Scope& scope, const Source** src, int* column);

private:
    struct CoreResult {
        QString sql;
        std::vector<OutputColumn> columns;
        std::unique_ptr<Scope> scope;
        QString rowidSql;
        const Source* rowidSource = nullptr;
        std::vector<int> rowidSources; // sources whose row ids follow the output columns
        bool grouping = false;
        QString mergedOrderBy; // the ORDER BY of the two members sql became, when it was split
    };
    CoreResult bindCore(const ast::SelectCore& core, const Scope* parent, SelectMode mode);
    void expandItems(const ast::SelectCore& core, Scope& scope, std::vector<OutputColumn>& out);
    void nameOutputs(std::vector<OutputColumn>& out, const Scope& scope, SelectMode mode);
    QString distinctRowGroupBy(const std::vector<OutputColumn>& out, const Scope& scope);
    QString orderByCompound(const ast::SelectStmt& stmt, const CoreResult& first);
    void collectSources(const ast::FromNode& node, Scope& scope, const QString& schemaAlias);
    QString emitFrom(const ast::FromNode& node, Scope& scope);
    bool refersOnlyTo(const ast::Expr& e, const Scope& scope, const std::vector<const Source*>& sources);
    bool canUnnestOuterJoin(const ast::FromNode& node, const ast::FromNode& second, Scope& scope);
    Source& sourceOf(const ast::FromNode& node, Scope& scope);
    Source bindTable(const ast::FromNode& node, const QString& schemaAlias);
    Source bindSavedQuery(const ast::FromNode& node, const QString& text, const QString& schemaAlias);
    Source subquerySource(const BoundSelect& inner, const QString& alias);
    QString bindName(const ast::Expr& e, const Scope& scope);
    // A name that is no column but a parameter declared Long or Integer.
    bool isWholeNumberParameter(const ast::Expr& e, const Scope& scope);
    // A name that is no column but a parameter declared LongList.
    bool isListParameter(const ast::Expr& e, const Scope& scope);
    QString bindBinary(const ast::Expr& e, const Scope& scope);
    QString bindConcat(const ast::Expr& e, const Scope& scope);
    QString bindDateOperand(const ast::Expr& operand, const ast::Expr& other, const Scope& scope);
    QString bindFunction(const ast::Expr& e, const Scope& scope);
    QString bindTextMatch(const ast::Expr& e, const Scope& scope);
    QString bindLike(const ast::Expr& e, const Scope& scope);
    std::vector<const ast::Expr*> markRangesBesideList(const ast::Expr& where, const Scope& scope);
    QString orderedMerge(const ast::SelectCore& core, const Scope& scope,
                         const std::vector<OutputColumn>& out, const QString& head, QString& orderBy);

    // The ORDER BY of the statement whose one member is being bound, when it may be split.
    const std::vector<ast::OrderTerm>* mergeOrder_ = nullptr;

    TranslationContext& ctx_;
    // Prefix Likes whose key range is written as a plain test, not as a way into an index.
    QSet<const ast::Expr*> rangesAsTests_;
};

bool containsAggregate(const ast::Expr& e);

} // namespace lexo::jet
