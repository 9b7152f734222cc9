/*
 * Keeps two sets of four literals for the same position, direction or plane, one absolute and one
 * local, and converts either into the other. The caller supplies the absolute set and the frames,
 * and CreateLocalParams makes the local set; until both sets exist, converting the literals does
 * nothing. The first three literals hold a vector, the fourth a plane's constant.
 * ConvertCoordinates can also attach the frames to the set it has just written, and ManageStyle
 * then decides which local literals are active.
 */
#include "frames/ZOLGuiAxisSystemManager.h"

#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLGeoFactory.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

using Kind = ZOLGuiAxisSystemManager::Kind;
using Conversion = ZOLGuiAxisSystemManager::Conversion;

constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kAngularTolerance = 0.001;
// Index of the plane's constant, and also the number of vector literals before it, which
// ManageStyle uses as a loop bound.
constexpr size_t kConstantTerm = 3;

double Read(const ZOLIParmAsStored_var& literal)
{
    return literal->GetStoredValue();
}

void Write(const ZOLIParmAsStored_var& literal, double value)
{
    literal->SetStoredValue(value);
}

/// Nothing in a document without axis systems.
std::optional<ZOLMathVector> Converted(Kind kind, Conversion conversion, const ZOLMathVector& values)
{
    const ZOLIMf3DAxisSystemManager_var axisSystems = ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
    if (!axisSystems)
        return std::nullopt;
    const auto way =
        conversion == Conversion::ToAbsolute ? ZOLAxisConversion::LocalToAbsolute : ZOLAxisConversion::AbsoluteToLocal;
    // A position is converted as a point, so the origin of the axis system counts; directions and
    // plane normals go through the direction conversion below.
    if (kind == Kind::Position)
        return axisSystems->ConvertPosition(way, ZOLMathO + values) - ZOLMathO;
    return axisSystems->ConvertDirection(way, values);
}

/// On the axis of the largest coefficient: one that is only rounding noise would give a point too far away to convert.
ZOLMathVector PointOfPlane(const ZOLMathVector& normal, double constant)
{
    // Compared without sign, so that a coefficient of -4 outweighs one of 3.
    const auto weight = [&](const ZOLMathVector& each) { return std::abs(normal.Dot(each)); };
    const ZOLMathVector axis = std::max({ZOLMathI, ZOLMathJ, ZOLMathK}, [&](const auto& one, const auto& other) {
        return weight(one) < weight(other);
    });
    const double coefficient = normal.Dot(axis);
    // For the normal (0, 0, 2) and the constant 10 the point is (0, 0, 5). A null normal gives the
    // null vector instead of a division by zero.
    return coefficient != 0.0 ? constant / coefficient * axis : ZOLMathVector();
}

bool HasStoredValue(const ZOLIParmAsStored_var& literal)
{
    return static_cast<bool>(literal);
}

bool IsActive(const ZOLICkeParm_var& literal)
{
    return literal && literal->GetLiteralActivity();
}

} // namespace

void ZOLGuiAxisSystemManager::SetLitterals(const ZOLICkeParm_var& a1, const ZOLICkeParm_var& a2,
                                           const ZOLICkeParm_var& a3, const ZOLICkeParm_var& a4)
{
    _Absolute = {a1, a2, a3, a4};
}

void ZOLGuiAxisSystemManager::SetParamFrames(ZOLCkeParamFrame* f1, ZOLCkeParamFrame* f2, ZOLCkeParamFrame* f3,
                                             ZOLCkeParamFrame* f4)
{
    _Frames = {f1, f2, f3, f4};
}

void ZOLGuiAxisSystemManager::CreateLocalParams(double c1, double c2, double c3, double c4, ZOLICkeParm_var& o1,
                                                ZOLICkeParm_var& o2, ZOLICkeParm_var& o3, ZOLICkeParm_var& o4,
                                                LiteralType type)
{
    const double values[] = {c1, c2, c3, c4};
    const char* const names[] = {"L1vol", "L2vol", "L3vol", "L4vol"};
    for (size_t i = 0; i < _Local.size(); ++i) {
        // The fourth literal is a length whatever the type, since it holds a plane's constant even
        // when the first three are plain reals.
        if (type == LiteralType::Length || i == kConstantTerm) {
            _Local[i] =
                ZOLExtremeScaleServices::CreateVolatileLength(_Context, names[i], values[i] / kMillimetresPerMetre);
        } else if (type == LiteralType::Real) {
            _Local[i] = ZOLParmDictionary::GetVolatileFactory()->CreateReal(names[i], values[i]);
            ZOLExtremeScaleServices::SetContextOnGivenParam(_Context, _Local[i]);
        }
    }
    // The array is turned into a tuple because std::tie can be assigned from one; the outputs then
    // refer to the same literals as _Local.
    std::tie(o1, o2, o3, o4) = std::tuple_cat(_Local);
    ManageStyle();
}

