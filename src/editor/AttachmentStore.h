#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

struct AttachmentRow {
    std::int32_t id = 0;
    std::int32_t entryId = 0;
    QString name;
    QString value; // a bare file name (a file of the companion folder) or a path
    QString note;
};

struct AttachmentInput {
    QString name;
    QString path; // the file box
    QString note;
};

// Copy: the file is copied into the companion folder and its bare name stored. Path: the
// path is stored as typed.
enum class AttachMode { Copy, Path };

enum class AttachmentAdd { Added, NoFile, CopyFailed };

struct AttachmentAddResult {
    AttachmentAdd status = AttachmentAdd::Added;
    QString storedValue; // what the row holds
    QString errorText;
};

// A stored value without "/" and "\" names a file of the companion folder.
bool isBareAttachmentName(const QString& value);
// The file a stored value names.
QString attachmentFilePath(const QString& mediaFolder, const QString& value);

// The attachments of an entry, written at once.
class AttachmentStore {
public:
    AttachmentStore(jet::Database& db, QString mediaFolder) : db_(db), mediaFolder_(std::move(mediaFolder)) {}

    std::vector<AttachmentRow> attachmentsOf(std::int32_t entryId) const;
    // In copy mode the file named in the box must exist; it is copied under its own name, or
    // under a free "name (n)" when that name is taken, never over another file. A file that
    // already lies in the companion folder is not copied again.
    AttachmentAddResult add(std::int32_t entryId, const AttachmentInput& input, AttachMode mode);
    // Deletes the row and, for a bare name, its file in the companion folder.
    void remove(std::int32_t attachmentId);
    // Takes the row out for editing: its texts come back with the file's full path; the file stays.
    AttachmentInput takeBack(std::int32_t attachmentId);

private:
    AttachmentRow row(std::int32_t attachmentId) const;
    void insert(std::int32_t entryId, const AttachmentInput& input, const QString& value);

    jet::Database& db_;
    QString mediaFolder_;
};

} // namespace lexo::editor
