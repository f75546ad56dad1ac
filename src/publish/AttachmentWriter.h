#pragma once

#include "ElementOutput.h"
#include "PrintRow.h"
#include "WebPaths.h"

#include <functional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

// One attached file of an entry (Attachment).
struct AttachmentRow {
    OptText name; // AttachmentName
    OptText file; // Attachment: a bare name in the media folder, or a path
    OptText note; // AttachmentNotiz
};

// The attachments of an entry through the saved query BegriffAttachmentParam.
std::vector<AttachmentRow> readAttachments(jet::Database& db, qint64 entryId);

// A row of the enclosure table of feed items: the type as written (with its quotes) and the
// interface text of the item's description.
struct AttachmentType {
    QString quotedType;
    int descriptionText;
};
// Every row whose endings match the link's end (compared in upper case), in table order.
std::vector<AttachmentType> attachmentTypesOf(const QString& link);

// The texts and places an attachment line is made of.
struct AttachmentContext {
    WebPathContext web;
    QString mediaFolderPath; // the media folder without a trailing separator
    QString authorUrl;       // root of the feed guids
    bool showUrlSeparate = false;
    // Feed items: the term and id of the main entry, and the description texts by number.
    QString term;
    qint64 entryId = 0;
    std::function<QString(int)> labelText;
    int collection = 0; // of the entry: 0 the open one, k the k-th further one (entryKey)
};

// The link of an attachment: a bare name through GetWebPath in the media folder, a path as
// its file URL with "/" separators.
QString attachmentLink(const AttachmentRow& row, const AttachmentContext& context);

// PrintAttachment / PrintAttachmentFolgeEbene: the attachments in the form of the output mode
// (XML, HTML, delimited text, RSS items; nothing in print). A Null field counts as "".
void writeAttachments(const std::vector<AttachmentRow>& rows, const AttachmentContext& context,
                      const ElementOutput& out);

} // namespace lexo::publish
