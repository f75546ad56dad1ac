#include "ParadoxSource.h"

#include "ExchangeError.h"
#include "ForeignTextLimit.h"
#include "ParadoxHeader.h"

// pxlib's header has no C++ guard.
extern "C" {
#include <paradox.h>
}

#include <QDir>
#include <QFile>

namespace lexo::exchange {

namespace {

class ParadoxTable {
public:
    explicit ParadoxTable(const QString& path) : name_(path), doc_(PX_new()) {
        if (!doc_ || PX_open_file(doc_, QFile::encodeName(path).constData()) < 0)
            throw ExchangeError(shell::RuntimeError::FileNotFound,
                                QStringLiteral("%1 is no Paradox table.").arg(path));
        open_ = true;
        PX_set_targetencoding(doc_, "UTF-8");
    }
    ~ParadoxTable() {
        if (open_)
            PX_close(doc_);
        if (doc_)
            PX_delete(doc_);
    }
    ParadoxTable(const ParadoxTable&) = delete;
    ParadoxTable& operator=(const ParadoxTable&) = delete;

    ForeignTable read() const {
        ForeignTable table;
        const int fields = PX_get_num_fields(doc_);
        pxfield_t* f = PX_get_fields(doc_);
        std::vector<char> types;
        for (int i = 0; i < fields; ++i) {
            table.columns << QString::fromUtf8(f[i].px_fname);
            types.push_back(f[i].px_ftype);
        }
        ForeignTextBudget budget(name_);
        const int records = PX_get_num_records(doc_);
        for (int r = 0; r < records; ++r) {
            pxval_t** values = PX_retrieve_record(doc_, r);
            if (!values)
                continue;
            QVariantList row;
            for (int i = 0; i < fields; ++i)
                row.push_back(take(values[i], types[i]));
            doc_->free(doc_, static_cast<void*>(values));
            budget.countRow(row);
            table.rows.push_back(std::move(row));
        }
        return table;
    }

private:
    QVariant take(pxval_t* v, char type) const {
        QVariant out;
        if (v && !v->isnull) {
            switch (type) {
            case pxfAlpha:
                out = QString::fromUtf8(v->value.str.val, v->value.str.len).trimmed();
                break;
            case pxfShort:
            case pxfLong:
            case pxfAutoInc:
            case pxfLogical:
            case pxfDate:
            case pxfTime:
                out = static_cast<qlonglong>(v->value.lval);
                break;
            case pxfNumber:
            case pxfCurrency:
            case pxfTimestamp:
                out = v->value.dval;
                break;
            default:
                break; // memos, pictures and other binary fields are not imported
            }
        }
        if (v) {
            const bool text = type == pxfAlpha || type == pxfMemoBLOb || type == pxfFmtMemoBLOb ||
                              type == pxfBLOb || type == pxfOLE || type == pxfGraphic || type == pxfBytes ||
                              type == pxfBCD;
            if (text && !v->isnull && v->value.str.val)
                doc_->free(doc_, v->value.str.val);
            FREE_PXVAL(doc_, v);
        }
        return out;
    }

    QString name_;
    pxdoc_t* doc_;
    bool open_ = false;
};

} // namespace

ParadoxSource::ParadoxSource(QString folder) : folder_(std::move(folder)) {}

QStringList ParadoxSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    return QDir(folder_).entryList({QStringLiteral("*.db"), QStringLiteral("*.DB")}, QDir::Files, QDir::Name);
}

ForeignTable ParadoxSource::readTable(const QString& name) const {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".."))
        throw ExchangeError(
            shell::RuntimeError::PathFileAccess,
            QStringLiteral("The table name %1 is not a file of the source folder.").arg(name));
    const QString path = QDir(folder_).filePath(name);
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw ExchangeError(shell::RuntimeError::FileNotFound,
                                QStringLiteral("%1: %2").arg(path, f.errorString()));
        checkParadoxHeader(f, path);
    }
    return ParadoxTable(path).read();
}

} // namespace lexo::exchange
