/*
 * Gives the sound tests a scene, a silent backend and a message list that work on one clock. Tests
 * create the manager, drive it through its static calls, let time pass with Wait and then read the
 * outcome from the backend or the captured messages. The manager is not made by the constructor,
 * so a test can prepare the backend first.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/xDebug.h"
#include "host/audio/SilentAudio.h"
#include "host/scene/Scene.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"

namespace soundtest {

using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

inline const std::string kMusic(SoundConstanceId::ThienChiChamThuTaiTamVariousArtists);
inline const std::string kTap(SoundConstanceId::Tap02);
inline const std::string kKill(SoundConstanceId::Kill59c628f1dce84);
inline const std::string kWin(SoundConstanceId::WinGame5a3ddb4b00268);

// A scene holding a sound manager on a silent backend that follows the scene's clock, with
// the debug log captured.
class SoundSceneFixture : public ::testing::Test {
  protected:
    SoundSceneFixture() {
        // The lengths in seconds matter: tests wait between them, such as 0.75 s to outlast a tap
        // but not a kill.
        audio.AddClip(kMusic, 60.0);
        audio.AddClip(kTap, 0.5);
        audio.AddClip(kKill, 1.0);
        audio.AddClip(kWin, 3.0);
    }

    SoundManager& CreateManager(std::vector<std::string> clips = {kMusic, kTap, kKill, kWin}) {
        // Kept so that a test can destroy the manager; a further call overwrites it.
        managerNode = &scene.Root().CreateChild("SoundManager");
        return managerNode->AddComponent<SoundManager>(audio, std::move(clips));
    }

    // Throws, and so fails the test, if the mixer has no such parameter.
    float Db(std::string_view parameter) const { return audio.ParameterDb(parameter).value(); }
    // Runs one frame lasting `seconds`.
    void Wait(float seconds) { scene.Frame(seconds); }

    // Declared before the scene and so destroyed after it, as the manager in the scene uses this
    // backend. The clock function may run only once the scene exists.
    host::SilentAudio audio{SoundManager::MixerRouting(),
                            [this] { return scene.GetClock().UnscaledTime(); }};
    host::Scene scene;
    host::Node* managerNode = nullptr;
    // Must stay above the capture, which writes into it.
    std::vector<std::string> messages;
    Quorin::xDebug::Capture capture{
        [this](std::string_view message) { messages.emplace_back(message); }};
};

}  // namespace soundtest
