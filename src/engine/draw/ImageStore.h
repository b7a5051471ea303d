// Keeps a texture for each image that a window draws, no finer than the window needs, and lets go
// of those longest unused when they take too much memory. Files and videos are decoded in the
// background.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/draw/DrawList.h"
#include "engine/draw/TextureJob.h"
#include "engine/draw/Uploader.h"
#include "engine/draw/Workers.h"

class ImageStore {
public:
    // Whether a frame may show a picture too coarsely while a finer one is being made.
    enum class Haste { Hurried, Exact };

    explicit ImageStore(bool decodesAhead);
    ~ImageStore();

    // The open window's store if it decodes ahead, else null.
    static ImageStore* decodingAhead();
    // Starts decoding a file that has no texture. `then` is posted to the main thread afterwards.
    void decodeAhead(const std::shared_ptr<Image>& image, std::function<void()> then = {});

    void setWindow(const PixelRect& window, float pixelsPerUnit);
    // Gives every image of the list a texture, and notes its revision in the commands.
    void prepare(DrawList& list, Haste haste);
    // Starts on the files of a list that is about to be drawn.
    void expect(const DrawList& list);
    const GpuTexture& textureOf(const Image& image) const;
    // Whether background threads are at work for it.
    bool isBusy() const;

private:
    struct Entry {
        std::weak_ptr<Image> image;
        std::unique_ptr<GpuTexture> texture;
        std::shared_ptr<TextureJob> job;
        float density = 0;  // of the texture
        float finestUse = 0;
        float coarsestUse = 0;
        float previousFinestUse = 0;
        long lastFrame = -1;
        long lastExpected = -1;
        int revision = 0;
    };

    Entry& entryFor(const std::shared_ptr<Image>& image);
    void noteUses(const DrawList& list, std::vector<Entry*>& used);
    void noteRevisions(DrawList& list) const;
    float usualDensity(const Image& image) const;
    static bool isLargeAndZooming(const Entry& entry);
    static bool canPutOffSharpening(const Entry& entry);
    void orderFile(Entry& entry, const Image& image, float density);
    void startJob(Entry& entry, float density, Workers::Turn turn);
    static bool isBlank(const Entry& entry) {
        return !entry.texture || entry.texture->bytes() == 0;
    }
    void work(const std::weak_ptr<TextureJob>& order, bool uploads);
    void finishJob(Entry& entry);
    void update(Entry& entry, Image& image, Haste haste);
    static bool isTextDue(const Entry& entry);
    void updateText(Entry& entry, Image& image);
    void updateVideo(Entry& entry, Image& image, Haste haste);
    void showVideoFrame(Entry& entry, Image& image);
    void upload(Entry& entry, const Bitmap& bitmap, float density);
    void noteNewPixels(Entry& entry, float density);
    void tidy();
    void keepWithinBudget(std::size_t bytes);

    std::unordered_map<const Image*, Entry> entries_;
    float pixelsPerUnit_ = 1;
    std::size_t budget_ = 0;
    std::size_t mostBytes_ = 0;  // of all textures, since free memory was last returned
    long frame_ = 0;
    int lastRevision_ = 0;
    std::unique_ptr<Uploader> uploader_;  // without one, the main thread uploads
    Workers decoders_;
};
