#include "CrossReferenceStart.h"

namespace lexo::services {

CrossReferenceStartCheck checkCrossReferenceStart(QString& stemLength, QString& stemStart, bool singleTerm,
                                                  bool wholeTerms, const QString& typedTerm) {
    if (stemLength.isEmpty())
        stemLength = QStringLiteral("5");
    if (stemStart.isEmpty())
        stemStart = QStringLiteral("1");
    if (stemStart.toInt() == 0 || (stemLength.toInt() == 0 && (!singleTerm || !wholeTerms)))
        return CrossReferenceStartCheck::StemNotPositive;
    if (singleTerm && typedTerm.trimmed().isEmpty())
        return CrossReferenceStartCheck::TermMissing;
    return CrossReferenceStartCheck::Ok;
}

} // namespace lexo::services
