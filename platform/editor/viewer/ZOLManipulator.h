#pragma once

#include "platform/command/ZOLCommand.h"
#include "platform/editor/viewer/ZOLVueNotification.h"
#include "platform/math/ZOLMathAxis.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Takes the pointer events on its representations, and on all that they hold, and sends them on as notifications.
/// It does not keep the representations alive, and it does not move them: its owner does.
///
/// Hold it by a handle, or make it with `new` and end it with `Destroy`.
class ZOL_API ZOLManipulator : public ZOLCommand
{
    ZOL_DECLARE_CLASS(ZOLManipulator);

    enum ManipulationStyle { NoManipulation = 0, DirectionTranslation = 1, PlaneTranslation = 2 };

    ZOLManipulator(ZOLCommand* father, ZOLString name, const ZOLRep_var& rep = nullptr);
    ~ZOLManipulator() override;

    /// Gives up the reference that `new` gave. It may be called from one of the manipulator's own callbacks.
    void Destroy();
    void RequestDelayedDestruction() override;

    /// Replaces all the representations by this one.
    void AssociateToRep(const ZOLRep_var& rep);
    void AddRepToManipulate(const ZOLRep_var& rep);
    void RemoveRepToManipulate(const ZOLRep_var& rep);
    /// The manipulator that was last given this very representation, or null.
    static ZOLManipulator* Of(const ZOLRep& rep);

    /// The classes of its notifications, for `AddAnalyseNotificationCB`.
    static const char* GetZOLPreactivate() { return ZOLPreactivate::ClassName(); }
    static const char* GetZOLEndPreactivate() { return ZOLEndPreactivate::ClassName(); }
    static const char* GetZOLMove() { return ZOLMove::ClassName(); }
    static const char* GetZOLActivate() { return ZOLActivate::ClassName(); }
    static const char* GetZOLEndActivate() { return ZOLEndActivate::ClassName(); }
    static const char* GetZOLBeginManipulate() { return ZOLBeginManipulate::ClassName(); }
    static const char* GetZOLManipulate() { return ZOLManipulate::ClassName(); }
    static const char* GetZOLEndManipulate() { return ZOLEndManipulate::ClassName(); }
    static const char* GetZOLEdit() { return ZOLEdit::ClassName(); }
    static const char* GetZOLEndEdit() { return ZOLEndEdit::ClassName(); }
    static const char* GetZOLContext() { return ZOLContext::ClassName(); }
    static const char* GetZOLEndContext() { return ZOLEndContext::ClassName(); }
    static const char* GetZOLEndPreDrop() { return ZOLEndPreDrop::ClassName(); }

    ZOLBaseUnknown_var SendObject(std::string_view className, ZOLNotification* notification) override;

protected:
    /// Whether the events on its representations are sent at all.
    virtual bool Responds() const { return true; }
    /// The button goes down; true starts a drag.
    virtual bool BeginDrag(const ZOLPointer&) { return false; }
    /// Follows the pointer, and gives the notification to send, if any.
    virtual ZOLVar<ZOLManipulate> Drag(const ZOLPointer&) { return nullptr; }

private:
    friend class PointerRouter;

    void ForgetReps();

    std::vector<const ZOLRep*> _Reps; ///< keys only: they may have died
};

/// Its position follows a drag: along its third direction, or in the plane of the first two.
class ZOL_API ZOL3DManipulator : public ZOLManipulator
{
    ZOL_DECLARE_CLASS(ZOL3DManipulator);

    /// The second style is that of a drag with the second button, which the stand-in does not have.
    ZOL3DManipulator(ZOLCommand* father, ZOLString name, const ZOLRep_var& rep = nullptr,
                     ManipulationStyle first = NoManipulation, ManipulationStyle /*second*/ = NoManipulation)
        : ZOLManipulator(father, std::move(name), rep), _Style(first)
    {}

    const ZOLMathAxis& GetPosition() const { return _Position; }
    void SetPosition(const ZOLMathAxis& position) { _Position = position; }

protected:
    bool BeginDrag(const ZOLPointer& pointer) override;
    ZOLVar<ZOLManipulate> Drag(const ZOLPointer& pointer) override;

private:
    std::optional<ZOLMathPoint> PointUnder(const ZOLPointer& pointer) const;

    ManipulationStyle _Style;
    ZOLMathAxis _Position;
    ZOLMathVector _Grip; ///< from the point under the pointer to the origin
};

/// Its position follows a drag, which it reports with `ZOLTransformation2DNotification`.
class ZOL_API ZOL2DManipulator : public ZOLManipulator
{
    ZOL_DECLARE_CLASS(ZOL2DManipulator);

    /// `DirectionTranslation` is along x. The stand-in has no use for the second style.
    ZOL2DManipulator(ZOLCommand* father, ZOLString name, const ZOLRep_var& rep = nullptr,
                     ManipulationStyle first = NoManipulation, ManipulationStyle /*second*/ = NoManipulation)
        : ZOLManipulator(father, std::move(name), rep), _Style(first)
    {}

    const ZOLMathAxis2D& GetPosition() const { return _Position; }
    /// During a drag, the next step still puts the origin where the pointer has taken it.
    void SetPosition(const ZOLMathAxis2D& position) { _Position = position; }

protected:
    bool BeginDrag(const ZOLPointer& pointer) override;
    ZOLVar<ZOLManipulate> Drag(const ZOLPointer& pointer) override;

private:
    ManipulationStyle _Style;
    ZOLMathAxis2D _Position;
    ZOLMathPoint2Df _Grip;
    ZOLMathPoint2Df _LastPoint;
};
