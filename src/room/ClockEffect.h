#pragma once

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/widgets/Image.h"

namespace room {

// A looping fill: from its start the image fills from empty to full and back, linearly, five
// seconds each way, for ever.
class ClockEffect : public host::Component {
  public:
    static constexpr float kSecondsEachWay = 5.0f;

    host::Image* GetImage() const { return image_.Get(); }
    void SetImage(host::Image* image) { image_ = host::Weak<host::Image>(image); }

  protected:
    void Start() override;

  private:
    host::Weak<host::Image> image_;
};

}  // namespace room
