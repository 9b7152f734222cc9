#pragma once

#include "platform/math/ZOLMathBox.h"
#include "platform/math/ZOLMathLine.h"
#include "platform/math/ZOLMathPoint2Df.h"
#include "platform/scene/ZOLRep.h"

#include <vector>

class ZOLViewer;

/// A position in a viewer, from its top left corner. `depth` grows away from the eye, in model units.
struct ZOLPixel
{
    double x = 0;
    double y = 0;
    double depth = 0;
};

/// The area that a viewpoint is shown in.
struct ZOLViewport
{
    static constexpr double kPixelsPerMillimetre = 96 / 25.4;

    int width = 800;
    int height = 600;
};

/// A parallel view of the representations added to it. It publishes `VIEWPOINT_MODIFIED` whenever it moves.
class ZOL_API ZOLViewpoint : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLViewpoint);

    /// Where a viewpoint stands.
    struct Camera
    {
        ZOLMathPoint target; ///< seen in the middle
        ZOLMathDirection sight = -ZOLMathK;
        ZOLMathDirection up = ZOLMathJ;
        double scale = 1; ///< model units per pixel
    };

    static const char* VIEWPOINT_MODIFIED() { return "ViewpointModified"; }

    explicit ZOLViewpoint(ZOLViewer* viewer = nullptr) : _Viewer(viewer) {}
    ZOLViewpoint(const ZOLViewpoint&) = delete;
    ZOLViewpoint& operator=(const ZOLViewpoint&) = delete;
    ~ZOLViewpoint() override;

    ZOLViewer* GetViewer() const { return _Viewer; }
    const ZOLViewport& GetViewport() const { return _Viewport; }
    void SetViewport(const ZOLViewport& viewport)
    {
        _Viewport = viewport;
        ++_Changes;
        ++_ViewChanges;
    }

    const Camera& GetCamera() const { return _Camera; }
    /// The scale is kept within what can be drawn; a camera that is not finite is refused.
    void SetCamera(const Camera& camera);
    /// Model units per pixel.
    double GetScale() const { return _Camera.scale; }
    /// The directions that are seen pointing up and to the right; both have length 1.
    const ZOLMathDirection& GetUpDirection() const { return _Camera.up; }
    const ZOLMathVector& GetRightDirection() const { return _Right; }

    ZOLPixel Project(const ZOLMathPoint& point) const;
    ZOLMathPoint Unproject(const ZOLPixel& pixel) const;
    /// The line of sight through a pixel.
    ZOLMathLine GetViewLine(const ZOLPixel& pixel) const { return {Unproject(pixel), _Camera.sight}; }

    /// Moves, without turning, so that the box fills that share of the viewport. An empty box changes nothing.
    void ReframeOn(const ZOLMathBox& box, double share);

    /// Drawn in the order added. A representation is held once, however often it is added.
    void AddRep(const ZOLRep_var& rep);
    void RemoveRep(const ZOLRep_var& rep);
    /// Drawn over those of `AddRep`, whenever they were added.
    void AddRepOnTop(const ZOLRep_var& rep);
    const std::vector<ZOLRep_var>& GetReps() const { return _Reps; }

    /// How many representations all viewpoints hold.
    static long CountReps();
    /// Counts the changes of its viewport, camera and list of representations: what was seen before the last one is
    /// out of date.
    unsigned long GetChanges() const { return _Changes; }
    /// Of those, the changes of its viewport and camera alone: what was seen stands elsewhere on the screen.
    unsigned long GetViewChanges() const { return _ViewChanges; }

private:
    ZOLViewer* _Viewer;
    ZOLViewport _Viewport;
    Camera _Camera;
    ZOLMathVector _Right = ZOLMathI;
    std::vector<ZOLRep_var> _Reps;
    int _OnTop = 0; ///< how many of the last representations were added on top
    unsigned long _Changes = 0;
    unsigned long _ViewChanges = 0;
};

class ZOL_API ZOL3DViewpoint : public ZOLViewpoint
{
    ZOL_DECLARE_CLASS(ZOL3DViewpoint);

    using ZOLViewpoint::ZOLViewpoint;

    /// `up` is made orthogonal to `sight`.
    void LookAlong(const ZOLMathVector& sight, const ZOLMathVector& up);
};

/// Its x axis points to the right and its y axis up.
class ZOL_API ZOL2DViewpoint : public ZOLViewpoint
{
    ZOL_DECLARE_CLASS(ZOL2DViewpoint);

    using ZOLViewpoint::ZOLViewpoint;

    ZOLMathPoint2Df ComputePixelFromModel(const ZOLMathPoint2Df& point) const;
    ZOLMathPoint2Df ComputeModelFromPixel(const ZOLMathPoint2Df& pixel) const;
};
