#include "host/scene/Scene.h"

#include "host/scene/Lifecycle.h"

namespace host {

Scene::Scene() : root_(std::make_unique<Node>("Root")) {
    root_->scene_ = this;
    RectLayout& layout = root_->Layout();
    layout.sizeDelta = {Screen::kLogicalWidth, Screen::kLogicalHeight};
    layout.anchoredPosition = {Screen::kLogicalWidth * 0.5f, Screen::kLogicalHeight * 0.5f};
}

Scene::~Scene() {
    // Workers first: their functions may use objects that components own.
    tasks_.StopAndJoin();
    root_->dying_ = true;
    Lifecycle::RefreshTree(*root_);
    Lifecycle::DestroyTree(*root_);
    routines_.Close();
    root_.reset();
    systems_.clear();
    tasks_.StopAndJoin();
    mainThread_.Clear();
}

void Scene::Frame(float unscaledDelta) {
    clock_.Advance(unscaledDelta);
    input_.BeginFrame();
    mainThread_.Drain();
    // After the drain, so the frame that delivers a task's result also joins its thread.
    tasks_.ReapFinished();
    Lifecycle::RunStarts(Lifecycle::LiveComponents(*root_));
    RoutePointer();
    Lifecycle::RunUpdates(Lifecycle::LiveComponents(*root_));
    routines_.ResumeDue();
    // Indexes: a system may add another.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnFrame(*this);
    Lifecycle::RunLateUpdates(Lifecycle::LiveComponents(*root_));
    FlushDestroyed();
}

void Scene::RoutePointer() {
    for (const PointerEvent& event : input_.TakePointerEvents())
        pointer_.Route(*root_, event);
    pointer_.RefreshHover(*root_);
}

void Scene::FlushDestroyed() {
    // Hooks of destroyed nodes may destroy more nodes; those go in the same frame.
    while (!pendingDestroy_.empty()) {
        std::vector<Weak<Node>> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const Weak<Node>& node : batch) {
            if (Node* alive = node.Get()) DestroyNow(*alive);
        }
    }
}

void Scene::DestroyNow(Node& node) {
    node.dying_ = true;
    Lifecycle::RefreshTree(node);
    Lifecycle::DestroyTree(node);
    routines_.StopOrphaned();
    if (Node* parent = node.Parent()) std::unique_ptr<Node> freed = parent->Release(node);
}

}  // namespace host
