#include "ui/UIMessageFloatController.h"

#include <string>

#include "host/scene/Clock.h"
#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"

void UIMessageFloatController::Show(std::string_view msg) {
    host::Node& node = GetNode();
    node.SetActive(true);
    if (host::RichText* text = msgTxt_.Get()) text->SetText(std::string(msg));
    host::CompleteTweens(node);
    node.SetLocalPosition(kStartPosition);
    host::LocalMoveYTo(node, kRestY, kSlideSeconds);
    timeOut_ = Time().Time() + kStaySeconds;
}

void UIMessageFloatController::Hide() {
    GetNode().SetActive(false);
}

void UIMessageFloatController::Update() {
    if (Time().Time() > timeOut_) Hide();
}
