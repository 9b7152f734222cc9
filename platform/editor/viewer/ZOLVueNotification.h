#pragma once

// What viewers and manipulators send when the user points, clicks and drags.

#include "platform/core/ZOLNotification.h"
#include "platform/scene/ZOLViewpoint.h"

#include <optional>
#include <utility>

class ZOLCell;
class ZOLDlgContextualMenu;

/// What is under the pointer.
struct ZOLPickPath
{
    /// The feature, or the element of the interactive set; null for a representation added to a viewpoint.
    ZOLBaseUnknown* GetModel() const { return model.Get(); }
    /// The vertex, edge or face of a feature's body; null for anything else.
    ZOLCell* GetCell() const { return cell; }
    /// In the viewer's space. Off a face, the normal points at the eye.
    const ZOLMathPoint& GetPoint() const { return point; }
    const ZOLMathVector& GetNormal() const { return normal; }
    /// The pick id under which the primitive was drawn.
    int GetCurrentSubElement() const { return pickId; }

    ZOLSysWeakRef<> model;
    ZOLCell* cell = nullptr;
    ZOLMathPoint point;
    ZOLMathVector normal;
    int pickId = 0;
};

/// Where the pointer is.
struct ZOLPointer
{
    ZOLViewer* viewer = nullptr;
    ZOLPixel pixel;
    ZOLMathLine viewLine; ///< in the space of the viewer's scene
    std::optional<ZOLPickPath> pick;
};

/// Valid during the event that it reports.
class ZOL_API ZOLVueNotification : public ZOLNotification
{
    ZOL_DECLARE_CLASS(ZOLVueNotification);

    explicit ZOLVueNotification(ZOLPointer pointer = {}) : _Pointer(std::move(pointer)) {}

    ZOLViewer* GetViewer() const { return _Pointer.viewer; }
    const ZOLMathLine& GetViewLine() const { return _Pointer.viewLine; }
    /// Null over the background, and during a drag.
    const ZOLPickPath* GetPickPath() const { return _Pointer.pick ? &*_Pointer.pick : nullptr; }

private:
    ZOLPointer _Pointer;
};

#define ZOL_VUE_NOTIFICATION(Class)                                                                                    \
    class ZOL_API Class : public ZOLVueNotification                                                                    \
    {                                                                                                                  \
        ZOL_INLINE_CLASS_OF("ZOLPlatform", Class, ZOLVueNotification);                                                 \
        using ZOLVueNotification::ZOLVueNotification;                                                                  \
    }

/// The pointer comes over a manipulator, and leaves it. A viewer sends the second when the pointer leaves its scene.
ZOL_VUE_NOTIFICATION(ZOLPreactivate);
ZOL_VUE_NOTIFICATION(ZOLEndPreactivate);
ZOL_VUE_NOTIFICATION(ZOLMove);
/// The button goes down, and up.
ZOL_VUE_NOTIFICATION(ZOLActivate);
ZOL_VUE_NOTIFICATION(ZOLEndActivate);
/// Between those two, from a manipulator that can be dragged, even when the pointer does not move.
ZOL_VUE_NOTIFICATION(ZOLBeginManipulate);
ZOL_VUE_NOTIFICATION(ZOLManipulate);
ZOL_VUE_NOTIFICATION(ZOLEndManipulate);
/// A double click.
ZOL_VUE_NOTIFICATION(ZOLEdit);
ZOL_VUE_NOTIFICATION(ZOLEndEdit);
/// The contextual menu has closed, after its chosen entry has acted.
ZOL_VUE_NOTIFICATION(ZOLEndContext);
/// Something that was dragged over a manipulator leaves it. The stand-in has no drag and drop, so it never sends one.
ZOL_VUE_NOTIFICATION(ZOLEndPreDrop);

/// The contextual menu is about to open. The receiver may add entries and destroy those that are there.
class ZOL_API ZOLContext : public ZOLVueNotification
{
    ZOL_DECLARE_CLASS(ZOLContext);

    ZOLContext(ZOLPointer pointer, ZOLDlgContextualMenu* menu) : ZOLVueNotification(std::move(pointer)), _Menu(menu) {}
    ZOLDlgContextualMenu* GetContextualMenu() const { return _Menu; }

private:
    ZOLDlgContextualMenu* _Menu;
};

/// One step of the drag of a 2D manipulator.
class ZOL_API ZOLTransformation2DNotification : public ZOLManipulate
{
    ZOL_DECLARE_CLASS(ZOLTransformation2DNotification);

    ZOLTransformation2DNotification(ZOLPointer pointer, const ZOLMathPoint2Df& translation)
        : ZOLManipulate(std::move(pointer)), _Translation(translation)
    {}
    /// Since the last step, in model units.
    const ZOLMathPoint2Df& GetTranslation() const { return _Translation; }

private:
    ZOLMathPoint2Df _Translation;
};

/// Two points of the line of sight through the pointer, which the sender of a 3D viewer's notification gives with
/// `SendObject`.
class ZOL_API ZOLIndicationSegment : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLIndicationSegment);

    explicit ZOLIndicationSegment(const ZOLMathLine& line) : _Line(line) {}
    ZOLMathPoint GetNearPoint() const { return _Line.EvalPoint(-kHalfLength); }
    ZOLMathPoint GetFarPoint() const { return _Line.EvalPoint(kHalfLength); }

private:
    static constexpr double kHalfLength = 100;
    ZOLMathLine _Line;
};
ZOL_HANDLE(ZOLIndicationSegment);
