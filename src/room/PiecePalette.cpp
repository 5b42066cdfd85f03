/*
 * Answers the default colour set and its change event straight from the shared player settings,
 * keeping no copy.
 */
#include "room/PiecePalette.h"

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"

namespace room {

int PiecePalette::WeakColor() const {
    return PreferenceStores::Player().WeakColor();
}

host::HandlerList<>& PiecePalette::OnUpdateWeakColor() {
    return PreferenceStores::Player().OnUpdateWeakColor();
}

}  // namespace room
