#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace lexo::files {
class FolderFile;
}

namespace lexo::picture {

// Reads a picture file into an image by the type its name ends with; a null image when the
// file is missing or cannot be decoded. BMP, JPG, GIF and PNG are read in the process; the
// other types of the picture dialog by a child process under time and memory limits, since the
// files come from anyone (ImageMagick; Ghostscript with its safe mode for EPS). The file itself
// is only read.
QImage readPicture(const QString& path);

// The picture's size in pixels, or an invalid size when it cannot be read.
QSize pictureSize(const QString& path);

// The same for a file opened inside its folder: read from the open handle, never again by its
// name, so what is read is the regular file that was checked.
QImage readPicture(files::FolderFile& file);
QSize pictureSize(files::FolderFile& file);

} // namespace lexo::picture
