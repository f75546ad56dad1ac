#pragma once

#include "TextSupport.h"

#include "CollectionTemplate.h"
#include "jet/Database.h"
#include "shell/Shared.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace lexo::services::fixture {

// A new collection file with its settings row, held in the shared state as the open one, and
// numbered interface texts ("L<n>", "D<n>").
class MaintenanceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        shell::Shared& s = g();
        s.gDBPath = dir_.filePath(QStringLiteral("dict.lxd"));
        s.gDB = testsupport::newCollection(s.gDBPath);
        s.gProjektTyp = shell::DictionaryKind::Dictionary;
        s.gLabelTxt = testsupport::numberedLabels();
        s.gDialogTxt = testsupport::numberedDialogTexts();
        db().execute(
            QStringLiteral("INSERT INTO Sprache (ProjektTyp, LastReportTableUpdate) VALUES (1, pStamp)"),
            {{QStringLiteral("pStamp"), QStringLiteral("2026-01-01 00:00:00")}});
    }
    void TearDown() override { g().gDB.reset(); }

    static shell::Shared& g() { return shell::shared(); }
    static jet::Database& db() { return *g().gDB; }

    // A main entry (parent 0) or a sub-entry; sort key the lower-cased term unless given.
    static std::int32_t addEntry(const QString& term, std::int32_t parent = 0, const QVariant& remark = {},
                                 const QString& sortKey = {}) {
        db().execute(
            QStringLiteral("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Bemerkung, Prioritaet,"
                           " DateTimeStamp, DateTimeStampLastChange, Unterbegriff, InBearbeitung)"
                           " VALUES (pB, pS, pE, pR, 0, pD, pD, 0, 0)"),
            {{QStringLiteral("pB"), term},
             {QStringLiteral("pS"), sortKey.isEmpty() ? term.toLower() : sortKey},
             {QStringLiteral("pE"), parent ? 2 : 1},
             {QStringLiteral("pR"), remark},
             {QStringLiteral("pD"), QStringLiteral("2026-06-01 10:00:00")}});
        const auto id = static_cast<std::int32_t>(db().lastInsertId());
        db().execute(
            QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pMain WHERE ID_Woerterbuch = pId"),
            {{QStringLiteral("pId"), id}, {QStringLiteral("pMain"), parent ? parent : id}});
        if (parent)
            db().execute(
                QStringLiteral("UPDATE Woerterbuch SET Unterbegriff = TRUE WHERE ID_Woerterbuch = pId"),
                {{QStringLiteral("pId"), parent}});
        return id;
    }
    static std::int32_t addMeaning(std::int32_t entry, const QString& text) {
        db().execute(
            QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (pE, pT)"),
            {{QStringLiteral("pE"), entry}, {QStringLiteral("pT"), text}});
        return static_cast<std::int32_t>(db().lastInsertId());
    }
    static void addExample(std::int32_t meaning, const QString& text) {
        db().execute(QStringLiteral("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel) VALUES (pM, pT)"),
                     {{QStringLiteral("pM"), meaning}, {QStringLiteral("pT"), text}});
    }
    static void addReference(std::int32_t from, std::int32_t to, const QString& text) {
        db().execute(
            QStringLiteral("INSERT INTO Querverweis (ID_Woerterbuch, ID_WoerterbuchQV, Querverweis)"
                           " VALUES (pF, pT, pX)"),
            {{QStringLiteral("pF"), from}, {QStringLiteral("pT"), to}, {QStringLiteral("pX"), text}});
    }
    static std::int32_t addAttribute(const QString& name) {
        db().execute(QStringLiteral("INSERT INTO WKategorie (Kategorie, Abkuerzung, AutoZuordnungZuBegriff,"
                                    " AutoZuordnungZuWortbedeutung) VALUES (pN, pN, FALSE, FALSE)"),
                     {{QStringLiteral("pN"), name}});
        return static_cast<std::int32_t>(db().lastInsertId());
    }
    static std::int32_t addSubject(const QString& name) {
        db().execute(QStringLiteral("INSERT INTO WSachgebiet (Sachgebiet, Abkuerzung, AutoZuordnungZuBegriff,"
                                    " AutoZuordnungZuWortbedeutung) VALUES (pN, pN, FALSE, FALSE)"),
                     {{QStringLiteral("pN"), name}});
        return static_cast<std::int32_t>(db().lastInsertId());
    }
    static qint64 count(const QString& sql, const jet::Params& params = {}) {
        return db().scalar(sql, params).toLongLong();
    }
    static QVariant value(const QString& sql, const jet::Params& params = {}) {
        return db().scalar(sql, params);
    }

    QTemporaryDir dir_;
};

} // namespace lexo::services::fixture
