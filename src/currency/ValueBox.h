#pragma once

#include <string>
#include <utility>

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"
#include "host/widgets/Text.h"

namespace Quorin::MiniUI {

// A value counter: rolls its text to a new value in half a second, each value written plainly
// or into a format text whose "{0}" stands for the value ("{{" and "}}" give braces).
class ValueBox : public host::Component {
  public:
    static constexpr float kRollSeconds = 0.5f;

    explicit ValueBox(host::Text* valueText = nullptr, std::string content = {},
                      int currentValue = 0)
        : _content(std::move(content)), _valueText(valueText), _currentValue(currentValue) {}

    void SetValueText(host::Text* text) { _valueText = text; }
    void SetContent(std::string content) { _content = std::move(content); }
    int CurrentValue() const { return _currentValue; }

    // Rolls from the value shown now to `value`; a roll still running is replaced.
    void UpdateValue(int value);

    // The text shown for a value.
    std::string Format(long long value) const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Show(long long value);

    std::string _content;
    host::Weak<host::Text> _valueText;
    int _currentValue;
    host::Tween roll_;
};

}  // namespace Quorin::MiniUI
