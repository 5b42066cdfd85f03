#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/xDebug.h"
#include "config/PreferenceStores.h"
#include "host/scene/Scene.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"

namespace localization_test {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniLocalization::SystemLanguage;
using Item = Quorin::MiniLocalization::Core::LocalizationLanguageItem;

constexpr int kEnglish = static_cast<int>(SystemLanguage::English);
constexpr int kVietnamese = static_cast<int>(SystemLanguage::Vietnamese);

// A language file holding one group with the given entries markup.
inline std::string LanguageFile(std::string_view entries) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Localization><G>" + std::string(entries) +
           "</G></Localization>";
}

// A scene with a manager configured with `items`, a clean plain store and the debug messages
// collected in `logged`.
class ManagerScene {
  public:
    explicit ManagerScene(std::vector<Item> items) {
        PreferenceStores::Plain().DeleteAll();
        managerNode_ = &scene.Root().CreateChild("Managers");
        manager = &managerNode_->AddComponent<LocalizationManager>(std::move(items));
    }
    ~ManagerScene() { PreferenceStores::Plain().DeleteAll(); }

    ManagerScene(const ManagerScene&) = delete;
    ManagerScene& operator=(const ManagerScene&) = delete;

    std::vector<std::string> logged;
    Quorin::xDebug::Capture capture{[this](std::string_view m) { logged.emplace_back(m); }};
    host::Scene scene;
    LocalizationManager* manager = nullptr;

  private:
    host::Node* managerNode_ = nullptr;
};

// Counts OnUpdateText events while it lives.
class UpdateCounter {
  public:
    UpdateCounter() : id_(LocalizationManager::SubscribeOnUpdateText([this] { ++count; })) {}
    ~UpdateCounter() { LocalizationManager::UnsubscribeOnUpdateText(id_); }
    UpdateCounter(const UpdateCounter&) = delete;
    UpdateCounter& operator=(const UpdateCounter&) = delete;

    int count = 0;

  private:
    host::HandlerId id_;
};

// The English and Vietnamese items the tests choose between.
inline std::vector<Item> TwoLanguages() {
    return {
        Item(kEnglish, "flag_en",
             LanguageFile("<T name=\"hello\">Hello</T><T name=\"bye\">Bye</T>")),
        Item(kVietnamese, "flag_vi",
             LanguageFile("<T name=\"hello\">Xin chào</T><T name=\"bye\">Tạm biệt</T>")),
    };
}

}  // namespace localization_test
