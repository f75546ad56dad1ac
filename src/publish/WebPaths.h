#pragma once

#include "browser/MediaUrls.h"

#include <QString>

#include <cstdint>
#include <map>
#include <utility>

namespace lexo::publish {

// The kind of file a published link points at.
enum class WebPathKind : std::int16_t { Page = 1, StyleSheet = 2, Media = 3, ProgramImage = 4 };

// What links are made of: the collection's link style, the author's web address and the
// collection's file name (its name less the last four characters names the media folder).
struct WebPathContext {
    browser::LinkStyle style = browser::LinkStyle::None;
    QString authorUrl;
    QString dbFileName;
};

// GetWebPath: the link to a file (folder, "/" and name) by the link style and the kind, in
// its published form: "/" separators, every character of the file's path but the unreserved
// ones percent-encoded (the author's address keeps its own form, blanks as %20); "" when no
// style is set.
QString GetWebPath(const QString& path, WebPathKind kind, const WebPathContext& context);

// The author's address and the scheme rule of links are the word browser's too.
using browser::isPublishableLink;
using browser::siteUrl;

// The folder and the file name of a path, either separator counting.
std::pair<QString, QString> splitPath(const QString& path);

// The page of an entry by its place among the entries written: the first perPage entries are
// on page 1. Pages are counted over the entries actually published, so that a link always
// names the page its target stands on.
class PageNumbers {
public:
    explicit PageNumbers(int entriesPerPage) : perPage_(entriesPerPage > 0 ? entriesPerPage : 1) {}
    // The next written main entry, of the collection named (upper case) and with the id.
    void add(const QString& dbName, qint64 id);
    // CalcCrossLinkHTMLPage: the 1-based page, or 0 when the entry is not published.
    int pageOf(const QString& dbName, qint64 id) const;
    int pageOfPosition(qint64 position) const;
    qint64 count() const { return next_; }
    int entriesPerPage() const { return perPage_; }

private:
    int perPage_;
    qint64 next_ = 0;
    std::map<std::pair<QString, qint64>, qint64> positions_;
};

// An address as an HTML page carries it whatever the page's character set: a non-ASCII host
// in its ASCII form, every other non-ASCII character percent-encoded from its UTF-8 bytes (a
// browser would encode it in the page's set, or take a reference for the character itself).
QString asciiAddress(const QString& address);

// An entry's id as anchors and feed guids name it: "<id>" in the open collection, "<id>_<k>"
// in the k-th further one, whose ids repeat the open one's.
QString entryKey(qint64 id, int collection);
// The anchor of an entry in HTML pages: "E" and its key.
QString entryAnchor(qint64 id, int collection);

// The file of page k: the base name (without ".HTM"), "_", k, ".HTM".
QString pageFileName(const QString& baseName, int page);

} // namespace lexo::publish
