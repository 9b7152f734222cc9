/*
 * Maps model points to pixels and back by parallel projection, and keeps the ordered list of reps
 * to show. ReframeOn and LookAlong change a copy of the camera and pass it to SetCamera, which
 * keeps the scale limits, the right vector, the change counts and the notification in step. Reps
 * on top occupy the last _OnTop places of the list.
 */
#include "platform/scene/ZOLViewpoint.h"

#include "platform/core/ZOLEventSubscriber.h"

#include <algorithm>
#include <cmath>

ZOL_IMPLEMENT_CLASS(ZOLViewpoint, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOL3DViewpoint, ZOLViewpoint);
ZOL_IMPLEMENT_CLASS(ZOL2DViewpoint, ZOLViewpoint);

namespace {
constexpr double kSmallestScale = 1e-6;
constexpr double kLargestScale = 1e6;

long repsInViewpoints = 0;
} // namespace

ZOLViewpoint::~ZOLViewpoint()
{
    repsInViewpoints -= std::ssize(_Reps);
}

long ZOLViewpoint::CountReps()
{
    return repsInViewpoints;
}

void ZOLViewpoint::SetCamera(const Camera& camera)
{
    // One NaN or infinite term makes the whole sum non-finite, so a single test refuses the camera
    // and the old one stays.
    if (!std::isfinite(camera.scale + camera.target.DistanceTo(ZOLMathO) + camera.sight.Dot(camera.up)))
        return;
    _Camera = camera;
    _Camera.scale = std::clamp(camera.scale, kSmallestScale, kLargestScale);
    _Right = _Camera.sight.Cross(_Camera.up);
    ++_Changes;
    ++_ViewChanges;
    ZOLPublish(this, VIEWPOINT_MODIFIED());
}

ZOLPixel ZOLViewpoint::Project(const ZOLMathPoint& point) const
{
    const ZOLMathVector offset = point - _Camera.target;
    // In an 800 by 600 viewport at scale 0.5, an offset of 10 right and 20 up gives pixel (420,
    // 260); depth stays in model units.
    return {_Viewport.width / 2.0 + offset.Dot(_Right) / _Camera.scale,
            _Viewport.height / 2.0 - offset.Dot(_Camera.up) / _Camera.scale, offset.Dot(_Camera.sight)};
}

ZOLMathPoint ZOLViewpoint::Unproject(const ZOLPixel& pixel) const
{
    return _Camera.target + (pixel.x - _Viewport.width / 2.0) * _Camera.scale * _Right +
           (_Viewport.height / 2.0 - pixel.y) * _Camera.scale * _Camera.up + pixel.depth * _Camera.sight;
}

void ZOLViewpoint::ReframeOn(const ZOLMathBox& box, double share)
{
    if (box.IsEmpty())
        return;
    const ZOLMathVector size = box.GetHigh() - box.GetLow();
    const auto extentAlong = [&](const ZOLMathVector& direction) {
        return std::abs(size.GetX() * direction.GetX()) + std::abs(size.GetY() * direction.GetY()) +
               std::abs(size.GetZ() * direction.GetZ());
    };
    // The direction that needs more model length per pixel decides, so the box fits both ways.
    const double scale = std::max(extentAlong(_Right) / _Viewport.width, extentAlong(_Camera.up) / _Viewport.height);

    Camera camera = _Camera;
    camera.target = box.GetCenter();
    // A box with no extent across the view only recentres it.
    if (scale > 0)
        camera.scale = scale / share;
    SetCamera(camera);
}

void ZOLViewpoint::AddRep(const ZOLRep_var& rep)
{
    if (!rep || std::find(_Reps.begin(), _Reps.end(), rep) != _Reps.end())
        return;
    _Reps.insert(_Reps.end() - _OnTop, rep);
    ++repsInViewpoints;
    ++_Changes;
}

void ZOLViewpoint::AddRepOnTop(const ZOLRep_var& rep)
{
    if (!rep)
        return;
    // Moves a rep already listed instead of listing it twice.
    RemoveRep(rep);
    _Reps.push_back(rep);
    ++_OnTop;
    ++repsInViewpoints;
    ++_Changes;
}

void ZOLViewpoint::RemoveRep(const ZOLRep_var& rep)
{
    const auto found = std::find(_Reps.begin(), _Reps.end(), rep);
    if (found == _Reps.end())
        return;
    // The last rep is at distance 1, so with _OnTop at 2 the last two qualify. This must precede
    // the erase, which invalidates the iterator.
    if (_Reps.end() - found <= _OnTop)
        --_OnTop;
    _Reps.erase(found);
    --repsInViewpoints;
    ++_Changes;
}

void ZOL3DViewpoint::LookAlong(const ZOLMathVector& sight, const ZOLMathVector& up)
{
    Camera camera = GetCamera();
    camera.sight = sight;
    // An up parallel to the sight has no part across it, so any perpendicular direction serves.
    camera.up = up.IsParallel(sight) ? camera.sight.AnyOrthogonal() : ZOLMathDirection(up.Across(camera.sight));
    SetCamera(camera);
}

ZOLMathPoint2Df ZOL2DViewpoint::ComputePixelFromModel(const ZOLMathPoint2Df& point) const
{
    const ZOLPixel pixel = Project({point.x, point.y, 0});
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
}

ZOLMathPoint2Df ZOL2DViewpoint::ComputeModelFromPixel(const ZOLMathPoint2Df& pixel) const
{
    const ZOLMathPointf point = Unproject({pixel.x, pixel.y});
    return {point.x, point.y};
}
