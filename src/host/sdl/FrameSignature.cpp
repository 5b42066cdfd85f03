/*
 * Hashes what a scene shows into one number. Of feeds the window size, then AddNode walks the tree
 * depth first, multiplying world matrices on the way down and passing each Image or Text to its
 * own function. All of them append to a single Digest, so the order of feeding counts as much as
 * the values. State that changes the picture has to be fed here, or a frame that differs only in
 * it keeps its old signature.
 */
#include "host/sdl/FrameSignature.h"

#include <cstring>
#include <string>

#include "host/core/Rect.h"
#include "host/core/Transform2D.h"
#include "host/scene/Node.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectMask.h"
#include "host/widgets/Text.h"

namespace host::sdl {
namespace {

// FNV-1a over the bytes it is fed.
class Digest {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 1099511628211ULL;
        }
    }
    void Int(std::uint64_t value) { Bytes(&value, sizeof value); }
    // Hashes the bit pattern, so 0.0 and -0.0 count as different; that costs at most a needless
    // redraw.
    void Float(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Int(bits);
    }
    void String(const std::string& text) {
        // The length goes first, so "ab" then "c" does not feed the same bytes as "a" then "bc".
        Int(text.size());
        Bytes(text.data(), text.size());
    }
    void Colour(Color color) {
        Float(color.r);
        Float(color.g);
        Float(color.b);
        Float(color.a);
    }
    void Matrix(const Transform2D& m) {
        for (const float f : {m.a, m.b, m.c, m.d, m.tx, m.ty})
            Float(f);
    }
    void Area(const Rect& rect) {
        for (const float f : {rect.x, rect.y, rect.width, rect.height})
            Float(f);
    }
    std::uint64_t Value() const { return value_; }

  private:
    std::uint64_t value_ = 14695981039346656037ULL;
};

// Tags that keep the parts of the stream apart.
enum Tag : std::uint64_t { kNode = 1, kImage, kText, kRun, kMask, kChildrenEnd };

void AddImage(Digest& digest, const Image& image) {
    digest.Int(kImage);
    digest.String(image.Sprite());
    digest.Colour(image.DrawColor());
    // Packs the flags into bits 0 to 2, the method from bit 8 and the origin from bit 16. An image
    // that preserves its aspect and is sliced, with method value 2 and origin 0, gives 1 + 2 + 512
    // = 515.
    digest.Int(static_cast<std::uint64_t>(image.PreserveAspect()) |
               static_cast<std::uint64_t>(image.Sliced()) << 1 |
               static_cast<std::uint64_t>(image.FillClockwise()) << 2 |
               static_cast<std::uint64_t>(image.FillMethod()) << 8 |
               static_cast<std::uint64_t>(image.FillOrigin()) << 16);
    digest.Float(image.FillAmount());
}

void AddText(Digest& digest, const Text& text) {
    digest.Int(kText);
    for (const TextLine& line : text.Lines()) {
        for (const TextRun& run : line.runs) {
            digest.Int(kRun);
            digest.String(run.text);
            digest.Float(run.x);
            digest.Float(run.baseline);
            digest.Float(run.size);
            digest.Int(run.bold ? 1 : 0);
            digest.Colour(text.RunColor(run));
        }
    }
}

void AddNode(Digest& digest, const Node& node, const Transform2D& parentWorld) {
    // A hidden node feeds nothing, not even an end tag, so changes anywhere below it leave the
    // signature alone.
    if (!node.ActiveSelf()) return;
    const Transform2D world = parentWorld * node.LocalMatrix();
    digest.Int(kNode);
    bool hasGraphics = false;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (const auto* mask = dynamic_cast<const RectMask*>(&component)) {
            // The renderer clips with every enabled mask of a drawn node.
            if (mask->Enabled()) {
                digest.Int(kMask);
                hasGraphics = true;
            }
            continue;
        }
        if (!component.IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(&component)) {
            AddImage(digest, *image);
            hasGraphics = true;
        } else if (const auto* text = dynamic_cast<const Text*>(&component)) {
            AddText(digest, *text);
            hasGraphics = true;
        }
    }
    // Only what is drawn or clips depends on where the node is; a plain container's place
    // reaches its children through their world matrices.
    if (hasGraphics) {
        digest.Matrix(world);
        digest.Area(node.LocalRect());
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        AddNode(digest, node.Child(i), world);
    // Closes the child list. Without it, a plain node holding another and the same two nodes as
    // siblings would feed the same stream.
    digest.Int(kChildrenEnd);
}

}  // namespace

std::uint64_t FrameSignature::Of(const Scene& scene) {
    Digest digest;
    const Screen& screen = scene.GetScreen();
    digest.Int(static_cast<std::uint64_t>(screen.WindowWidth()));
    digest.Int(static_cast<std::uint64_t>(screen.WindowHeight()));
    const Node& root = scene.Root();
    // AddNode multiplies in the root's own matrix, so only what lies above the root is passed.
    const Transform2D parentWorld =
        root.Parent() != nullptr ? root.Parent()->WorldMatrix() : Transform2D{};
    AddNode(digest, root, parentWorld);
    return digest.Value();
}

}  // namespace host::sdl
