#pragma once

#include <string>

#include "host/core/Weak.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponentBase.h"

namespace Quorin::MiniLocalization {

// Fills the plain text widget of its node with the text of its key.
class LocalizationComponent : public LocalizationComponentBase {
  public:
    using LocalizationComponentBase::LocalizationComponentBase;

    // The widget: the one set, else the Text of this node, looked up when first needed
    // (and again while none is found). Null when the node has none.
    host::Text* mainTxt();
    void SetMainTxt(host::Text* widget) { _mainTxt = widget; }

    void OnUpdateText() override;

  private:
    host::Weak<host::Text> _mainTxt;
};

}  // namespace Quorin::MiniLocalization
