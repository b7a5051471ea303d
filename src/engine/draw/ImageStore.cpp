/*
 * Keeps a texture for each image and fits it to the density at which the image is drawn. For each
 * frame, `prepare` notes how finely images are used, orders files from the decoders, brings the
 * textures up to date, stamps the list with their revisions and frees what exceeds the budget.
 * Jobs decode on worker threads and pass through the uploader if there is one; `prepare` then
 * moves their results into the entries. An entry owns its job while the decoders' queue holds only
 * a weak pointer, so replacing a job cancels it if it has not begun.
 */
#include "engine/draw/ImageStore.h"

#include "base/Singleton.h"
#include "engine/Stage.h"
#include "engine/draw/Heap.h"

namespace {

constexpr int kCoresForDrawing = 2;
constexpr int kFewestDecoders = 2;
constexpr int kMostDecoders = 6;
constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kLeastBudget = 90 * kMegabyte;
constexpr std::size_t kBudgetForEachWindowPixel = 80;
constexpr std::size_t kWorthReturning = 8 * kMegabyte;
constexpr std::size_t kLargeTexture = 4 * kMegabyte;

constexpr float kSmallPictureArea = 256 * 256;  // not worth reducing
constexpr float kMostStretching = 1.2f;         // of a texture, before a finer one is made
constexpr float kRoomToGrow = 1.15f;
constexpr float kSameDensity = 0.002f;

struct OpenStore {
    ImageStore* decodingAhead = nullptr;
};

// The tolerance is relative to `b`: 2.003 is close to 2, as 0.003 is within 0.004.
bool areClose(float a, float b) {
    return std::abs(a - b) <= kSameDensity * b;
}

// `hardware_concurrency` may give 0 when the count is unknown; the clamp turns that into 2. Eight
// cores give 6 decoders.
int decoderCount() {
    return std::clamp(int(std::thread::hardware_concurrency()) - kCoresForDrawing, kFewestDecoders,
                      kMostDecoders);
}

}  // namespace

ImageStore::ImageStore(bool decodesAhead)
    : uploader_(decodesAhead ? Uploader::open() : nullptr), decoders_(decoderCount()) {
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
    // A window of 1920 by 1080 gets 165,888,000 bytes; one of 1280 by 720 would get less than the
    // minimum, so the minimum holds.
    budget_ = std::max(kLeastBudget, window.area() * kBudgetForEachWindowPixel);
}

void ImageStore::decodeAhead(const std::shared_ptr<Image>& image, std::function<void()> then) {
    Entry& entry = entryFor(image);
    if (!entry.texture && !entry.job) startJob(entry, usualDensity(*image), Workers::Turn::Last);
    if (!then) return;
    // With a texture already there and no job, the weak pointer is empty: `work` returns at once
    // and `then` still runs.
    decoders_.add(
        [this, job = std::weak_ptr(entry.job), then = std::move(then)] {
            work(job, /*uploads=*/true);
            runOnMainThread(then);
        },
        Workers::Turn::Last);
}

// The order matters: uses must be known before anything is ordered, and revisions are copied only
// after the updates that may change them.
void ImageStore::prepare(DrawList& list, Haste haste) {
    ++frame_;
    std::vector<Entry*> used;
    noteUses(list, used);
    // All files are ordered before any is waited for, so that they are decoded side by side.
    for (Entry* entry : used) {
        if (haste == Haste::Hurried && canPutOffSharpening(*entry)) continue;
        orderFile(*entry, *entry->image.lock(), entry->finestUse);
    }
    for (Entry* entry : used) update(*entry, *entry->image.lock(), haste);
    // `changedAreas` compares these numbers, so a list stamped before the updates would hide new
    // pixels.
    noteRevisions(list);
    tidy();
}

void ImageStore::expect(const DrawList& list) {
    for (const DrawCommand& command : list.commands) {
        if (!command.image) continue;
        Entry& entry = entryFor(command.image);
        // Protects the entry from the budget up to and including the next `prepare`, without
        // counting it as drawn.
        entry.lastExpected = frame_;
        orderFile(entry, *command.image, densityOf(command));
    }
}

// Meant for images of the list last prepared; `at` throws for an image that has no entry.
const GpuTexture& ImageStore::textureOf(const Image& image) const {
    return *entries_.at(&image).texture;
}

