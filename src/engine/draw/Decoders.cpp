#include "engine/draw/Decoders.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>

#include "engine/draw/Shrinker.h"
#include "engine/draw/Surface.h"

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// The usual kinds of PNG and JPEG file are read a row at a time, which is much quicker than through
// a full-sized surface and takes a fraction of the memory. `read` gives nothing for any other kind
// of file, and for a damaged one. Both libraries jump out of a failure, so all state is in members.

class PngRows {
public:
    PngRows() = default;
    PngRows(const PngRows&) = delete;
    ~PngRows() { png_destroy_read_struct(&png_, &info_, nullptr); }

    std::optional<Bitmap> read(std::FILE* file, Size size, float scale) {
        if (!info_) return std::nullopt;
        if (setjmp(png_jmpbuf(png_))) return std::nullopt;

        png_init_io(png_, file);
        // Each chunk's own checksum still finds a damaged file; the stream's second one, over all
        // of its pixels, took a tenth of the time.
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png_, info_);
        const Size found{png_get_image_width(png_, info_), png_get_image_height(png_, info_)};
        if (found != size || png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE)
            return std::nullopt;

        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
        shrinker_.emplace(int(size.width), int(size.height), scale);
        row_.resize(std::size_t(size.width));
        for (int y = 0; y < size.height; ++y) {
            png_read_row(png_, reinterpret_cast<png_bytep>(row_.data()), nullptr);
            shrinker_->addRow(row_);
        }
        return shrinker_->take();
    }

private:
    static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignore(png_structp, png_const_charp) {}

    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_infop info_ = png_create_info_struct(png_);
    std::optional<Shrinker> shrinker_;
    std::vector<Color> row_;
};

class JpegRows {
public:
    JpegRows() {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.error_exit = fail;
        errors_.output_message = [](j_common_ptr) {};
    }
    JpegRows(const JpegRows&) = delete;
    ~JpegRows() { jpeg_destroy_decompress(&jpeg_); }

    std::optional<Bitmap> read(std::FILE* file, Size size, float scale) {
        if (setjmp(failure_)) return std::nullopt;

        jpeg_create_decompress(&jpeg_);
        jpeg_stdio_src(&jpeg_, file);
        jpeg_read_header(&jpeg_, /*require_image=*/TRUE);
        if (Size(jpeg_.image_width, jpeg_.image_height) != size) return std::nullopt;

        // The library halves a picture in less time than it takes to decode it whole.
        jpeg_.scale_denom = scale <= 0.5f ? 2 : 1;
        jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);
        shrinker_.emplace(jpeg_.output_width, jpeg_.output_height, scale * jpeg_.scale_denom);
        row_.resize(jpeg_.output_width);
        for (auto* row = reinterpret_cast<JSAMPROW>(row_.data());
             jpeg_.output_scanline < jpeg_.output_height;) {
            jpeg_read_scanlines(&jpeg_, &row, 1);
            shrinker_->addRow(row_);
        }
        return shrinker_->take();
    }

private:
    static void fail(j_common_ptr jpeg) {
        std::longjmp(static_cast<JpegRows*>(jpeg->client_data)->failure_, 1);
    }

    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf failure_;
    std::optional<Shrinker> shrinker_;
    std::vector<Color> row_;
};

std::optional<Bitmap> readWhole(const std::string& fullPath, Size size, float scale) {
    Surface surface(IMG_Load(fullPath.c_str()));
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || Size(surface->w, surface->h) != size) return std::nullopt;

    Shrinker shrinker(surface->w, surface->h, scale);
    const auto* pixels = static_cast<const Color*>(surface->pixels);
    const std::size_t stride = surface->pitch / sizeof(Color);
    for (int y = 0; y < surface->h; ++y)
        shrinker.addRow({pixels + y * stride, std::size_t(surface->w)});
    return shrinker.take();
}

}  // namespace

std::optional<Bitmap> decodePicture(const std::string& fullPath, Size size, float scale) {
    const File file(std::fopen(fullPath.c_str(), "rb"));
    if (!file) return std::nullopt;
    if (auto bitmap = PngRows().read(file.get(), size, scale)) return bitmap;
    std::rewind(file.get());
    if (auto bitmap = JpegRows().read(file.get(), size, scale)) return bitmap;
    return readWhole(fullPath, size, scale);
}
