/*
 * Recognises a PNG or JPEG by its first bytes, takes the size that its header claims, and only
 * then looks whether the file is whole. The steps share one stream and depend on where it stands:
 * the size readers go on right after the matched start, while the checks for wholeness seek for
 * themselves. A PNG is walked chunk by chunk, a JPEG only searched for its end mark.
 */
#include "engine/draw/PictureHeader.h"

#include <zlib.h>

#include <array>
#include <fstream>

using namespace std::string_view_literals;

namespace {

constexpr float kLongestSide = 16384;
constexpr float kMostPixels = 8192.0f * 8192;
constexpr std::streamoff kTailLength = 4096;  // some editors append a little after the end mark

// The signature is followed by the first chunk's length, 13 or `\r`, and its type, so the width
// comes next. The `sv` suffix keeps the zero bytes, at which a C string would end.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr int kPngSignatureBytes = 8;
constexpr std::size_t kBlockBytes = 1 << 15;
constexpr auto kPngEnd = "IEND"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr auto kJpegEnd = "\xff\xd9"sv;
constexpr int kJpegMarker = 0xff;
constexpr int kJpegLengthBytes = 2;

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), std::streamsize(count));
    // At the end of the file fewer bytes arrive, and the string shrinks to those, so callers can
    // tell by its length.
    bytes.resize(file.gcount());
    return bytes;
}

std::uint32_t readBigEndian(std::istream& file, int byteCount) {
    std::uint32_t value = 0;
    // As `unsigned char`, a byte above 0x7f is not sign-extended into the higher bits. The bytes
    // 0, 0, 1, 2 give 258.
    for (unsigned char byte : readBytes(file, byteCount)) value = value << 8 | byte;
    return value;
}

bool startsWith(std::istream& file, std::string_view start) {
    // A file shorter than the PNG start leaves the stream failed after the first test, and without
    // this the second one could not seek.
    file.clear();
    file.seekg(0);
    return readBytes(file, start.size()) == start;
}

bool endsNear(std::istream& file, std::string_view end) {
    const std::streamoff length = file.seekg(0, std::ios::end).tellg();
    file.seekg(std::max<std::streamoff>(0, length - kTailLength));
    return readBytes(file, kTailLength).find(end) != std::string::npos;
}

Size readPngSize(std::istream& file) {
    const std::uint32_t width = readBigEndian(file, 4);
    return {width, readBigEndian(file, 4)};
}

std::uint32_t checksumOf(std::string_view chunkType, std::istream& file, std::size_t length) {
    const auto extended = [](uLong sum, std::string_view bytes) {
        return crc32(sum, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size()));
    };
    uLong sum = extended(0, chunkType);
    std::array<char, kBlockBytes> block;
    // Reading in blocks keeps memory use independent of the length that a chunk claims. If the
    // file ends first, the failed read ends the loop.
    while (length > 0 && file.read(block.data(), std::min(length, block.size()))) {
        sum = extended(sum, {block.data(), std::size_t(file.gcount())});
        length -= file.gcount();
    }
    return std::uint32_t(sum);
}

// The chunks' checksums tell damage at a small fraction of what decoding costs.
bool isWholePng(std::istream& file) {
    // Goes back to the first chunk, so that the one holding the size has its checksum tested too.
    file.seekg(kPngSignatureBytes);
    while (file) {
        const std::uint32_t length = readBigEndian(file, 4);
        const std::string type = readBytes(file, 4);
        if (type == kPngEnd) return true;
        const std::uint32_t checksum = checksumOf(type, file, length);
        if (readBigEndian(file, 4) != checksum) return false;
    }
    return false;
}

// The markers from C0 to CF start a frame, but for three that hold tables.
bool startsJpegFrame(int marker) {
    return (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

Size readJpegSize(std::istream& file) {
    while (file.get() == kJpegMarker) {
        while (file.peek() == kJpegMarker) file.ignore();
        const int marker = file.get();
        // The length counts its own two bytes, which are already read: a segment of length 16 has
        // 14 left to skip.
        const int length = int(readBigEndian(file, kJpegLengthBytes));
        if (startsJpegFrame(marker)) {
            file.ignore();  // the bits for each sample
            // The height comes before the width here, unlike in a PNG.
            const std::uint32_t height = readBigEndian(file, 2);
            return {readBigEndian(file, 2), height};
        }
        file.seekg(std::max(0, length - kJpegLengthBytes), std::ios::cur);
    }
    return {};
}

bool isPlausible(Size size) {
    // The limit on pixels is tighter than the one on sides: 16384 by 4096 just passes, 16384 by
    // 8192 does not.
    return std::min(size.width, size.height) >= 1 &&
           std::max(size.width, size.height) <= kLongestSide &&
           size.width * size.height <= kMostPixels;
}

}  // namespace

std::optional<Size> readPictureSize(const std::string& fullPath) {
    std::ifstream file(fullPath, std::ios::binary);
    const bool isPng = startsWith(file, kPngStart);
    if (!isPng && !startsWith(file, kJpegStart)) return std::nullopt;

    const Size size = isPng ? readPngSize(file) : readJpegSize(file);
    if (!isPlausible(size)) return std::nullopt;
    const bool isWhole = isPng ? isWholePng(file) : endsNear(file, kJpegEnd);
    return isWhole ? std::optional(size) : std::nullopt;
}
