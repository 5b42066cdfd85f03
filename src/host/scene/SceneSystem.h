#pragma once

namespace host {

class Scene;

// A per-scene service run once per frame (tweens, audio, ...), owned by the scene and found
// with Scene::GetSystem<T>(). Systems run in the order they were added, after routines and
// before LateUpdate; they outlive every node of the scene.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual void OnFrame(Scene& /*scene*/) {}
};

}  // namespace host
