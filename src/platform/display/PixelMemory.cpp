#include "platform/display/PixelMemory.h"

#include <cstring>
#include <list>

#include <sys/mman.h>

namespace {

constexpr size_t kLeastMapped = 1 << 20;
constexpr size_t kHugePage = 2 << 20;
constexpr size_t kPage = 4096;
/// What is kept of freed blocks, for bitmaps that are made anew in every frame or replace their like.
constexpr size_t kMostSpare = 9 << 20;

struct Block {
    uchar* bytes;
    size_t size;
};

/// The newest first. Never destroyed, because static holders free their images last of all.
std::list<Block>& spares() {
    static auto* blocks = new std::list<Block>;
    return *blocks;
}

size_t roundUp(size_t size, size_t unit) {
    return (size + unit - 1) / unit * unit;
}

/// Zeroed, and aligned so that the kernel can use its large pages.
std::optional<Block> mapBlock(size_t size) {
    void* mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return std::nullopt;
    const auto address = reinterpret_cast<uintptr_t>(mapped);
    const size_t slack = roundUp(address, kHugePage) - address;
    const Block block{static_cast<uchar*>(mapped) + slack, size};
    if (slack > 0)
        munmap(mapped, slack);
    munmap(block.bytes + size, kHugePage - slack);
    // Only advice: a kernel that does not take it gives the pages one by one. They come as they are painted,
    // not all at once beforehand: a bitmap that is partly clear leaves the rest untouched, and the first
    // picture does not wait for memory that it does not show.
    madvise(block.bytes, size, MADV_HUGEPAGE);
    return block;
}

std::optional<Block> takeSpare(size_t size) {
    const auto spare = std::ranges::find_if(
        spares(), [size](const Block& block) { return size <= block.size && block.size <= size + size / 4; });
    if (spare == spares().end())
        return std::nullopt;
    const Block block = *spare;
    spares().erase(spare);
    std::memset(block.bytes, 0, size);
    return block;
}

void giveBack(void* held) {
    const std::unique_ptr<Block> block(static_cast<Block*>(held));
    spares().push_front(*block);
    size_t kept = 0;
    spares().remove_if([&kept](const Block& spare) {
        if (kept + spare.size > kMostSpare)
            return munmap(spare.bytes, spare.size) == 0;
        kept += spare.size;
        return false;
    });
}

} // namespace

QImage PixelMemory::blankImage(QSize size, QImage::Format format) {
    const size_t bytes = size.isEmpty() ? 0 : roundUp(sizeof(QRgb) * size.width() * size.height(), kPage);
    if (bytes < kLeastMapped) {
        QImage image(size, format);
        image.fill(0);
        return image;
    }
    auto block = takeSpare(bytes);
    if (!block)
        block = mapBlock(bytes);
    return block ? QImage(block->bytes, size.width(), size.height(), format, giveBack, new Block(*block))
                 : QImage();
}

void PixelMemory::dropSpares() {
    for (const Block& spare : std::exchange(spares(), {}))
        munmap(spare.bytes, spare.size);
}
