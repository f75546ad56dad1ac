#include "SystemScanner.h"

#ifdef LEXO_HAVE_SANE
#include <sane/sane.h>

#include <QByteArray>
#endif

namespace lexo::editor {

#ifdef LEXO_HAVE_SANE

namespace {

// One 8-bit grey or colour frame, or a 1-bit line-art frame, of SANE's first device.
class SaneScanner : public Scanner {
public:
    bool isAvailable() const override { return true; }

    std::optional<QImage> acquire() override {
        SANE_Int version = 0;
        if (sane_init(&version, nullptr) != SANE_STATUS_GOOD)
            return std::nullopt;
        std::optional<QImage> image = scanFirstDevice();
        sane_exit();
        return image;
    }

private:
    static std::optional<QImage> scanFirstDevice() {
        const SANE_Device** devices = nullptr;
        if (sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD || !devices || !devices[0])
            return std::nullopt;
        SANE_Handle handle = nullptr;
        if (sane_open(devices[0]->name, &handle) != SANE_STATUS_GOOD)
            return std::nullopt;
        std::optional<QImage> image = readFrame(handle);
        sane_close(handle);
        return image;
    }

    static std::optional<QImage> readFrame(SANE_Handle handle) {
        if (sane_start(handle) != SANE_STATUS_GOOD)
            return std::nullopt;
        SANE_Parameters p{};
        if (sane_get_parameters(handle, &p) != SANE_STATUS_GOOD || !p.last_frame || p.lines <= 0 ||
            (p.format != SANE_FRAME_GRAY && p.format != SANE_FRAME_RGB) || (p.depth != 8 && p.depth != 1)) {
            sane_cancel(handle);
            return std::nullopt;
        }
        QByteArray data;
        SANE_Byte buffer[32768];
        SANE_Int length = 0;
        SANE_Status status = SANE_STATUS_GOOD;
        while ((status = sane_read(handle, buffer, sizeof buffer, &length)) == SANE_STATUS_GOOD)
            data.append(reinterpret_cast<const char*>(buffer), length);
        sane_cancel(handle);
        if (status != SANE_STATUS_EOF || data.size() < static_cast<qsizetype>(p.bytes_per_line) * p.lines)
            return std::nullopt;
        const QImage::Format format = p.depth == 1                 ? QImage::Format_Mono
                                      : p.format == SANE_FRAME_RGB ? QImage::Format_RGB888
                                                                   : QImage::Format_Grayscale8;
        QImage image(reinterpret_cast<const uchar*>(data.constData()), p.pixels_per_line, p.lines,
                     p.bytes_per_line, format);
        QImage copy = image.copy();
        if (p.depth == 1)
            copy.invertPixels(); // SANE's line art marks black with 1
        return copy;
    }
};

} // namespace

std::unique_ptr<Scanner> makeSystemScanner() {
    return std::make_unique<SaneScanner>();
}

#else

std::unique_ptr<Scanner> makeSystemScanner() {
    return std::make_unique<NoScanner>();
}

#endif

} // namespace lexo::editor
