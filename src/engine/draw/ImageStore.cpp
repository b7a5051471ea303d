#include "engine/draw/ImageStore.h"

#include "base/Singleton.h"
#include "engine/Stage.h"

namespace {

constexpr int kDecodingThreads = 3;
constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kLeastBudget = 120 * kMegabyte;
constexpr std::size_t kBudgetForEachWindowPixel = 100;
constexpr std::size_t kUploadsInOneFrame = 2 * kMegabyte;  // of those that can wait

constexpr float kSmallPictureArea = 256 * 256;  // not worth reducing
constexpr float kMostStretching = 1.2f;         // of a texture, before a finer one is made
constexpr float kRoomToGrow = 1.15f;
constexpr float kSameDensity = 0.002f;

struct OpenStore {
    ImageStore* decodingAhead = nullptr;
};

bool areClose(float a, float b) {
    return std::abs(a - b) <= kSameDensity * b;
}

}  // namespace

// Whoever comes first does the work: a worker, or the main thread when it cannot wait.
struct ImageStore::Job {
    std::weak_ptr<Image> image;
    float density = 0;
    Bitmap bitmap;
    std::once_flag once;
    std::atomic<bool> done = false;

    void run() {
        std::call_once(once, [this] {
            if (const auto alive = image.lock()) bitmap = alive->render(density);
            done = true;
        });
    }
};

ImageStore::ImageStore(bool decodesAhead) : workers_(kDecodingThreads) {
    if (decodesAhead) singleton<OpenStore>().decodingAhead = this;
}

ImageStore::~ImageStore() {
    if (auto* open = existingSingleton<OpenStore>()) open->decodingAhead = nullptr;
}

ImageStore* ImageStore::decodingAhead() {
    return singleton<OpenStore>().decodingAhead;
}

void ImageStore::setWindow(const PixelRect& window, float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    budget_ = std::max(kLeastBudget, window.area() * kBudgetForEachWindowPixel);
}

void ImageStore::decodeAhead(const std::shared_ptr<Image>& image, std::function<void()> then) {
    Entry& entry = entryFor(image);
    if (!entry.texture && !entry.job) startJob(entry, usualDensity(*image), Workers::Turn::Last);
    if (!then) return;
    workers_.add(
        [job = entry.job, then = std::move(then)] {
            if (job) job->run();
            runOnMainThread(then);
        },
        Workers::Turn::Last);
}

void ImageStore::prepare(DrawList& list, Haste haste) {
    ++frame_;
    uploadedInFrame_ = 0;
    std::vector<Entry*> used;
    noteUses(list, used);
    // All files are ordered before any is waited for, so that they are decoded side by side.
    for (Entry* entry : used) orderFile(*entry, *entry->image.lock(), haste);
    for (Entry* entry : used) update(*entry, *entry->image.lock(), haste);
    noteRevisions(list);
    tidy();
}

const GpuTexture& ImageStore::textureOf(const Image& image) const {
    return *entries_.at(&image).texture;
}

ImageStore::Entry& ImageStore::entryFor(const std::shared_ptr<Image>& image) {
    Entry& entry = entries_[image.get()];
    if (entry.image.expired()) entry = {.image = image};  // new, or left by one at this address
    return entry;
}

void ImageStore::noteUses(const DrawList& list, std::vector<Entry*>& used) {
    for (const DrawCommand& command : list.commands) {
        if (command.sheet) noteUses(*command.sheet, used);
        if (!command.image) continue;

        Entry& entry = entryFor(command.image);
        const float density = densityOf(command.toPixels);
        if (entry.lastFrame != frame_) {
            entry.lastFrame = frame_;
            entry.previousFinestUse = entry.finestUse;
            entry.finestUse = entry.coarsestUse = density;
            used.push_back(&entry);
        }
        entry.finestUse = std::max(entry.finestUse, density);
        entry.coarsestUse = std::min(entry.coarsestUse, density);
    }
}

void ImageStore::noteRevisions(DrawList& list) const {
    for (DrawCommand& command : list.commands) {
        if (command.sheet) noteRevisions(*command.sheet);
        if (command.image) command.imageRevision = entries_.at(command.image.get()).revision;
    }
}

