#include "engine/draw/Decoders.h"

#include <SDL_image.h>
#include <png.h>

#include "engine/draw/Shrinker.h"
#include "engine/draw/Surface.h"

namespace {

// The usual kind of PNG file is read a row at a time, which is much quicker than through a
// full-sized surface and takes a fraction of the memory.
class PngRows {
public:
    explicit PngRows(const std::string& fullPath) : file_(std::fopen(fullPath.c_str(), "rb")) {}
    PngRows(const PngRows&) = delete;
    ~PngRows() {
        png_destroy_read_struct(&png_, &info_, nullptr);
        if (file_) std::fclose(file_);
    }

    // False for any other kind of file, and for a damaged one.
    bool readInto(Shrinker& shrinker, Size size) {
        if (!file_ || !info_) return false;
        row_.resize(std::size_t(size.width));
        if (setjmp(png_jmpbuf(png_))) return false;

        png_init_io(png_, file_);
        png_read_info(png_, info_);
        const Size found{png_get_image_width(png_, info_), png_get_image_height(png_, info_)};
        if (found != size || png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE)
            return false;

        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
        for (int y = 0; y < size.height; ++y) {
            png_read_row(png_, reinterpret_cast<png_bytep>(row_.data()), nullptr);
            shrinker.addRow(row_);
        }
        return true;
    }

private:
    static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignore(png_structp, png_const_charp) {}

    std::FILE* file_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_infop info_ = png_create_info_struct(png_);
    std::vector<Color> row_;
};

bool readWhole(const std::string& fullPath, Shrinker& shrinker, Size size) {
    Surface surface(IMG_Load(fullPath.c_str()));
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || Size(surface->w, surface->h) != size) return false;

    const auto* pixels = static_cast<const Color*>(surface->pixels);
    const std::size_t stride = surface->pitch / sizeof(Color);
    for (int y = 0; y < surface->h; ++y)
        shrinker.addRow({pixels + y * stride, std::size_t(surface->w)});
    return true;
}

}  // namespace

std::optional<Bitmap> decodePicture(const std::string& fullPath, Size size, float scale) {
    const auto newShrinker = [&] { return Shrinker(int(size.width), int(size.height), scale); };
    Shrinker shrinker = newShrinker();
    if (PngRows(fullPath).readInto(shrinker, size)) return shrinker.take();
    shrinker = newShrinker();
    if (readWhole(fullPath, shrinker, size)) return shrinker.take();
    return std::nullopt;
}
