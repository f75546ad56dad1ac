#include "EnclosureType.h"

namespace lexo::browser {

const std::vector<EnclosureRow>& enclosureTable() {
    static const std::vector<EnclosureRow> rows = {
        {{"MPG", "MP3"}, {}, "audio/mpeg", 613},
        {{"WAV"}, {}, "audio/x-wav", 613},
        {{"SND", ".AU"}, {}, "audio/basic", 613},
        {{"GIF"}, {}, "image/gif", 612},
        {{"JPEG", "JPE", "JPG"}, {}, "image/jpeg", 612},
        {{"TIFF", "TIF"}, {}, "image/tiff", 612},
        {{"ZIP"}, {}, "application/zip", 614},
        {{"PDF"}, {}, "application/pdf", 614},
        {{"PPT"}, {"PPTX"}, "application/mspowerpoint", 614},
        {{"XLS"}, {"XLSX"}, "application/msexcel", 614},
        {{"DOC"}, {"DOCX"}, "application/msword", 614},
        {{"RTF"}, {}, "application/rtf", 614},
        {{".PS", "EPS", ".AI"}, {}, "application/postscript", 614},
        {{"DXF"}, {}, "application/dxf", 614},
        {{"DWG"}, {}, "application/acad", 614},
        {{"CLASS", "DLL", "COM", "BIN", "EXE"}, {}, "application/octet-stream", 614},
        {{"XHTML", "SHTML", "HTML", "HTM"}, {}, "application/xhtml+xml", 614},
        {{"XML"}, {}, "application/xml", 614},
        {{"CAB", "SWF"}, {}, "application/x-shockwave-flash", 614},
        {{"MPEG", "MPE", "MPG"}, {}, "video/mpeg", 624},
        {{".QT", "MOV"}, {}, "video/quicktime", 624},
        {{"AVI"}, {}, "video/x-msvideo", 624},
        {{"MOVIE"}, {}, "video/x-sgi-movie", 624},
        {{"TXT"}, {}, "text/plain", 625},
    };
    return rows;
}

namespace {

bool endsWithAny(const QString& upper, const std::vector<const char*>& endings) {
    for (const char* ending : endings)
        if (upper.endsWith(QLatin1String(ending)))
            return true;
    return false;
}

} // namespace

std::vector<const EnclosureRow*> enclosureRowsOf(const QString& name, EnclosureEndings endings) {
    const QString upper = name.toUpper();
    std::vector<const EnclosureRow*> found;
    for (const EnclosureRow& row : enclosureTable())
        if (endsWithAny(upper, row.endings) ||
            (endings == EnclosureEndings::Publishing && endsWithAny(upper, row.publishingEndings)))
            found.push_back(&row);
    return found;
}

const EnclosureRow* attachmentEnclosure(const QString& place) {
    const std::vector<const EnclosureRow*> rows = enclosureRowsOf(place, EnclosureEndings::EntryFeed);
    return rows.empty() ? nullptr : rows.back();
}

QString pictureEnclosureType(const QString& fileName) {
    QString type;
    for (const EnclosureRow* row : enclosureRowsOf(fileName, EnclosureEndings::EntryFeed))
        if (row->descriptionText == kPictureDescription)
            type = QLatin1String(row->type);
    return type;
}

} // namespace lexo::browser
