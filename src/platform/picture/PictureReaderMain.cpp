// Reads one picture file with ImageMagick and writes it to standard output as PNG. The program
// runs as a child of Lexomant, which gives it a time limit and an address-space limit; the
// limits here bound what ImageMagick itself may take. Pictures come from anyone, so only the
// coder named on the command line may read, and no coder may start another program.
#include <Magick++.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

namespace {

constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
const std::set<std::string> kCoders = {"BMP", "DCX", "FPX", "GIF", "JPEG", "PCD",
                                       "PCX", "PNG", "PSD", "TGA", "WMF",  "WPG"};

// Our own policy beside the system's: every coder but the one asked for is refused, and no
// delegate program runs. ImageMagick reads the folder named by MAGICK_CONFIGURE_PATH before it
// reads a picture; the stricter rule of the two policies holds.
bool writePolicy(const std::string& folder, const std::string& coder) {
    std::ofstream out(folder + "/policy.xml");
    out << "<policymap>\n"
           "  <policy domain=\"coder\" rights=\"none\" pattern=\"*\" />\n"
           "  <policy domain=\"coder\" rights=\"read\" pattern=\""
        << coder
        << "\" />\n"
           "  <policy domain=\"coder\" rights=\"write\" pattern=\"PNG\" />\n"
           "  <policy domain=\"delegate\" rights=\"none\" pattern=\"*\" />\n"
           "  <policy domain=\"path\" rights=\"none\" pattern=\"@*\" />\n"
           "</policymap>\n";
    return bool(out);
}

int fail(const std::string& why) {
    std::cerr << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !kCoders.contains(argv[1]))
        return fail("usage: lexo-picture-reader CODER FILE");
    const std::string coder = argv[1];
    const std::filesystem::path file = argv[2];
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes)
        return fail("not readable or too large");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        return fail("not readable");

    const char* temp = std::getenv("TMPDIR");
    std::string folder = std::string(temp && *temp ? temp : "/tmp") + "/lexo-picture-XXXXXX";
    if (!mkdtemp(folder.data()) || !writePolicy(folder, coder))
        return fail("no policy folder");
    setenv("MAGICK_CONFIGURE_PATH", folder.c_str(), 1);
    int status = 0;
    try {
        Magick::InitializeMagick(argv[0]);
        Magick::ResourceLimits::memory(256u << 20);
        Magick::ResourceLimits::map(256u << 20);
        Magick::ResourceLimits::disk(0);
        Magick::ResourceLimits::area(40'000'000);
        Magick::ResourceLimits::width(16000);
        Magick::ResourceLimits::height(16000);
        Magick::ResourceLimits::listLength(32);
        Magick::ResourceLimits::thread(1);
        Magick::Image image;
        image.quiet(true);
        // A multi-page file shows its first page; Photo CD picks its resolution by the scene
        // numbers instead and keeps its default (768 x 512).
        if (coder != "PCD")
            image.subRange(1);
        image.magick(coder);
        image.read(Magick::Blob(bytes.data(), bytes.size()));
        image.magick("PNG");
        Magick::Blob png;
        image.write(&png);
        if (std::fwrite(png.data(), 1, png.length(), stdout) != png.length())
            status = fail("not written");
    } catch (const Magick::Exception& e) {
        status = fail(e.what());
    }
    std::filesystem::remove_all(folder, ec);
    return status;
}
