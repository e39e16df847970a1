// PNG writing through stb_image_write, kept private to this file.
#include "engine/render/Screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// Where the encoder's bytes go: the open file, and whether every byte reached it.
struct PngFile {
    std::FILE* file;
    bool written = true;
};

// The encoder's callback cannot return a failure, so a short write is remembered in the flag,
// which never goes back to true.
void WriteToFile(void* context, void* data, int size) {
    auto* out = static_cast<PngFile*>(context);
    if (std::fwrite(data, 1, static_cast<size_t>(size), out->file) != static_cast<size_t>(size)) out->written = false;
}

}  // namespace

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string& error) {
    // The sign tests come first because a negative size cast to size_t would turn huge. Each
    // factor is widened before multiplying, so the product is not worked out in int; a 2 x 2
    // picture needs exactly 16 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "picture size does not match its pixels";
        return false;
    }
    PngFile out{std::fopen(path.c_str(), "wb")};
    if (!out.file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool encoded = stbi_write_png_to_func(&WriteToFile, &out, width, height, 4, rgba.data(), width * 4) != 0;
    // a full disk often shows only when the buffer is flushed or the file closed, so both are checked
    const bool flushed = encoded && out.written && std::fflush(out.file) == 0;
    // fclose may overwrite errno, so the reason for a failed write or flush is saved before it.
    const int flushErrno = errno;
    // Closed whether or not encoding worked, so every path after a successful open releases the
    // file.
    const bool closed = std::fclose(out.file) == 0;
    if (!encoded) {
        error = "cannot encode the picture for " + path;
        return false;
    }
    if (!flushed || !closed) {
        // If the flush succeeded, the close must have failed and errno is still its own; otherwise
        // the saved value gives the reason.
        error = "cannot write " + path + ": " + std::strerror(flushed ? errno : flushErrno);
        return false;
    }
    return true;
}

std::string Screenshot::NextFileName(const std::string& folder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    namespace fs = std::filesystem;
    fs::path base = fs::path(folder) / (std::string("shot-") + stamp + ".png");
    // The first picture of a second has no number, the next ones get -2, -3 and so on. Nothing is
    // created here, so a name counts as taken only once its file exists.
    for (int n = 2; fs::exists(base); ++n)
        base = fs::path(folder) / (std::string("shot-") + stamp + "-" + std::to_string(n) + ".png");
    return base.string();
}

}  // namespace engine
