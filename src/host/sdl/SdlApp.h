#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <ostream>

#include "host/audio/Audio.h"
#include "host/core/PictureSource.h"
#include "host/scene/Scene.h"
#include "host/sdl/AppOptions.h"
#include "host/sdl/EventTranslator.h"
#include "host/sdl/FontSet.h"
#include "host/sdl/SdlRenderer.h"
#include "host/sdl/SdlSession.h"
#include "host/sdl/SdlWindow.h"

namespace host::sdl {

// The game's SDL host: SDL started for its lifetime, a resizable high-DPI window with its
// renderer, the pictures Images show (from the source its maker hands in), the text fonts (the
// scene's texts measure with them), the sound output and one scene, shown letterboxed at the
// window's real pixel size. Each frame turns the window's events into the scene's input, runs
// the scene for the real time that passed and draws it, unless the frame would draw the same
// picture as the one on screen (same FrameSignature, no window event since): a still screen
// then costs next to nothing. The screen saver stays off while it runs.
//   auto app = SdlApp::Create({}, MakePictures);
//   BuildScene(app->GetScene());
//   app->Run();
class SdlApp {
  public:
    // Null, with the reason on `diagnostics`, when SDL or the window cannot start. Once they
    // have, `pictures` makes the picture source (given `diagnostics`); without a factory, or
    // when it makes none, there are no pictures and every Image is a plain rectangle of its
    // colour. Later problems (missing fonts, pictures, clips) go to `diagnostics` too: it must
    // outlive the app.
    static std::unique_ptr<SdlApp> Create(const AppOptions& options,
                                          const PictureSourceFactory& pictures,
                                          std::ostream& diagnostics = std::cerr);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    Scene& GetScene() { return *scene_; }
    Audio& GetAudio() { return *audio_; }
    PictureSource& Pictures() { return *pictures_; }
    SdlRenderer& Renderer() { return *renderer_; }
    SdlWindow& Window() { return *window_; }
    const std::shared_ptr<FontSet>& Fonts() const { return fonts_; }

    // Frames at the target rate with real deltas until a quit is asked.
    void Run();
    // One whole frame that lasted `delta` seconds: Update, then Draw and present when the
    // picture changed or a window event asked for it.
    void Step(float delta);
    // Events into input, the screen's size and the text metrics brought up to date, then the
    // scene's frame.
    void Update(float delta);
    // Draws the scene into the renderer's output and presents it.
    void Draw();
    // The next Step draws even if the scene looks unchanged (say, after a change of the
    // renderer's clear colour, which the scene does not know of).
    void RequestRedraw() { redraw_ = true; }
    // Frames Step drew and frames it skipped as unchanged, since the start.
    long DrawnFrames() const { return drawnFrames_; }
    long SkippedFrames() const { return skippedFrames_; }

    // Ends Run after the current frame (also asked by closing the window).
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

  private:
    SdlApp(const AppOptions& options, const PictureSourceFactory& pictures,
           std::ostream& diagnostics, std::unique_ptr<SdlSession> video,
           std::unique_ptr<SdlWindow> window);

    void PumpEvents();
    void DrawWithSignature(std::uint64_t signature);
    void FollowWindowSize();
    void FollowPixelScale();

    AppOptions options_;
    std::unique_ptr<SdlSession> video_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<PictureSource> pictures_;
    std::shared_ptr<FontSet> fonts_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Scene> scene_;
    EventTranslator events_;
    float measuredScale_ = 0.0f;
    std::uint64_t drawnSignature_ = 0;
    long drawnFrames_ = 0;
    long skippedFrames_ = 0;
    bool redraw_ = true;
    bool quit_ = false;
};

}  // namespace host::sdl
