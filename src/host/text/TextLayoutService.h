#pragma once

#include <cstdint>
#include <memory>

#include "host/scene/SceneSystem.h"
#include "host/text/TextMeasurer.h"

namespace host {

class Scene;

// Gives the texts of a scene their font metrics. The backend adds it to the scene with its
// font measurer; without the service, or before a measurer is set, texts use the deterministic
// FixedTextMeasurer. Changing the measurer makes every text lay itself out again.
//   scene.AddSystem<TextLayoutService>().SetMeasurer(std::make_shared<TtfMeasurer>(...));
class TextLayoutService : public SceneSystem {
  public:
    // Null goes back to the default measurer.
    void SetMeasurer(std::shared_ptr<const TextMeasurer> measurer);
    const TextMeasurer& Measurer() const;
    // Changes whenever the measurer is set.
    std::uint64_t Generation() const { return generation_; }

    static const TextMeasurer& DefaultMeasurer();
    // The measurer of the scene's service, else the default one; null scenes (detached trees)
    // use the default one.
    static const TextMeasurer& MeasurerFor(const Scene* scene);
    static std::uint64_t GenerationFor(const Scene* scene);

  private:
    std::shared_ptr<const TextMeasurer> measurer_;
    std::uint64_t generation_ = 1;
};

}  // namespace host
