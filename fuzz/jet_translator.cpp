#include "jet/JetError.h"
#include "jet/SqlTranslator.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {
// Every name is a table of two fields except a few saved queries, one of them circular, so the
// inlining paths are reached too.
class FuzzSchema : public lexo::jet::SchemaProvider {
public:
    std::optional<QStringList> tableColumns(const QString&, const QString& table) const override {
        if (savedQueryText(table))
            return std::nullopt;
        return QStringList{"ID", "Begriff"};
    }
    std::optional<QString> savedQueryText(const QString& name) const override {
        if (name.compare(QLatin1String("ExportView1"), Qt::CaseInsensitive) == 0)
            return QStringLiteral(
                "SELECT DISTINCTROW a.ID, a.Begriff, b.Begriff FROM a LEFT JOIN b ON a.ID = b.ID;");
        if (name.compare(QLatin1String("QA"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("PARAMETERS p Long; SELECT * FROM QB WHERE ID = p;");
        if (name.compare(QLatin1String("QB"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("SELECT * FROM QA;");
        return std::nullopt;
    }
    QString aliasForExternalFile(const QString& path) const override {
        return path.isEmpty() ? QString() : QStringLiteral("ext1");
    }
};
} // namespace

// Any text either translates or fails with JetError; nothing else may happen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzSchema schema;
    try {
        (void)lexo::jet::translateJetSql(text, schema);
    } catch (const lexo::jet::JetError&) {
    }
    return 0;
}