bool ImageStore::isBusy() const {
    return std::ranges::any_of(
        entries_, [](const auto& item) { return item.second.job && !item.second.job->isReady(); });
}

ImageStore::Entry& ImageStore::entryFor(const std::shared_ptr<Image>& image) {
    Entry& entry = entries_[image.get()];
    // A default weak pointer counts as expired too, so one test covers both cases. Without it, a
    // new image could inherit the texture of a dead one.
    if (entry.image.expired()) entry = {.image = image};  // new, or left by one at this address
    return entry;
}

void ImageStore::noteUses(const DrawList& list, std::vector<Entry*>& used) {
    for (const DrawCommand& command : list.commands) {
        if (command.sheet) noteUses(*command.sheet, used);
        if (!command.image) continue;

        Entry& entry = entryFor(command.image);
        const float density = densityOf(command);
        // True at an image's first use in this frame only, so it enters `used` once, however many
        // commands show it. The density of its last frame is kept to tell whether it is zooming.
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

// Such a picture is neither sharpened nor reduced until it has reached its new size.
bool ImageStore::isLargeAndZooming(const Entry& entry) {
    return entry.texture && entry.texture->bytes() > kLargeTexture &&
           !areClose(entry.finestUse, entry.previousFinestUse);
}

// An entry with neither texture nor job is never put off, since it would have nothing to show.
bool ImageStore::canPutOffSharpening(const Entry& entry) {
    const bool isFadingAway = stage().shownScene() != stage().runningScene();
    return entry.job || (entry.texture && isFadingAway) || isLargeAndZooming(entry);
}

void ImageStore::orderFile(Entry& entry, const Image& image, float density) {
    if (image.kind() != Image::Kind::File) return;
    // A job under way counts as if it were done, so the same density is not ordered again in each
    // frame.
    const float coming = entry.job ? entry.job->density() : entry.density;
    const float needed = std::min(1.0f, density);
    // A texture of density 0.5 serves up to 0.6. One of density 1 serves all uses, as `needed` is
    // capped at 1.
    if (coming > 0 && needed <= coming * kMostStretching) return;

    const float usual = usualDensity(image);
    const bool usualWillDo = needed <= usual * kMostStretching;
    // With a usual density of 0.5, a need of 0.55 gets 0.5, while 0.7 gets 0.805 and then lasts up
    // to 0.966. The spare room keeps a slow zoom from ordering a new decode at every step.
    startJob(entry, usualWillDo ? usual : std::min(1.0f, needed * kRoomToGrow),
             Workers::Turn::Next);
}

void ImageStore::startJob(Entry& entry, float density, Workers::Turn turn) {
    entry.job = std::make_shared<TextureJob>(entry.image, density);
    // A video's later frames go into the texture of its first, which takes no time.
    const bool uploads = entry.image.lock()->kind() == Image::Kind::File || isBlank(entry);
    decoders_.add([=, this, job = std::weak_ptr(entry.job)] { work(job, uploads); }, turn);
}

// On a decoder's thread. That has no graphics context, so it hands its share in the job on, and is
// never left with a texture to delete.
void ImageStore::work(const std::weak_ptr<TextureJob>& order, bool uploads) {
    auto job = order.lock();
    if (!job) return;
    job->decode();
    // Without an upload the job is ready as soon as it is decoded. Otherwise it is marked only
    // after the upload, so that `isReady` covers both.
    if (!uploads || !uploader_) return job->markReady();
    uploader_->add([job = std::move(job)] {
        job->upload();
        job->markReady();
    });
}

// Also called for a job that is not ready when a frame cannot do without it; taking the texture
// then has to wait.
void ImageStore::finishJob(Entry& entry) {
    const auto job = std::exchange(entry.job, nullptr);
    entry.texture = job->takeTexture();
    noteNewPixels(entry, job->density());
}

void ImageStore::update(Entry& entry, Image& image, Haste haste) {
    // Without a texture there is nothing to draw, so even a hurried frame waits for a file or
    // renders a text.
    const bool cannotWait = !entry.texture || haste == Haste::Exact;
    switch (image.kind()) {
        case Image::Kind::File:
            if (entry.job && (cannotWait || entry.job->isReady())) finishJob(entry);
            break;
        case Image::Kind::Text:
            if (cannotWait || isTextDue(entry)) updateText(entry, image);
            break;
        case Image::Kind::Video:
            return updateVideo(entry, image, haste);
    }
    // Comes after the update because new pixels drop the halved copies. The coarsest use needs the
    // longest chain, and finer uses find their copy along it.
    if (cannotWait || !isLargeAndZooming(entry)) entry.texture->reduceFor(entry.coarsestUse);
}

// While its size is changing, a text makes do with a texture that is nearly right.
bool ImageStore::isTextDue(const Entry& entry) {
    return areClose(entry.finestUse, entry.previousFinestUse) ||
           entry.finestUse > entry.density * kMostStretching;
}

void ImageStore::updateText(Entry& entry, Image& image) {
    if (entry.texture && areClose(entry.finestUse, entry.density)) return;
    upload(entry, image.render(entry.finestUse), entry.finestUse);
}

// No frame waits for a video: it keeps its last picture, and shows nothing before its first.
void ImageStore::updateVideo(Entry& entry, Image& image, Haste haste) {
    const bool isExact = haste == Haste::Exact;
    if (entry.job && (isExact || entry.job->isReady())) showVideoFrame(entry, image);
    // The test for a job comes first, as `isOutdated` must not be asked during rendering. An exact
    // frame first takes in the pending picture, then waits for a newer one if that is outdated.
    if (!entry.job && (!entry.texture || image.isOutdated())) {
        startJob(entry, entry.finestUse, Workers::Turn::Next);
        if (isExact) showVideoFrame(entry, image);
    }
    // An empty texture stands in, so that `textureOf` has something to refer to.
    if (!entry.texture) upload(entry, {}, entry.finestUse);
}

void ImageStore::showVideoFrame(Entry& entry, Image& image) {
    if (isBlank(entry)) return finishJob(entry);
    Bitmap frame = std::exchange(entry.job, nullptr)->takeBitmap();
    upload(entry, frame, entry.finestUse);
    // Only after the upload, which still reads the frame's pixels.
    image.recycle(std::move(frame));
}

void ImageStore::upload(Entry& entry, const Bitmap& bitmap, float density) {
    if (entry.texture && entry.texture->hasSizeOf(bitmap)) {
        entry.texture->replacePixels(bitmap);
    } else {
        entry.texture = std::make_unique<GpuTexture>(bitmap);
    }
    noteNewPixels(entry, density);
}

void ImageStore::noteNewPixels(Entry& entry, float density) {
    entry.density = density;
    // Counts a picture finished off screen as just used, so that the budget does not drop it at
    // once.
    entry.lastFrame = frame_;
    // One counter serves the whole store, so an image that was dropped and decoded again gets a
    // number it has not had before.
    entry.revision = ++lastRevision_;
}

// Forgets images that are gone, and takes in what has been made ahead.
void ImageStore::tidy() {
    std::erase_if(entries_, [](const auto& item) { return item.second.image.expired(); });
    std::size_t total = 0;
    for (auto& [image, entry] : entries_) {
        // Images on show had their turn in `update`; swapping their texture here would come after
        // the list was stamped.
        const bool isOnShow = entry.lastFrame == frame_;
        if (!isOnShow && entry.job && entry.job->isReady()) finishJob(entry);
        if (entry.texture) total += entry.texture->bytes();
    }
    if (total > budget_) keepWithinBudget(total);
    mostBytes_ = std::max(mostBytes_, total);
    // `mostBytes_` is the peak since memory was last returned. After a peak of 100 megabytes, a
    // total of 91 triggers a return and becomes the new peak.
    if (mostBytes_ - total < kWorthReturning) return;
    heap::returnFreeMemory();
    mostBytes_ = total;
}

// Drops the longest unused textures first. Those used or expected in this frame or the last, or
// with a job, stay, so the total may remain above the budget.
void ImageStore::keepWithinBudget(std::size_t bytes) {
    std::vector<Entry*> unused;
    for (auto& [image, entry] : entries_) {
        if (entry.texture && !entry.job &&
            std::max(entry.lastFrame, entry.lastExpected) < frame_ - 1)
            unused.push_back(&entry);
    }
    std::ranges::sort(unused, {}, &Entry::lastFrame);
    for (Entry* entry : unused) {
        if (bytes <= budget_) break;
        // Has to come before the reset, which deletes the texture and its halved copies.
        bytes -= entry->texture->bytes();
        *entry = {.image = entry->image};
    }
}
