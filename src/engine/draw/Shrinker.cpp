/*
 * Shrinks a picture by sharing out each old pixel among the new ones that it overlaps, in whole
 * 256ths. The constructor works out these shares for columns and rows. addRow then narrows one row
 * into narrowed_, adds it by its row share to sums_, and emits a new row once the last old row
 * that touches it has come.
 */
#include "engine/draw/Shrinker.h"

#include <bit>

namespace {

constexpr int kWhole = 256;  // the weights that make up one new pixel
constexpr std::uint64_t kLowBytes = 0x00ff00ff00ff00ff;
constexpr std::uint64_t kHalves = 0x0080008000800080;

// Bytes 0, 2, 1 and 3 land in the 16-bit lanes in that order, and packed undoes it.
std::uint64_t spread(Color color) {
    const std::uint64_t bytes = std::bit_cast<std::uint32_t>(color);
    return (bytes | bytes << 24) & kLowBytes;
}

Color packed(std::uint64_t channels) {
    return std::bit_cast<Color>(std::uint32_t(channels | channels >> 24));
}

// Adding 128 to each lane rounds to nearest; the mask removes bits shifted in from the lane above.
// A full sum, 255 * 256 + 128, still fits into 16 bits.
std::uint64_t average(std::uint64_t weightedSum) {
    return (weightedSum + kHalves) / kWhole & kLowBytes;
}

std::uint64_t premultiplied(Color color) {
    if (color.a == kOpaque) return spread(color);
    const int weight = color.a * kWhole / kOpaque;
    return average(spread(color.withAlpha(0)) * weight) | spread(Color::Clear.withAlpha(color.a));
}

int scaled(int length, float scale) {
    return std::clamp(int(std::ceil(length * scale)), 1, length);
}

}  // namespace

// bitmap_ must stay declared before the members that are sized from it.
Shrinker::Shrinker(int width, int height, float scale, Source source)
    : source_(source),
      bitmap_{.width = scaled(width, scale), .height = scaled(height, scale)},
      columns_(sharesOf(width, bitmap_.width)),
      rows_(sharesOf(height, bitmap_.height)),
      narrowed_(bitmap_.width + 1),
      sums_(bitmap_.width) {
    bitmap_.pixels.reserve(std::size_t(bitmap_.width) * bitmap_.height);
}

std::vector<Shrinker::Share> Shrinker::sharesOf(int from, int to) {
    // Edges are in 256ths of a new pixel. From 3 pixels to 2 they are 0, 170, 341 and 512: the
    // middle pixel gives 86 to the first new one and spills 85 into the second, so both add up to
    // 256.
    const auto edge = [&](std::int64_t index) { return int(index * to * kWhole / from); };
    std::vector<Share> shares;
    for (int index = 0; index < from; ++index) {
        const int target = edge(index) / kWhole;
        const int split = std::min(edge(index + 1), (target + 1) * kWhole);
        shares.push_back(
            {target, std::uint16_t(split - edge(index)), std::uint16_t(edge(index + 1) - split)});
    }
    return shares;
}

void Shrinker::addRow(std::span<const Color> row) {
    std::ranges::fill(narrowed_, 0);
    for (std::size_t x = 0; x < row.size(); ++x) {
        if (row[x].a == 0) continue;
        const Channels pixel = source_ == Source::Straight ? premultiplied(row[x]) : spread(row[x]);
        const Share share = columns_[x];
        narrowed_[share.target] += pixel * share.weight;
        if (share.spill) narrowed_[share.target + 1] += pixel * share.spill;
    }

    const Share share = rows_[nextRow_++];
    const bool endsNewRow = nextRow_ == rows_.size() || rows_[nextRow_].target != share.target;
    for (std::size_t x = 0; x < sums_.size(); ++x) {
        const Channels pixel = average(narrowed_[x]);
        sums_[x] += pixel * share.weight;
        if (!endsNewRow) continue;
        bitmap_.pixels.push_back(packed(average(sums_[x])));
        // The spill replaces the finished sum and so begins the next new row.
        sums_[x] = pixel * share.spill;
    }
}
