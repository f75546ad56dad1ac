#pragma once

// Small red pictures of every type the picture dialog offers, made at test time: by
// ImageMagick's own writer where it has one, from the published record layouts for WMF and
// WPG (ImageMagick reads them but writes neither), as PostScript text for EPS.
#include <QSize>
#include <QString>
#include <QStringList>

namespace lexo::testsupport {

// The types of the picture dialog that this build decodes (all but FPX), as file suffixes.
QStringList decodablePictureTypes();

// Writes folder/baseName.suffix; the path, or an empty text when it could not be written.
QString writePictureSample(const QString& folder, const QString& baseName, const QString& suffix);

// The size the sample decodes to.
QSize pictureSampleSize(const QString& suffix);

} // namespace lexo::testsupport
