#pragma once

#include <string>

#include "host/core/Weak.h"
#include "host/widgets/RichText.h"
#include "localization/LocalizationComponentBase.h"

namespace Quorin::MiniLocalization {

// Fills the rich text widget of its node with the text of its key.
class RichLocalizationComponent : public LocalizationComponentBase {
  public:
    using LocalizationComponentBase::LocalizationComponentBase;

    // The widget: the one set, else the RichText of this node, looked up when first needed
    // (and again while none is found). Null when the node has none.
    host::RichText* mainTxt();
    void SetMainTxt(host::RichText* widget) { _mainTxt = widget; }

    void OnUpdateText() override;

  private:
    host::Weak<host::RichText> _mainTxt;
};

}  // namespace Quorin::MiniLocalization
