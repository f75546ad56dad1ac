#include "SqlTranslator.h"

namespace lexo::jet {

// Placeholder until the tokenizer-based translator lands: passes the text through.
Translation translateJetSql(const QString& jetSql, const SchemaProvider&) {
    Translation t;
    t.sql = jetSql;
    t.kind = jetSql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive) ? StatementKind::Select
                                                                                        : StatementKind::Other;
    return t;
}

} // namespace lexo::jet
