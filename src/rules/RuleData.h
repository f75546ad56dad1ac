#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lexo::rules {

// Where the forms of a rule go when it is applied: sub-entries of the entry, or its remark.
enum class SaveMode { SubEntries, Remark };

// A Regeln row. The two flags of the file are kept apart: a row written elsewhere may carry
// both or neither.
struct RuleHeader {
    std::int32_t id = 0;
    QString name;
    std::int16_t variantCount = 0;
    bool toSubEntries = true;
    bool toRemark = false;
};

// A RegelVarianten row; an empty optional is Null in the file.
struct RuleVariant {
    std::int32_t id = 0;
    std::int32_t ruleId = 0;
    std::optional<QString> search;        // ErsetzenZeichenfolge
    std::optional<qint64> searchWithin;   // ErsetzenInnerhalbAnzahl
    std::optional<QString> searchReplace; // ErsetzenDurchZeichenfolge
    std::optional<QString> front;         // VoranStellText
    std::optional<QString> back;          // NachStellText
    std::optional<QString> positionText;  // ErsetzenText
    std::optional<qint64> positionCount;  // ErsetzenAnzahlZeichen
    bool atStart = false;                 // ErsetzeAnfang
    bool inMiddle = false;                // ErsetzeMitte
    bool atEnd = false;                   // ErsetzeEnde
    std::optional<qint64> priority;       // VariantenPrioritaet
};

// An attribute a variant gives its form (RelRegelVariantenWKat with the attribute's name).
struct VariantAttribute {
    std::int32_t attributeId = 0;
    QString name;
    std::optional<QString> value;
};

// A subject area a variant gives its form (RelRegelVariantenWSachgebiet with its name).
struct VariantSubject {
    std::int32_t subjectId = 0;
    QString name;
};

// A rule in the rule lists: id and name.
struct RuleListItem {
    std::int32_t id = 0;
    QString name;
};

} // namespace lexo::rules
