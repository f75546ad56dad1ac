#include "PictureSamples.h"

#include <Magick++.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

namespace lexo::testsupport {

namespace {

constexpr int kWidth = 30;
constexpr int kHeight = 20;

class Bytes {
public:
    Bytes& u8(int v) {
        data_.append(char(v));
        return *this;
    }
    Bytes& u16(int v) {
        const quint16 le = qToLittleEndian(quint16(v));
        data_.append(reinterpret_cast<const char*>(&le), 2);
        return *this;
    }
    Bytes& u32(quint32 v) {
        const quint32 le = qToLittleEndian(v);
        data_.append(reinterpret_cast<const char*>(&le), 4);
        return *this;
    }
    Bytes& add(const QByteArray& more) {
        data_.append(more);
        return *this;
    }
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// A placeable metafile: a red rectangle over a window of 100 x 50 units at 96 units an inch.
QByteArray metafile() {
    Bytes records;
    records.u32(5).u16(0x020B).u16(0).u16(0);                  // SetWindowOrg
    records.u32(5).u16(0x020C).u16(50).u16(100);               // SetWindowExt
    records.u32(7).u16(0x02FC).u16(0).u32(0x000000FF).u16(0);  // CreateBrushIndirect, solid red
    records.u32(4).u16(0x012D).u16(0);                         // SelectObject
    records.u32(7).u16(0x041B).u16(50).u16(100).u16(0).u16(0); // Rectangle
    records.u32(3).u16(0x0000);                                // EOF
    Bytes placeable;
    placeable.u32(0x9AC6CDD7).u16(0).u16(0).u16(0).u16(100).u16(50).u16(96).u32(0);
    quint16 sum = 0;
    for (int i = 0; i < placeable.data().size(); i += 2)
        sum ^= qFromLittleEndian<quint16>(placeable.data().constData() + i);
    placeable.u16(sum);
    Bytes header;
    header.u16(1).u16(9).u16(0x0300).u32(9 + records.data().size() / 2).u16(1).u32(7).u16(0);
    return placeable.data() + header.data() + records.data();
}

Bytes& wpgRecord(Bytes& out, int type, const QByteArray& body) {
    return out.u8(type).u8(int(body.size())).add(body);
}

// A WordPerfect graphic of level 1: a colour map and a one-bit bitmap, every row one run of
// colour 0 (red).
QByteArray wordPerfectGraphic() {
    constexpr int w = 16, h = 8;
    Bytes out;
    out.u32(0x435057FF).u32(16).u8(1).u8(0x16).u8(1).u8(0).u16(0).u16(0);
    wpgRecord(out, 0x0F, Bytes().u8(1).u8(0).u16(w * 75).u16(h * 75).data());
    wpgRecord(out, 0x0E, Bytes().u16(0).u16(2).u8(255).u8(0).u8(0).u8(0).u8(0).u8(255).data());
    Bytes bitmap;
    bitmap.u16(w).u16(h).u16(1).u16(75).u16(75);
    for (int row = 0; row < h; ++row)
        bitmap.u8(0x80 | (w / 8)).u8(0x00);
    wpgRecord(out, 0x0B, bitmap.data());
    wpgRecord(out, 0x10, {});
    return out.data();
}

QByteArray encapsulatedPostScript() {
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 24\n1 0 0 setrgbcolor 0 0 40 24 rectfill\n"
           "showpage\n%%EOF\n";
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

QStringList decodablePictureTypes() {
    return {"bmp", "jpg", "wmf", "gif", "pcx", "dcx", "pcd", "psd", "png", "tga", "eps", "wpg"};
}

QString writePictureSample(const QString& folder, const QString& baseName, const QString& suffix) {
    const QString path = QDir(folder).filePath(baseName + QLatin1Char('.') + suffix);
    bool written = false;
    if (suffix == QLatin1String("wmf")) {
        written = writeBytes(path, metafile());
    } else if (suffix == QLatin1String("wpg")) {
        written = writeBytes(path, wordPerfectGraphic());
    } else if (suffix == QLatin1String("eps")) {
        written = writeBytes(path, encapsulatedPostScript());
    } else if (QStringList{"bmp", "jpg", "png"}.contains(suffix)) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::red);
        written = image.save(path);
    } else {
        try {
            Magick::InitializeMagick(nullptr);
            Magick::Image image(Magick::Geometry(kWidth, kHeight), Magick::Color("red"));
            image.magick(suffix.toUpper().toStdString());
            image.write(path.toStdString());
            written = true;
        } catch (const Magick::Exception&) {
            written = false;
        }
    }
    return written ? path : QString();
}

QSize pictureSampleSize(const QString& suffix) {
    if (suffix == QLatin1String("pcd"))
        return {768, 512}; // Photo CD has one fixed base size
    if (suffix == QLatin1String("wmf"))
        return {75, 38}; // 100 x 50 units at 96 an inch, drawn at 72 dots an inch
    if (suffix == QLatin1String("wpg"))
        return {16, 8};
    if (suffix == QLatin1String("eps"))
        return {40, 24};
    return {kWidth, kHeight};
}

} // namespace lexo::testsupport
