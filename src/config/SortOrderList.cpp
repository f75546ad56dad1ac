#include "SortOrderList.h"

#include "shell/TextList.h"

#include "jet/Collation.h"

namespace lexo::config {

QStringList sortOrderNames(const shell::TextList& labelTxt) {
    int count = 0;
    const jet::SortOrder* orders = jet::sortOrders(&count);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << labelTxt[orders[i].labelText];
    return names;
}

int sortOrderRow(const QStringList& listed, const QString& storedName) {
    const QString name = storedName.trimmed();
    for (int i = 0; i < listed.size(); ++i)
        if (listed[i].trimmed() == name)
            return i;
    return -1;
}

} // namespace lexo::config
