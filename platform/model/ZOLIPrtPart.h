#pragma once

// The part, and its sets and bodies, which together are called tools.

#include "platform/model/ZOLIContainer.h"

class ZOL_API ZOLIPrtPart : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIPrtPart, ZOLBaseUnknown);

    /// The object in work: a tool, or a feature of an ordered tool after which the next one is inserted.
    virtual ZOLISpecObject_var GetCurrentFeature() const = 0;
    virtual void SetCurrentFeature(const ZOLISpecObject_var& feature) = 0;
    /// The tool that is in work or holds the feature in work.
    virtual ZOLISpecObject_var GetCurrentTool() const = 0;

    /// The xy, yz and zx planes.
    virtual ZOLListValZOLISpecObject_var GetReferencePlanes() const = 0;
};
ZOL_HANDLE(ZOLIPrtPart);

class ZOL_API ZOLIPrtManagement : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIPrtManagement, ZOLBaseUnknown);

    /// Puts a feature of an ordered tool in work; for any other feature, its tool.
    virtual void DefineInWorkObject(const ZOLISpecObject_var& feature) = 0;
};
ZOL_HANDLE(ZOLIPrtManagement);

enum class ZOLToolKind {
    GeometricalSet, ///< order means nothing: new features go last
    ShapeBody,      ///< an ordered geometrical set: new features follow the one in work, and may use earlier ones only
    Body,           ///< an ordered body of solid features, which may hold surfaces too: a hybrid body
};

/// A new empty tool, last under the father: the part or another tool.
ZOL_API ZOLISpecObject_var ZOLCreateTool(const ZOLISpecObject_var& father, ZOLToolKind kind);

/// The shape body or body of solids that is the feature or holds it; null when a geometrical set is nearer.
ZOL_API ZOLISpecObject_var ZOLGetOrderedTool(const ZOLISpecObject_var& feature);

/// Puts a feature in a tool: right before `position` when the tool holds that; else, in an ordered tool, after the
/// feature in work; else last. With `makeCurrent`, a feature of an ordered tool is then in work.
ZOL_API ZOLStatus ZOLInsertInTool(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& tool,
                                  bool makeCurrent = true, const ZOLISpecObject_var& position = nullptr);

/// Marks every tool.
class ZOL_API ZOLIBasicTool : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIBasicTool, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIBasicTool);

class ZOL_API ZOLIMechanicalTool : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMechanicalTool, ZOLBaseUnknown);

    /// The tool that holds this one; null for one that stands under the part.
    virtual ZOLISpecObject_var GetOwner() const = 0;
};
ZOL_HANDLE(ZOLIMechanicalTool);

class ZOL_API ZOLIMmiNonOrderedGeometricalSet : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMmiNonOrderedGeometricalSet, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIMmiNonOrderedGeometricalSet);

/// Offered by a body of solid features.
class ZOL_API ZOLIShapeFeatureBody : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIShapeFeatureBody, ZOLBaseUnknown);

    /// Its last feature, or the body itself while it is empty.
    virtual ZOLISpecObject_var GetElementToMakeCurrent() const = 0;
    /// The results of its features, in their order.
    virtual ZOLListValZOLISpecObject_var ListResults() const = 0;
};
ZOL_HANDLE(ZOLIShapeFeatureBody);

class ZOL_API ZOLIShapeFeatureProperties : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIShapeFeatureProperties, ZOLBaseUnknown);

    /// False for a body that holds features: one of those goes in work in its place.
    virtual bool CanBeCurrent() const = 0;
};
ZOL_HANDLE(ZOLIShapeFeatureProperties);

/// How open a tool of this workbench is to the user.
enum class ZOLHUXToolMode {
    Private = 0, ///< a command is filling it
    Ordered = 1,
    Public = 2,
};

/// Offered by geometrical sets, shape bodies and multi-selections.
class ZOL_API ZOLIHUXTool : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXTool, ZOLBaseUnknown);

    virtual void SetMode(ZOLHUXToolMode mode) = 0;
    virtual ZOLHUXToolMode GetMode() const = 0;
};
ZOL_HANDLE(ZOLIHUXTool);

/// Inserts a feature that is not of this workbench.
class ZOL_API ZOLIPrtProceduralView : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIPrtProceduralView, ZOLBaseUnknown);

    /// Right after `position`; with none, at the place in work.
    virtual ZOLStatus InsertInProceduralView(const ZOLISpecObject_var& position = nullptr) = 0;
};
ZOL_HANDLE(ZOLIPrtProceduralView);

namespace ZOLMmrOrderingServices {

/// Fails, and says why, when `user` may not take `input`: it comes later in the same ordered tool, or depends on it.
ZOL_API ZOLStatus CheckLink(const ZOLISpecObject_var& user, const ZOLISpecObject_var& input,
                            ZOLUnicodeString* reason = nullptr);

/// Writes -1, 0 or 1 as `first` comes before, at or after `second`; what a tool holds comes before the tool itself.
/// Fails when no ordered tool holds both.
ZOL_API ZOLStatus ComparePosition(const ZOLISpecObject_var& first, const ZOLISpecObject_var& second, int& position);

} // namespace ZOLMmrOrderingServices
