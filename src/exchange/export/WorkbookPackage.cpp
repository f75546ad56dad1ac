#include "WorkbookPackage.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zlib.h>

namespace lexo::exchange {

namespace {

quint32 number(const QByteArray& b, qsizetype at, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(b.at(at + i));
    return v;
}

// One part as the package's directory names it.
struct Part {
    QByteArray name;
    int method = 0;
    qint64 packed = 0;
    qint64 size = 0;
    qint64 header = 0;
};

// Inflates the part (stored or deflated) into the XML reader; false when the data ends early,
// is damaged, or gives another size than declared, or the document is not well formed.
bool partIsWholeXml(QFile& f, const Part& p) {
    if (!f.seek(p.header))
        return false;
    const QByteArray local = f.read(30);
    if (local.size() != 30 || !local.startsWith("PK\x03\x04") ||
        !f.seek(p.header + 30 + number(local, 26, 2) + number(local, 28, 2)))
        return false;
    QXmlStreamReader xml;
    qint64 produced = 0;
    z_stream z{};
    if (p.method == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    QByteArray out(1 << 16, Qt::Uninitialized);
    qint64 left = p.packed;
    int state = Z_OK;
    while (left > 0 && state != Z_STREAM_END) {
        QByteArray in = f.read(std::min<qint64>(left, 1 << 16));
        if (in.isEmpty())
            break;
        left -= in.size();
        if (p.method == 0) {
            produced += in.size();
            xml.addData(in);
            continue;
        }
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = static_cast<uInt>(in.size());
        while (z.avail_in > 0 && state != Z_STREAM_END) {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            state = inflate(&z, Z_NO_FLUSH);
            if (state != Z_OK && state != Z_STREAM_END) {
                inflateEnd(&z);
                return false;
            }
            const qsizetype n = out.size() - z.avail_out;
            produced += n;
            xml.addData(out.left(n));
        }
    }
    if (p.method == 8)
        inflateEnd(&z);
    if (produced != p.size || (p.method == 8 && state != Z_STREAM_END))
        return false;
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

} // namespace

bool workbookPackageComplete(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 22 || !f.seek(f.size() - 22))
        return false;
    // The writer puts no comment after the directory's end record.
    const QByteArray end = f.read(22);
    const qint64 directory = number(end, 16, 4);
    const qint64 directorySize = number(end, 12, 4);
    if (end.size() != 22 || !end.startsWith("PK\x05\x06") || directory + directorySize != f.size() - 22 ||
        !f.seek(directory))
        return false;
    const QByteArray entries = f.read(directorySize);
    std::vector<Part> parts;
    for (qsizetype at = 0; at < entries.size();) {
        if (entries.size() - at < 46 || !entries.mid(at, 4).startsWith("PK\x01\x02"))
            return false;
        Part p;
        p.method = static_cast<int>(number(entries, at + 10, 2));
        p.packed = number(entries, at + 20, 4);
        p.size = number(entries, at + 24, 4);
        const qsizetype nameLength = number(entries, at + 28, 2);
        const qsizetype rest = nameLength + number(entries, at + 30, 2) + number(entries, at + 32, 2);
        p.header = number(entries, at + 42, 4);
        p.name = entries.mid(at + 46, nameLength);
        if ((p.method != 0 && p.method != 8) || p.header + 30 + p.packed > directory)
            return false;
        parts.push_back(p);
        at += 46 + rest;
    }
    if (parts.empty())
        return false;
    for (const Part& p : parts)
        if ((p.name.endsWith(".xml") || p.name.endsWith(".rels")) && !partIsWholeXml(f, p))
            return false;
    return true;
}

} // namespace lexo::exchange
