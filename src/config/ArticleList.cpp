#include "ArticleList.h"

#include "jet/Database.h"

namespace lexo::config {

bool addArticle(jet::Database& db, const QString& typed) {
    if (typed.trimmed().isEmpty())
        return false;
    if (typed.size() > kMaxArticleLength)
        throw jet::JetError(jet::ErrorCode::ValueTooLong,
                            QStringLiteral("An article has at most %1 characters.").arg(kMaxArticleLength));
    db.execute(
        QStringLiteral("PARAMETERS pArtikel Text; insert into WArtikel ( Artikel ) VALUES (pArtikel);"),
        {{QStringLiteral("pArtikel"), typed}});
    return true;
}

} // namespace lexo::config
