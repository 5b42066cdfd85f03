#pragma once

#include <string>
#include <utility>

#include "host/core/HandlerList.h"
#include "host/scene/Component.h"

namespace Quorin::MiniLocalization {

// Sits next to a text widget and fills it with the text of a key. While enabled it listens to
// LocalizationManager's update event (at most once) and it refreshes at once when enabled, so
// a component hidden during a language change catches up when shown again.
class LocalizationComponentBase : public host::Component {
  public:
    LocalizationComponentBase() = default;
    explicit LocalizationComponentBase(std::string key) : _key(std::move(key)) {}
    ~LocalizationComponentBase() override;

    const std::string& Key() const { return _key; }
    // Sets the key; shows its text at once while enabled.
    void SetKey(std::string key);

    // Puts the key's text into the widget; nothing here, the widget kinds fill it.
    virtual void OnUpdateText() {}

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Unsubscribe();

    std::string _key;
    host::HandlerId subscription_ = 0;
};

}  // namespace Quorin::MiniLocalization
