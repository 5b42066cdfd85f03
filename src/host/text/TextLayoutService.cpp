/*
 * Works out which font measurer applies to a scene, ending at one shared fixed measurer when the
 * scene is null, has no service, or its service holds none.
 */
#include "host/text/TextLayoutService.h"

#include <utility>

#include "host/scene/Scene.h"
#include "host/text/FixedTextMeasurer.h"

namespace host {

namespace {

const TextLayoutService* ServiceOf(const Scene* scene) {
    return scene ? scene->GetSystem<TextLayoutService>() : nullptr;
}

}  // namespace

void TextLayoutService::SetMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    measurer_ = std::move(measurer);
    // Moves even when the same measurer or null is set; counting starts at 1, so adding a service
    // already differs from the 0 GenerationFor gives without one.
    ++generation_;
}

const TextMeasurer& TextLayoutService::Measurer() const {
    return measurer_ ? *measurer_ : DefaultMeasurer();
}

const TextMeasurer& TextLayoutService::DefaultMeasurer() {
    static const FixedTextMeasurer measurer;
    return measurer;
}

const TextMeasurer& TextLayoutService::MeasurerFor(const Scene* scene) {
    const TextLayoutService* service = ServiceOf(scene);
    return service ? service->Measurer() : DefaultMeasurer();
}

std::uint64_t TextLayoutService::GenerationFor(const Scene* scene) {
    const TextLayoutService* service = ServiceOf(scene);
    return service ? service->Generation() : 0;
}

}  // namespace host
