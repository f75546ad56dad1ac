#include "InterfaceLanguage.h"

#include "SharedCodes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lexo::shell {

namespace {
const QString kTranslatorName = QStringLiteral("lexomant-qt-translations");
}

bool applyInterfaceLanguage(QCoreApplication& app, std::int16_t uiLanguage) {
    for (QTranslator* old : app.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const QLocale locale = uiLanguage == UILanguage::English
                               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                               : QLocale(QLocale::German, QLocale::Germany);
    QLocale::setDefault(locale);
    if (locale.language() == QLocale::English)
        return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    // "qt" is the catalogue that pulls in qtbase, qtmultimedia and the other modules' texts.
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QString shownDate(const QDate& date) {
    const QLocale locale;
    if (locale.language() == QLocale::German)
        return locale.toString(date, QStringLiteral("dd.MM.yyyy"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

} // namespace lexo::shell
