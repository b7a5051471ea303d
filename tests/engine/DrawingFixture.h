// A stage of 200 x 200 design units, one pixel each, with a pack of the test's own.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/ColorLayer.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/StageFixture.h"
#include "engine/Window.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ')';
}

// Allows each channel to be off by up to 4, so rounding in a blend does not fail a test: a green
// of 124 to 132 passes for 128. Alpha is not compared.
MATCHER_P(Looks, color, "") {
    constexpr int kTolerance = 4;
    return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
           std::abs(arg.b - color.b) <= kTolerance;
}

// Base for tests that draw. Files the test writes go to a temporary folder that serves as the
// pack, and pixels are read from an offscreen window.
class DrawingFixture : public StageFixture {
protected:
    static constexpr int kSide = 200;

    struct Probe {
        Vec2 point;
        Color color;
    };

    void SetUp() override {
        // The base comes first because the stage and the scene are used below. winSize() is read
        // only after the stage has been fitted, so the scene gets 200 by 200.
        StageFixture::SetUp();
        files::setRoot(pack.path);
        stage().setDesignHeight(kSide);
        stage().setWindowAspect(1);
        stage().fitToWindow();
        scene->setContentSize(winSize());
        files::setMissingObserver([this](const std::string& path) { missing.push_back(path); });
    }

    void TearDown() override {
        // Undoes things in reverse: the window was made last. If none was ever asked for, the
        // reset does nothing.
        window_.reset();
        StageFixture::TearDown();
    }

    Window& window() {
        // Made on first use, so a test that draws nothing opens no window.
        if (!window_)
            window_.emplace(WindowOptions{.width = kSide, .height = kSide, .offscreen = true});
        return *window_;
    }

    std::string addFile(const std::string& name, const std::string& bytes) {
        pack.write(name, bytes);
        // The pack became the root before this file was written, so the folder is laid over it
        // again.
        files::overlay(pack.path);
        return name;
    }

    // `colorAt` is given x and y from the top-left corner.
    std::string addPicture(const std::string& name, int width, int height, auto colorAt) {
        Screenshot picture{width, height};
        // Pixels go in row by row from the top: at width 40, i = 85 is x 5, y 2.
        for (int i = 0; i < width * height; ++i)
            picture.pixels.push_back(colorAt(i % width, i / width));
        EXPECT_TRUE(picture.savePng(pack / name));
        files::overlay(pack.path);
        return name;
    }

    // Red and green above, blue and yellow below.
    std::string addQuarters(const std::string& name = "quarters.png", int side = 40) {
        return addPicture(name, side, side, [half = side / 2](int x, int y) {
            if (y < half) return x < half ? Color::Red : Color::Green;
            return x < half ? Color::Blue : Color::Yellow;
        });
    }

    static Node* fill(Node* parent, Color color, Rect rect = {0, 0, kSide, kSide}) {
        return parent->add(ColorLayer::create(color, rect.size), {.at = rect.origin});
    }

    // Draws frames as the app does, until they have taken in all that background threads make.
    void drawUntilAllIsDecoded() {
        EXPECT_TRUE(eventually([this] { return !window().draw().isDecoding; }));
        window().draw();
    }

    // Points are pixels from the window's lower-left corner.
    void expectPixels(std::initializer_list<Probe> probes) {
        // One picture serves all probes. Its rows count from the top, so y is flipped: 150 in a
        // height of 200 is row 49.
        const Screenshot shot = window().screenshot();
        for (const auto& [point, color] : probes) {
            EXPECT_THAT(shot.at(int(point.x), shot.height - 1 - int(point.y)), Looks(color))
                << "at " << point.x << ", " << point.y;
        }
    }

    TempFolder pack;
    std::vector<std::string> missing;

private:
    std::optional<Window> window_;
};
