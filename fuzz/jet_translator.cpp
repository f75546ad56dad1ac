#include "jet/JetError.h"
#include "jet/SqlTranslator.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {
class EmptySchema : public lexo::jet::SchemaProvider {
public:
    std::optional<QStringList> tableColumns(const QString&, const QString&) const override {
        return QStringList{"ID", "Begriff"};
    }
    std::optional<QString> savedQueryText(const QString&) const override { return std::nullopt; }
    QString aliasForExternalFile(const QString&) const override { return {}; }
};
} // namespace

// Any text either translates or fails with JetError; nothing else may happen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    EmptySchema schema;
    try {
        (void)lexo::jet::translateJetSql(text, schema);
    } catch (const lexo::jet::JetError&) {
    }
    return 0;
}
