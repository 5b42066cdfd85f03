#pragma once

#include <string>
#include <vector>

#include "host/core/HandlerList.h"
#include "host/core/Weak.h"
#include "host/widgets/DropDownListStyle.h"
#include "host/widgets/Selectable.h"

namespace host {

class Node;
class Text;

// A choice among text options. The value is the index of the chosen option, clamped to the
// options (0 when there are none). A tap while interactable opens it: it builds, as its last
// children, a "Blocker" covering the screen (a tap there closes the list) and a "List" panel
// below it (above it when there is no room below; moved to stay on the screen when it fits
// neither way) holding one "Item i" per option, each an Image with a Button and a "Label"
// RichText child. Tapping an item selects it and closes the list.
// A caption text, when set, shows the chosen option's text.
class DropDown : public Selectable {
  public:
    const std::vector<std::string>& Options() const { return options_; }
    int OptionCount() const { return static_cast<int>(options_.size()); }
    // Changing the options clamps the value again, without calling the handlers.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void ClearOptions();
    // False for an index outside the options.
    bool SetOptionText(int index, std::string text);

    int Value() const { return value_; }
    // Clamped to the options; the handlers are called when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // The chosen option's text ("" without options).
    const std::string& SelectedText() const;
    HandlerList<int>& ValueChanged() { return valueChanged_; }

    Text* Caption() const { return caption_.Get(); }
    void SetCaption(Text* caption);

    const DropDownListStyle& ListStyle() const { return style_; }
    void SetListStyle(const DropDownListStyle& style);

    bool IsExpanded() const { return list_.Get() != nullptr; }
    // Opens the list (nothing happens outside a scene or when it is open already).
    void Show();
    void Hide();
    // The open list, or null.
    Node* ListNode() const { return list_.Get(); }

    void OnClick() override;

  protected:
    void OnDisable() override;

  private:
    int Clamp(int value) const;
    void Changed();
    void Select(int index);
    void BuildBlocker();
    void BuildList();
    // Where the list goes: above the drop-down or below it, moved by `shift` along y.
    struct Placement {
        bool upwards = false;
        float shift = 0.0f;
    };
    void BuildItem(Node& list, int index, float itemHeight, float padding);
    float ItemHeight() const;
    Placement Place(float listHeight) const;

    std::vector<std::string> options_;
    int value_ = 0;
    HandlerList<int> valueChanged_;
    Weak<Text> caption_;
    DropDownListStyle style_;
    Weak<Node> list_;
    Weak<Node> blocker_;
};

}  // namespace host
