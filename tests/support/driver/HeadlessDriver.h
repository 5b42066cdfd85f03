#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "host/audio/MixerRouting.h"
#include "host/audio/SilentAudio.h"
#include "host/core/PictureSource.h"
#include "host/core/PixelImage.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/sdl/SdlApp.h"

namespace xqtest {

// How a headless run starts: the window's pixel size, whether there is a window and a
// renderer at all (without them nothing is drawn; scenes, input and audio still work), and
// where the pictures come from (empty: the game's drawn art).
struct DriverOptions {
    bool video = true;
    int width = 720;
    int height = 1280;
    host::PictureSourceFactory pictures = {};
};

// Runs a scene without a screen, for tests: SDL's offscreen video driver and software renderer
// in a hidden window, the scene's clock moved by hand, and the silent audio backend on that
// clock. Taps go through the scene's input as a player's would; captures draw the scene as the
// game does and read the pixels back.
class HeadlessDriver {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit HeadlessDriver(DriverOptions options = {});
    // With `audioRouting`, Audio() is a SilentAudio of the driver's own with these mixer
    // parameter names (a sound manager's, say), on the scene's clock, also with video.
    HeadlessDriver(DriverOptions options, host::MixerRouting audioRouting);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Whether the window and renderer exist (false without video or when they failed).
    bool HasVideo() const { return app_ != nullptr; }
    // What went wrong while starting, and other messages of the backend (missing fonts...).
    std::string Messages() const { return messages_.str(); }

    host::Scene& Scene() { return app_ ? app_->GetScene() : *ownScene_; }
    host::SilentAudio& Audio() { return *audio_; }
    // Null without video.
    host::sdl::SdlApp* App() { return app_.get(); }

    // Runs frames of `delta` seconds each.
    void AdvanceFrames(int frames, float delta = kFrame);
    // Runs whole frames until `seconds` have passed (the last frame may be shorter).
    void AdvanceSeconds(float seconds, float delta = kFrame);

    // The node at a path below the root ("Popup/OkButton"); a leading "Root/" is allowed.
    host::Node* Find(std::string_view path);
    template <class T>
    T* Widget(std::string_view path) {
        host::Node* node = Find(path);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }
    // Taps the centre of the node's world rectangle and runs one frame, so the tap is routed.
    // False when there is no such active node.
    bool TapPath(std::string_view path);

    // Draws the scene and gives its pixels (empty without video).
    host::PixelImage Capture();
    // Draws the scene and writes it to <screenshot folder>/<name>.png; the path, or empty on
    // failure (the reason goes to Messages()).
    std::filesystem::path SaveScreenshot(std::string_view name);
    static std::filesystem::path ScreenshotFolder();

  private:
    HeadlessDriver(DriverOptions options, std::optional<host::MixerRouting> audioRouting);

    std::ostringstream messages_;
    std::unique_ptr<host::sdl::SdlApp> app_;
    std::unique_ptr<host::Scene> ownScene_;
    std::unique_ptr<host::SilentAudio> ownAudio_;
    host::SilentAudio* audio_ = nullptr;
};

}  // namespace xqtest
