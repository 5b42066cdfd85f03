/*
 * Builds either an SDL application on an offscreen window or, without video or when that start
 * fails, a bare scene, and then steps whichever of the two exists by hand. Scene() hides the
 * difference, so lookups, taps and frame advances share one path, while captures need the
 * application. The public constructors delegate to the private one, which settles the scene first
 * because an audio backend of the driver's own reads that scene's clock.
 */
#include "tests/support/driver/HeadlessDriver.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "art/ArtLibrary.h"
#include "host/sdl/Screenshot.h"

namespace xqtest {
namespace {

constexpr std::string_view kRootPrefix = "Root/";

host::sdl::AppOptions HeadlessOptions(const DriverOptions& options) {
    host::sdl::AppOptions app = host::sdl::AppOptions::Headless(options.width, options.height);
    app.window.title = "headless";
    return app;
}

}  // namespace

HeadlessDriver::HeadlessDriver(DriverOptions options) : HeadlessDriver(options, std::nullopt) {}

HeadlessDriver::HeadlessDriver(DriverOptions options, host::MixerRouting audioRouting)
    : HeadlessDriver(options, std::optional<host::MixerRouting>(std::move(audioRouting))) {}

HeadlessDriver::HeadlessDriver(DriverOptions options,
                               std::optional<host::MixerRouting> audioRouting) {
    // Before SDL starts: no display, no sound card.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The final 1 makes SDL replace a value already in the environment, so a developer's own
    // setting does not win here.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Pictures come from the game's drawn art unless the options bring a source of their own.
    if (options.video) {
        const host::PictureSourceFactory pictures =
            options.pictures ? options.pictures : art::ArtLibrary::Factory();
        app_ = host::sdl::SdlApp::Create(HeadlessOptions(options), pictures, messages_);
    }
    if (app_ && !audioRouting) {
        // The application keeps ownership here; `audio_` is a borrowed pointer that lasts only as
        // long as `app_`.
        audio_ = dynamic_cast<host::SilentAudio*>(&app_->GetAudio());
        return;
    }
    // Also reached when video was asked for but no application came of it, so Scene() has
    // something to return from here on.
    if (!app_) ownScene_ = std::make_unique<host::Scene>();
    host::Scene* scene = &Scene();
    ownAudio_ =
        std::make_unique<host::SilentAudio>(audioRouting.value_or(host::MixerRouting{}),
                                            [scene] { return scene->GetClock().UnscaledTime(); });
    audio_ = ownAudio_.get();
}

HeadlessDriver::~HeadlessDriver() {
    // The scene goes before the audio it may use.
    ownScene_.reset();
    app_.reset();
}

void HeadlessDriver::AdvanceFrames(int frames, float delta) {
    for (int i = 0; i < frames; ++i) {
        if (app_) {
            app_->Update(delta);
        } else {
            ownScene_->Frame(delta);
        }
    }
}

void HeadlessDriver::AdvanceSeconds(float seconds, float delta) {
    // Written as negated comparisons so that NaN is turned away too, and a zero delta never
    // reaches the division below.
    if (!(delta > 0.0f) || !(seconds > 0.0f)) return;
    // Counted in whole frames, so float sums leave no sliver of a frame at the end.
    const int whole = static_cast<int>(std::floor(seconds / delta + 1e-3f));
    AdvanceFrames(whole, delta);
    // With frames of 1/60 s, 0.04 s makes two whole frames and a last one of about 0.0067 s, while
    // 0.05 s makes three and leaves nothing worth a frame.
    const float rest = seconds - static_cast<float>(whole) * delta;
    if (rest > 1e-4f) AdvanceFrames(1, rest);
}

host::Node* HeadlessDriver::Find(std::string_view path) {
    if (path == "Root") return &Scene().Root();
    if (path.starts_with(kRootPrefix)) path.remove_prefix(kRootPrefix.size());
    return Scene().Find(path);
}

bool HeadlessDriver::TapPath(std::string_view path) {
    host::Node* node = Find(path);
    if (node == nullptr || !node->ActiveInHierarchy()) return false;
    Scene().GetInput().PushTap(node->WorldRect().Center());
    AdvanceFrames(1);
    return true;
}

host::PixelImage HeadlessDriver::Capture() {
    if (!app_) return {};
    app_->Renderer().Draw(app_->GetScene());
    // Read before presenting, because SDL does not keep the back buffer's contents valid after
    // SDL_RenderPresent.
    host::PixelImage image = host::sdl::Screenshot::Read(app_->Window().Renderer());
    SDL_RenderPresent(app_->Window().Renderer());
    return image;
}

std::filesystem::path HeadlessDriver::ScreenshotFolder() {
    return XQ_SCREENSHOT_DIR;
}

std::filesystem::path HeadlessDriver::SaveScreenshot(std::string_view name) {
    const host::PixelImage image = Capture();
    const std::filesystem::path path = ScreenshotFolder() / (std::string(name) + ".png");
    if (const auto error = host::sdl::Screenshot::SavePng(image, path)) {
        messages_ << *error << '\n';
        return {};
    }
    return path;
}

}  // namespace xqtest
