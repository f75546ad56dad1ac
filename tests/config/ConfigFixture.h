#pragma once

#include "shell/Shared.h"

#include "jet/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace lexo::config::testing {

// The resource database made once from resources/, in the run's temporary folder.
QString resourceDbPath();

// The shared state as after start-up (texts loaded, program folder set), no collection open.
shell::Shared& freshShared();

// A collection as a new one is made: languages, letter bar, settings row, report geometry,
// print fonts and publisher; open in the shared state as gDB.
struct ConfigCollection {
    explicit ConfigCollection(std::int16_t kind = shell::DictionaryKind::Dictionary);
    ~ConfigCollection();

    jet::Database& db() { return *g.gDB; }
    // One field of the settings row; field names are the tests' own.
    void setField(const QString& field, const QVariant& value);
    QVariant field(const QString& field);
    qint64 count(const QString& table);

    QTemporaryDir dir;
    shell::Shared& g;
};

} // namespace lexo::config::testing