void ZOLGuiAxisSystemManager::ConvertCoordinates(Kind kind, Conversion conversion, bool refresh)
{
    const bool toLocal = conversion == Conversion::ToLocal;
    // The first literal of each set answers for its first three; the fourth is optional and is
    // checked apart, in hasConstant.
    if (!HasStoredValue(_Absolute[0]) || !HasStoredValue(_Local[0]) ||
        (!toLocal && conversion != Conversion::ToAbsolute))
        return;
    const Literals& source = toLocal ? _Absolute : _Local;
    const Literals& target = toLocal ? _Local : _Absolute;
    const bool hasConstant =
        kind == Kind::Plane && HasStoredValue(source[kConstantTerm]) && HasStoredValue(target[kConstantTerm]);

    const ZOLMathVector values(Read(source[0]), Read(source[1]), Read(source[2]));
    if (const auto result = Converted(kind, conversion, values)) {
        Write(target[0], result->GetX());
        Write(target[1], result->GetY());
        Write(target[2], result->GetZ());
        if (hasConstant) {
            // The plane is the set of points whose dot product with the normal is the constant.
            // One such point is moved, then projected on the converted normal. With parallel axes
            // and a local origin at (0, 0, 10), the absolute plane of normal (0, 0, 1) and
            // constant 25 gives the point (0, 0, 25), which becomes (0, 0, 15), so the local
            // constant is 15.
            const ZOLMathVector point = PointOfPlane(values, Read(source[kConstantTerm]));
            Write(target[kConstantTerm], Converted(Kind::Position, conversion, point)->Dot(*result));
        }
    }

    const ZOLDlgStyle style = ZOLCkeNoLabel | ZOLCkeWithSpinner | (toLocal ? ZOLCkeNoFormula : 0);
    // The fourth frame keeps its literal unless a plane's constant takes part. The frames are
    // attached even when the document has no axis systems and nothing was converted.
    for (size_t i = 0; refresh && i < _Frames.size(); ++i)
        if (_Frames[i] && (i != kConstantTerm || hasConstant))
            _Frames[i]->Attach(target[i], style);
    if (toLocal)
        ManageStyle();
}

void ZOLGuiAxisSystemManager::ConvertCoordinates(Kind kind, Conversion conversion, double x, double y, double z,
                                                 double& ox, double& oy, double& oz) const
{
    // Without axis systems the outputs keep the values the caller gave them.
    if (const auto result = Converted(kind, conversion, {x, y, z})) {
        ox = result->GetX();
        oy = result->GetY();
        oz = result->GetZ();
    }
}

bool ZOLGuiAxisSystemManager::IsCurrentAxisOIJK() const
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    // With no editor, a default axis is compared instead.
    const ZOLMathAxis axis = editor ? editor->GetCurrentLocalAxisSystem() : ZOLMathAxis();
    const ZOLGeoFactory* factory = QuillonServices::GetCurrentGeoFactory();
    const ZOLTolerance& tolerance = factory ? factory->GetToleranceObject() : ZOLGetDefaultTolerance();
    return axis.GetFirstDirection().AngleTo(ZOLMathI) < kAngularTolerance &&
           axis.GetSecondDirection().AngleTo(ZOLMathJ) < kAngularTolerance &&
           axis.GetThirdDirection().AngleTo(ZOLMathK) < kAngularTolerance &&
           axis.GetOrigin().DistanceTo(ZOLMathO) < tolerance.ResolutionForLengthTest();
}

// Needs all four local literals, so CreateLocalParams calls it only after filling them. A null
// absolute literal counts as inactive and leaves its local counterparts active.
void ZOLGuiAxisSystemManager::ManageStyle()
{
    // Each local coordinate bears on all three absolute ones, so one active absolute literal rules out all three.
    const bool absoluteInUse = std::any_of(_Absolute.begin(), _Absolute.begin() + kConstantTerm, IsActive);
    for (size_t i = 0; i < kConstantTerm; ++i)
        _Local[i]->SetLiteralActivity(!absoluteInUse);
    // The constant depends on its own absolute counterpart alone, not on the three coefficients.
    _Local[kConstantTerm]->SetLiteralActivity(!IsActive(_Absolute[kConstantTerm]));
}