float ImageStore::usualDensity(const Image& image) const {
    const bool isSmall = image.size().width * image.size().height <= kSmallPictureArea;
    return isSmall ? 1 : std::min(1.0f, pixelsPerUnit_);
}

void ImageStore::orderFile(Entry& entry, const Image& image, Haste haste) {
    if (image.kind() != Image::Kind::File || (entry.job && haste == Haste::Hurried)) return;

    const float coming = entry.job ? entry.job->density : entry.density;
    const float needed = std::min(1.0f, entry.finestUse);
    if (coming > 0 && needed <= coming * kMostStretching) return;
    // A scene that zooms as it fades away is gone before anyone could see it sharper.
    if (coming > 0 && haste == Haste::Hurried && stage().isFading()) return;

    const float usual = usualDensity(image);
    const bool usualWillDo = needed <= usual * kMostStretching;
    startJob(entry, usualWillDo ? usual : std::min(1.0f, needed * kRoomToGrow),
             Workers::Turn::Next);
}

void ImageStore::startJob(Entry& entry, float density, Workers::Turn turn) {
    entry.job = std::make_shared<Job>();
    entry.job->image = entry.image;
    entry.job->density = density;
    workers_.add(
        [weakJob = std::weak_ptr(entry.job)] {
            if (const auto job = weakJob.lock()) job->run();
        },
        turn);
}

void ImageStore::finishJob(Entry& entry) {
    const auto job = std::exchange(entry.job, nullptr);
    job->run();
    upload(entry, std::exchange(job->bitmap, {}), job->density);
    uploadedInFrame_ += entry.texture->bytes();
}

bool ImageStore::canFinishAtLeisure(const Entry& entry) const {
    return entry.job && entry.job->done && uploadedInFrame_ < kUploadsInOneFrame;
}

void ImageStore::update(Entry& entry, Image& image, Haste haste) {
    const float needed = entry.finestUse;
    const bool cannotWait = !entry.texture || haste == Haste::Exact;
    switch (image.kind()) {
        case Image::Kind::File:
            if (entry.job && (cannotWait || canFinishAtLeisure(entry))) finishJob(entry);
            break;
        case Image::Kind::Text: {
            // While its size is changing, a text makes do with a texture that is nearly right.
            const bool isDue = cannotWait || areClose(needed, entry.previousFinestUse) ||
                               needed > entry.density * kMostStretching;
            if (entry.texture && (!isDue || areClose(needed, entry.density))) break;
            upload(entry, image.render(needed), needed);
            break;
        }
        case Image::Kind::Video:
            if (image.refresh() || !entry.texture) {
                Bitmap frame = image.render(needed);
                upload(entry, frame, needed);
                image.recycle(std::move(frame));
            }
            return;
    }
    if (entry.texture->isTooFineFor(entry.coarsestUse)) entry.texture->addMipmaps();
}

void ImageStore::upload(Entry& entry, const Bitmap& bitmap, float density) {
    if (!entry.texture) entry.texture = std::make_unique<GpuTexture>();
    entry.texture->upload(bitmap);
    entry.density = density;
    entry.lastFrame = frame_;
    entry.revision = ++lastRevision_;
}

// Forgets images that are gone, and uploads a share of what has been decoded ahead.
void ImageStore::tidy() {
    std::erase_if(entries_, [](const auto& item) { return item.second.image.expired(); });
    std::size_t total = 0;
    for (auto& [image, entry] : entries_) {
        const bool isOnShow = entry.lastFrame == frame_;
        if (!isOnShow && canFinishAtLeisure(entry)) finishJob(entry);
        if (entry.texture) total += entry.texture->bytes();
    }
    if (total > budget_) keepWithinBudget(total);
}

void ImageStore::keepWithinBudget(std::size_t bytes) {
    std::vector<Entry*> unused;
    for (auto& [image, entry] : entries_) {
        if (entry.texture && entry.lastFrame != frame_) unused.push_back(&entry);
    }
    std::ranges::sort(unused, {}, &Entry::lastFrame);
    for (Entry* entry : unused) {
        if (bytes <= budget_) break;
        bytes -= entry->texture->bytes();
        *entry = {.image = entry->image};
    }
}
