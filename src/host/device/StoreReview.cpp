/*
 * Shows a dialog asking the player to rate the game. Request builds the node tree under the
 * scene's root: a dialog component holding the link and the callback, a dimmer, a panel with title
 * and message, and two answer buttons that call back into the component. One dialog at a time may
 * be open in a scene, which is checked by searching the tree and not by a flag. IsWebLink is a
 * separate check of a link's scheme.
 */
#include "host/device/StoreReview.h"

#include <cctype>
#include <cstddef>
#include <utility>

#include "host/core/Color.h"
#include "host/device/StoreReviewDialog.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/text/TextAlignment.h"
#include "host/tween/Ease.h"
#include "host/tween/NodeTweens.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace host {

namespace {

// As wide as the game's other popups: the panel picture shows x 32 to 688 of a 720-wide screen.
constexpr Vector2 kPanelSize{664.0f, 420.0f};
constexpr Vector2 kButtonSize{220.0f, 90.0f};
// The buttons' centres lie 300 apart and each is 220 wide, which leaves a gap of 80 between them.
constexpr float kButtonOffsetX = 150.0f;
constexpr float kTextMargin = 32.0f;
// As the other dialogs' messages; the wide box keeps short messages to one line.
constexpr float kMessageFontSize = 28.0f;
constexpr float kButtonOffsetY = -130.0f;
constexpr Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kInkColor{0.2f, 0.13f, 0.07f, 1.0f};

// Only `text` is lowered, so `prefix` must be given in lower case to match.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes.
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::tolower(c) != prefix[i]) return false;
    }
    return true;
}

// A text filling `parent`'s width at a height and a vertical offset from its centre.
Text& AddText(Node& parent, std::string name, std::string caption, float height, float y,
              float fontSize) {
    Node& node = parent.CreateChild(std::move(name));
    node.Layout().SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // The anchors span the parent's width at half its height, so x offsets are margins from the
    // sides and y offsets count from the centre. In the 664-wide panel the text box is 600 wide.
    node.Layout().SetOffsets({kTextMargin, y - height * 0.5f}, {-kTextMargin, y + height * 0.5f});
    Text& text = node.AddComponent<Text>();
    text.SetText(std::move(caption));
    text.SetFontSize(fontSize);
    text.SetAlignment(TextAlignment::MiddleCenter);
    text.SetWrap(true);
    return text;
}

// Builds the picture, the button and a label child filling it, and returns the button so that the
// caller can attach its click handler.
Button& AddButton(Node& panel, std::string_view name, std::string caption, std::string_view sprite,
                  float x) {
    Node& node = panel.CreateChild(std::string(name));
    node.Layout().sizeDelta = kButtonSize;
    node.Layout().anchoredPosition = {x, kButtonOffsetY};
    Image& image = node.AddComponent<Image>();
    image.SetSprite(std::string(sprite));
    image.SetSliced(true);
    Button& button = node.AddComponent<Button>();
    Node& label = node.CreateChild("Label");
    label.Layout().FillParent();
    Text& text = label.AddComponent<Text>();
    text.SetText(std::move(caption));
    text.SetAlignment(TextAlignment::MiddleCenter);
    text.SetBold(true);
    return button;
}

// A full-screen picture that blocks every tap to what lies below.
void AddDimmer(Node& dialog) {
    Node& node = dialog.CreateChild("Dimmer");
    node.Layout().FillParent();
    Image& dim = node.AddComponent<Image>();
    dim.SetColor(kDimColor);
    dim.SetRaycastTarget(true);
}

Node& AddPanel(Node& dialog, const StoreReviewTexts& texts) {
    Node& panel = dialog.CreateChild("Panel");
    panel.Layout().sizeDelta = kPanelSize;
    Image& image = panel.AddComponent<Image>();
    image.SetSprite("panel_light");
    image.SetSliced(true);
    // The title covers y 105 to 175 and the message below it -45 to 85, so 20 units stay free
    // between them; changing a height or offset means checking both.
    Text& title = AddText(panel, "Title", texts.title, 70.0f, 140.0f, 40.0f);
    title.SetColor(kInkColor);
    title.SetBold(true);
    AddText(panel, "Message", texts.message, 130.0f, 20.0f, kMessageFontSize).SetColor(kInkColor);
    return panel;
}

void AddAnswers(Node& panel, StoreReviewDialog& dialog, const StoreReviewTexts& texts) {
    // The handlers hold the dialog weakly, so a click arriving after the dialog was freed does
    // nothing.
    Weak<StoreReviewDialog> weak(&dialog);
    AddButton(panel, StoreReview::kLaterName, texts.later, "button_gray", -kButtonOffsetX)
        .Clicked()
        .Add([weak] {
            if (weak) weak->Later();
        });
    AddButton(panel, StoreReview::kRateName, texts.rate, "button_green", kButtonOffsetX)
        .Clicked()
        .Add([weak] {
            if (weak) weak->Rate();
        });
}

void ScaleIn(Node& panel) {
    // The panel starts at zero size so that it grows from nothing; OutBack overshoots the full
    // size slightly before settling. Unscaled time lets it open even while game time is stopped.
    panel.SetLocalScale({0.0f, 0.0f});
    ScaleTo(panel, 1.0f, StoreReview::kScaleInSeconds)
        .SetEase(Ease::OutBack)
        .SetTimeMode(TimeMode::Unscaled);
}

}  // namespace

StoreReview::StoreReview(UrlOpener opener, MessageLog log)
    : opener_(std::move(opener)), log_(std::move(log)) {}

void StoreReview::Request(Scene& scene, std::string storeUrl, const StoreReviewTexts& texts,
                          std::function<void(bool success)> onDone) {
    // A second request while a dialog is open is answered with false at once, and the open dialog
    // and its own callback are left alone.
    if (IsOpen(scene)) {
        if (onDone) onDone(false);
        return;
    }
    Node& node = scene.Root().CreateChild(std::string(kDialogName));
    node.Layout().FillParent();
    // The link and the callback move into the dialog here, so from this point on Request no longer
    // reports anything itself.
    auto& dialog =
        node.AddComponent<StoreReviewDialog>(std::move(storeUrl), opener_, log_, std::move(onDone));
    AddDimmer(node);
    Node& panel = AddPanel(node, texts);
    AddAnswers(panel, dialog, texts);
    ScaleIn(panel);
}

bool StoreReview::IsOpen(const Scene& scene) {
    for (const StoreReviewDialog* dialog :
         scene.Root().GetComponentsInChildren<StoreReviewDialog>()) {
        // A dialog that is still in the tree but no longer open does not stand in the way of a new
        // request.
        if (dialog->IsOpen()) return true;
    }
    return false;
}

bool StoreReview::IsWebLink(std::string_view url) {
    for (const std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

}  // namespace host
