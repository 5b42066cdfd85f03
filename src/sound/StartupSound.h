#pragma once

namespace Quorin::MiniSound {

// The splash's last audio step: applies the stored music level, starts the menu music unless
// the music is off (level 0), then applies the stored effect level. Nothing happens without a
// sound manager.
void StartupSound(int musicLevel, int soundLevel);

}  // namespace Quorin::MiniSound
