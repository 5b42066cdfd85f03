/*
 * Walks from GameManager through its DataCenter to the user on each call and returns a borrowed
 * pointer, which callers must check for null.
 */
#include "currency/GameManagerCurrency.h"

#include "config/DataCenter.h"
#include "config/GameManager.h"

namespace Quorin::MiniUI {

Common::UserCurrency* GameManagerCurrency() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return nullptr;
    Common::DataCenter* dataCenter = game->DataCenter();
    if (dataCenter == nullptr) return nullptr;
    return &dataCenter->ApplicationUser().GetUserCurrency();
}

}  // namespace Quorin::MiniUI
