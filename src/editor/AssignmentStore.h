#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

class DerivedData;

// Whose assignments: an entry's (relWoertWKat, relWoertSachgebiet) or a meaning's
// (relWortbedWKat, relWortbedSachgebiet).
enum class AssignmentOwner { Entry, Meaning };

enum class AssignResult { Assigned, Duplicate };

struct AttributeAssignment {
    std::int32_t attributeId = 0;
    QString name;
    QString value;
};

struct SubjectAssignment {
    std::int32_t subjectId = 0;
    QString name;
};

// The attributes with values and the subject areas of an entry or a meaning. The link tables
// have no key: rows are found by their two ids. Each change refreshes the owner's flat row in
// the same transaction.
class AssignmentStore {
public:
    AssignmentStore(jet::Database& db, DerivedData& derived, AssignmentOwner owner)
        : db_(db), derived_(derived), owner_(owner) {}

    std::vector<AttributeAssignment> attributesOf(std::int32_t ownerId) const;
    std::vector<SubjectAssignment> subjectsOf(std::int32_t ownerId) const;

    AssignResult assignAttribute(std::int32_t ownerId, std::int32_t attributeId);
    void removeAttribute(std::int32_t ownerId, std::int32_t attributeId);
    // The value is at most 50 characters; the file refuses a longer one.
    void setAttributeValue(std::int32_t ownerId, std::int32_t attributeId, const QString& value);

    AssignResult assignSubject(std::int32_t ownerId, std::int32_t subjectId);
    void removeSubject(std::int32_t ownerId, std::int32_t subjectId);

private:
    void refreshFlat(std::int32_t ownerId);

    jet::Database& db_;
    DerivedData& derived_;
    AssignmentOwner owner_;
};

} // namespace lexo::editor
