#include "ImportPreview.h"

namespace lexo::exchange {

namespace {

std::vector<PreviewField> fieldsOf(const ImportRunSettings& s) {
    if (s.kind == CollectionKind::Dictionary)
        return {PreviewField::Term, PreviewField::Meaning, PreviewField::Remark};
    if (s.option == LinkImportOption::Urls)
        return {PreviewField::Term, PreviewField::Url, PreviewField::UrlName, PreviewField::UrlNote};
    return {PreviewField::Term, PreviewField::Remark};
}

QVariant valueOf(PreviewField f, const ImportedValues& v) {
    switch (f) {
    case PreviewField::Term:
        return v.term;
    case PreviewField::Meaning:
    case PreviewField::Url:
        return v.second;
    case PreviewField::UrlName:
        return v.urlName;
    case PreviewField::UrlNote:
        return v.urlNote;
    case PreviewField::Remark:
        return v.remark;
    }
    return {};
}

} // namespace

ImportPreview previewImport(const ForeignTable& source, const ImportRunSettings& settings, int limit) {
    ImportPreview preview;
    preview.fields = fieldsOf(settings);
    // Without a term column every row is skipped, without a meaning or URL column every row is
    // asked about: nothing to look through.
    const bool needsSecond =
        settings.kind == CollectionKind::Dictionary || settings.option == LinkImportOption::Urls;
    if (settings.columns.term < 0 || (needsSecond && settings.columns.second < 0))
        return preview;
    qint64 number = 0;
    for (const QVariantList& row : source.rows) {
        if (static_cast<int>(preview.rows.size()) >= limit)
            break;
        ++number;
        if (checkImportRow(row, settings).check != RowCheck::Accept)
            continue;
        const ImportedValues v = importedValues(row, settings);
        PreviewRow shown{number, {}};
        shown.values.reserve(static_cast<qsizetype>(preview.fields.size()));
        for (PreviewField f : preview.fields)
            shown.values.push_back(valueOf(f, v));
        preview.rows.push_back(std::move(shown));
    }
    return preview;
}

} // namespace lexo::exchange
