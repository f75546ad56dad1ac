#include "VersionGate.h"

#include "database/schema/NewLocalDB.h"

namespace lexo::database {

VersionVerdict versionVerdict(const QString& version) {
    const QString current = QString::fromLatin1(kSchemaVersion);
    if (version >= current && version != QLatin1String("2012rV5") && version != QLatin1String("2012rV17"))
        return VersionVerdict::Current;
    if (version.left(4) <= QLatin1String("2012"))
        return VersionVerdict::Refused;
    return VersionVerdict::UpgradeOffered;
}

} // namespace lexo::database
