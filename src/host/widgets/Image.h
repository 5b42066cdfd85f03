#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/core/Rect.h"
#include "host/core/Vector2.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/ImageFill.h"

namespace host {

// A picture drawn in the node's rectangle, tinted with the colour (Graphic::DrawColor()).
//
// The picture is named (Sprite()); the backend looks the name up among the registered pictures
// and draws an empty or unknown name as a plain rectangle of the colour. A sliced picture is a
// panel whose borders (known to the picture's registration) keep their size while its middle
// stretches. With preserve-aspect the picture is drawn in DrawRect(): the largest rectangle of
// the picture's proportions centred in the node's rectangle.
//
// Fills show only FillAmount() of the picture (ImageFill.h); the backend draws the part given
// by FillRect() (Horizontal) or the triangle fan of RadialFillPolygon() (Radial360), mapping
// each point p of the drawn rectangle r to the picture coordinate (p - r.Min()) / r.Size().
class Image : public Graphic {
  public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    bool Sliced() const { return sliced_; }
    void SetSliced(bool sliced) { sliced_ = sliced; }

    ImageFillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(ImageFillMethod method) { fillMethod_ = method; }
    ImageFillOrigin FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(ImageFillOrigin origin) { fillOrigin_ = origin; }
    // Radial fills only: the pie grows clockwise on screen (else counter-clockwise).
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (not-a-number counts as 0).
    void SetFillAmount(float amount);

    // --- Geometry for the backend, in the node's local space ---------------------------------
    // The node's rectangle, or with preserve-aspect the fitted one for a picture of
    // `pictureSize` (the whole rectangle when that size is not positive).
    Rect DrawRect(Vector2 pictureSize) const;
    // The part of `drawn` a horizontal fill shows (all of it for the other methods).
    Rect FillRect(const Rect& drawn) const;
    // The radial fill of `drawn` as a triangle fan: the centre, then points along the edge of
    // the rectangle from the start of the pie to its end; triangles (centre, p[i], p[i + 1]).
    // Angles are taken in the picture's own square, so an eighth reaches a corner. Empty for an
    // amount of 0 or for the other methods.
    std::vector<Vector2> RadialFillPolygon(const Rect& drawn) const;

    // The largest rectangle of `pictureSize`'s proportions centred in `area`.
    static Rect FitPreservingAspect(const Rect& area, Vector2 pictureSize);

  private:
    std::string sprite_;
    bool preserveAspect_ = false;
    bool sliced_ = false;
    ImageFillMethod fillMethod_ = ImageFillMethod::None;
    ImageFillOrigin fillOrigin_ = ImageFillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
};

}  // namespace host
