/*
 * Brings up video, window, pictures, fonts, renderer, scene and audio in dependency order, then
 * runs a loop that updates the scene and presents it only when needed. Each update drains the
 * event queue, copies the window's size and pixel density into the scene's screen and the event
 * translator, renews the text measurer if the scale changed, and runs the scene's frame. A
 * signature of the result is then compared with that of the last presented frame; a window event
 * or a redraw request overrides the comparison.
 */
#include "host/sdl/SdlApp.h"

#include <string_view>
#include <utility>
#include <vector>

#include "host/audio/SilentAudio.h"
#include "host/sdl/FramePacer.h"
#include "host/sdl/FrameSignature.h"
#include "host/sdl/OpenAudio.h"
#include "host/sdl/SdlTextMeasurer.h"
#include "host/text/TextLayoutService.h"

namespace host::sdl {
namespace {

// The source of an app that was handed none: it knows no picture.
class NoPictures final : public PictureSource {
  public:
    std::shared_ptr<const PixelImage> Get(std::string_view, float) override { return nullptr; }
    const PictureInfo* Info(std::string_view) const override { return nullptr; }
    std::vector<std::string_view> Names() const override { return {}; }
    void Clear() override {}
};

}  // namespace

std::unique_ptr<SdlApp> SdlApp::Create(const AppOptions& options,
                                       const PictureSourceFactory& pictures,
                                       std::ostream& diagnostics) {
    // Touches stay touches (the translator reads them), mouse clicks do not become touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The session is owned locally until the constructor takes it, so returning null after a
    // failed window open destroys it again.
    auto video = std::make_unique<SdlSession>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video->Ok()) {
        diagnostics << "SDL video did not start: " << video->Error() << '\n';
        return nullptr;
    }
    auto window = SdlWindow::Open(options.window, diagnostics);
    if (!window) return nullptr;
    return std::unique_ptr<SdlApp>(
        new SdlApp(options, pictures, diagnostics, std::move(video), std::move(window)));
}

SdlApp::SdlApp(const AppOptions& options, const PictureSourceFactory& pictures,
               std::ostream& diagnostics, std::unique_ptr<SdlSession> video,
               std::unique_ptr<SdlWindow> window)
    : options_(options), video_(std::move(video)), window_(std::move(window)) {
    SDL_DisableScreenSaver();
    if (pictures) pictures_ = pictures(diagnostics);
    // A missing factory and one that returns null both end here: the renderer below takes a
    // reference and needs a real object.
    if (!pictures_) pictures_ = std::make_unique<NoPictures>();
    fonts_ = std::make_shared<FontSet>(options.fonts, diagnostics);
    renderer_ = std::make_unique<SdlRenderer>(window_->Renderer(), *pictures_, fonts_, diagnostics);
    scene_ = std::make_unique<Scene>();
    if (options.audioDevice) {
        audio_ = OpenAudio(options.soundFolder, diagnostics);
    } else {
        // The silent audio takes its time from the scene's clock through this raw pointer, which
        // is why the scene is created before the audio.
        Scene* scene = scene_.get();
        audio_ = std::make_unique<SilentAudio>(
            MixerRouting{}, [scene] { return scene->GetClock().UnscaledTime(); });
    }
    // The layout service has to be registered before FollowPixelScale, which hands it its first
    // measurer. That method remembers the scale even when it finds no service, so a service added
    // later would get no measurer until the scale changed.
    scene_->AddSystem<TextLayoutService>();
    FollowWindowSize();
    FollowPixelScale();
}

SdlApp::~SdlApp() {
    // The scene's components may still use the audio, the pictures and the renderer as they
    // end.
    scene_.reset();
    // This runs while the members are still alive, so the video session that SDL needs for the
    // call has not been destroyed yet.
    SDL_EnableScreenSaver();
}

void SdlApp::Run() {
    FramePacer pacer(options_.framesPerSecond);
    while (!quit_)
        Step(pacer.NextDelta());
}

void SdlApp::Step(float delta) {
    Update(delta);
    // Taken after Update, so that changes made by this frame's input and scene logic count in the
    // comparison.
    const std::uint64_t signature = FrameSignature::Of(*scene_);
    // The redraw flag starts true, so the first frame draws whatever its signature is, even one
    // equal to the initial 0.
    if (!redraw_ && signature == drawnSignature_) {
        // The window still shows this very picture.
        ++skippedFrames_;
        return;
    }
    DrawWithSignature(signature);
    ++drawnFrames_;
}

void SdlApp::Update(float delta) {
    PumpEvents();
    // Checked on each update, not just on resize events, and before the scale, which is read from
    // the screen this call updates.
    FollowWindowSize();
    FollowPixelScale();
    scene_->Frame(delta);
}

void SdlApp::Draw() {
    DrawWithSignature(FrameSignature::Of(*scene_));
}

void SdlApp::DrawWithSignature(std::uint64_t signature) {
    renderer_->Draw(*scene_);
    SDL_RenderPresent(window_->Renderer());
    // Remembered for direct Draw calls as well as for Step, so a Step that follows Draw can skip
    // an unchanged scene.
    drawnSignature_ = signature;
    redraw_ = false;
}

void SdlApp::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Exposed, shown, resized, moved to another display...: the window's pixels may be
        // gone or stale, so the frame draws.
        if (event.type == SDL_WINDOWEVENT) redraw_ = true;
        const auto outcome = events_.Translate(event, scene_->GetScreen(), scene_->GetInput());
        if (outcome == EventTranslator::Outcome::Quit) quit_ = true;
        // Applied inside the loop, so events later in the same queue are translated with the new
        // window size.
        if (outcome == EventTranslator::Outcome::Resized) FollowWindowSize();
    }
}

void SdlApp::FollowWindowSize() {
    const SdlWindow::PixelSize size = window_->OutputSize();
    scene_->GetScreen().SetWindowSize(size.width, size.height);
    events_.SetPixelsPerPoint(window_->PixelsPerPoint());
}

void SdlApp::FollowPixelScale() {
    const float scale = scene_->GetScreen().Scale();
    // The remembered scale starts at 0, so the first nonzero scale installs a measurer; after
    // that, only a different value does.
    if (scale == measuredScale_) return;
    // Texts lay themselves out again with metrics at the new pixel size.
    measuredScale_ = scale;
    if (auto* layout = scene_->GetSystem<TextLayoutService>()) {
        layout->SetMeasurer(std::make_shared<SdlTextMeasurer>(fonts_, scale));
    }
}

}  // namespace host::sdl
