/*
 * Turns a pick into the point under the pointer. Decoding a notification stores the view line and
 * the hit in part coordinates; putting out the result runs the detection on them before the base
 * class goes on. Each new notification drops both the stored pair and the result, so neither
 * outlives its pick.
 */
#include "platform/shapedesign/support/ZOLStRemoteAcqu.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLVueNotification.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIMfResults.h"

#include <algorithm>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLStRemoteAcqu, ZOLPathElementAgent);

namespace {

/// The picked cell, or else the whole result of the picked feature.
ZOLBody_var BodyAt(const ZOLPathElement& path)
{
    // The cell comes first, so an edge picked on a solid is treated as a curve and not as the
    // whole solid.
    if (const ZOLIBRepAccess_var access = path.Find<ZOLIBRepAccess>(); access && access->GetCell())
        return ZOLShapes::OfCell(*access->GetCell());
    const ZOLISpecObject_var feature = path.Find<ZOLISpecObject>();
    return feature ? feature->GetBody() : nullptr;
}

/// Of the points where the view line meets the body, the one at the hit facet. At a silhouette the line may hit a
/// facet and miss the body.
ZOLMathPoint PlaceOn(const ZOLBody& body, const ZOLMathLine& viewLine, const ZOLMathPoint& hit)
{
    const std::vector<ZOLMathPoint> points = ZOLGeoQueries::Intersect(body, viewLine);
    if (points.empty())
        return ZOLGeoQueries::Nearest(body, hit).point;
    // A line through a solid meets it twice: with the hit at z = 10 and points at z = 10.02 and z
    // = -10, the first is taken.
    return std::ranges::min(points, {}, [&](const ZOLMathPoint& point) { return hit.DistanceTo(point); });
}

} // namespace

ZOLStRemoteAcqu::ZOLStRemoteAcqu(ZOLGeoFactory*, const ZOLString& name, int) : ZOLPathElementAgent(name) {}

void ZOLStRemoteAcqu::ResetAll()
{
    _Pointer.reset();
    _Result.reset();
    InitializeAcquisition();
}

ZOLPathElement_var ZOLStRemoteAcqu::DecodeNotification(ZOLCommand* sender, ZOLNotification* notification)
{
    _Pointer.reset();
    _Result.reset();
    const auto* event = ZOLSysDynamicCast<ZOLVueNotification>(notification);
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    if (event && event->GetPickPath() && editor) {
        // Bodies are in the coordinates of the part, so the placement of the model is undone
        // before the two are compared.
        const ZOLMathTransformation toPart = editor->GetModelMatrix().Inverse();
        _Pointer = {toPart * event->GetViewLine(), toPart * event->GetPickPath()->GetPoint()};
    }
    return ZOLPathElementAgent::DecodeNotification(sender, notification);
}

void ZOLStRemoteAcqu::PutIntoPSO()
{
    _Result = Detect();
    ZOLPathElementAgent::PutIntoPSO();
}

ZOLStAutoDetectionOper ZOLStRemoteAcqu::Detect() const
{
    ZOLStAutoDetectionOper result;
    const ZOLBody_var body = _Pointer && GetValue() ? BodyAt(*GetValue()) : nullptr;
    // A volume, of dimension 3, is filtered as a surface. A curve tests kVertices << 1. No body
    // gives -1, which returns before the shift.
    const int dimension = body ? std::min(body->GetDimension(), 2) : -1;
    if (dimension < 0 || !(_Authorized & (kVertices << dimension)))
        return result;

    result._Position = PlaceOn(*body, _Pointer->viewLine, _Pointer->hit);
    // A picked point is handed on as it is; other bodies get a new point made at the position.
    if (ZOLGeoQueries::AsPoint(*body))
        result._ReferenceBody = body;
    else
        result._OnTheFlyBody = ZOLShapes::Point(result._Position);
    return result;
}
