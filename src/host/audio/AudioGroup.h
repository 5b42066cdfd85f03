#pragma once

namespace host {

// The mixer group a player feeds: the one music player, or the effect players.
enum class AudioGroup { Music, Sound };

}  // namespace host
