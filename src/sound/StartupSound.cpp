/*
 * Sets the music level before the track is requested, so playback begins with the stored level
 * already in place.
 */
#include "sound/StartupSound.h"

#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"

namespace Quorin::MiniSound {

void StartupSound(int musicLevel, int soundLevel) {
    SoundManager::SetVolumeMusicInt(musicLevel);
    if (musicLevel != 0)
        SoundManager::PlayMusic(SoundConstanceId::ThienChiChamThuTaiTamVariousArtists, true);
    SoundManager::SetVolumeSoundInt(soundLevel);
}

}  // namespace Quorin::MiniSound
