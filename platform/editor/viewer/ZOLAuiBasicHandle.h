#pragma once

#include "platform/editor/viewer/ZOLVisuHandle.h"
#include "platform/math/ZOL4x4Matrix.h"

#include <utility>

class ZOLISO;

/// Base of the ready-made 3D handles. A handle shows itself in the editor that is current at `Initialize`, lights up
/// under the pointer, and works in the coordinates of the part. Its setters only store: `RefreshRep` shows the change.
///
/// A derived class draws itself in `BuildRep` and, if it can be dragged, overrides `Grab` and `MoveTo`.
class ZOL_API ZOLAuiBasicHandle : public ZOLVisuHandle
{
    ZOL_DECLARE_CLASS(ZOLAuiBasicHandle);

    void Initialize();
    void RefreshRep();
    void RequestDelayedDestruction() override;

    void SetColor(unsigned index) { _Colour = index; }
    void SetLabel(ZOLUnicodeString label) { _Label = std::move(label); }
    const ZOLUnicodeString& GetLabel() const { return _Label; }

    /// A frozen handle is grey and sends nothing.
    void Freeze(bool refresh = true) { SetFrozen(true, refresh); }
    void UnFreeze(bool refresh = true) { SetFrozen(false, refresh); }
    bool IsFrozen() const { return _Frozen; }

    /// What it sends at each step of a drag, on a double click and at the end of a drag, for
    /// `AddAnalyseNotificationCB`.
    ZOLNotification* GetModifyNotification() { return &_Modify; }
    ZOLNotification* GetEditNotification() { return &_Edit; }
    ZOLNotification* GetEndManipulateNotification() { return &_EndManipulate; }

protected:
    ZOLAuiBasicHandle(ZOLCommand* father, ZOLString name) : ZOLVisuHandle(father, std::move(name)) {}

    /// Draws the handle with the given attributes, which carry its colour.
    virtual ZOL3DRep_var BuildRep(const ZOLGraphicAttributeSet& attributes) const = 0;
    /// The button goes down, with the pointer on that line of sight; true starts a drag.
    virtual bool Grab(const ZOLMathLine& /*viewLine*/) { return false; }
    /// Follows the pointer; true sends the modify notification.
    virtual bool MoveTo(const ZOLMathLine& /*viewLine*/) { return false; }

    bool AnalyseNotification(ZOLCommand* sender, ZOLNotification* notification) override;

private:
    bool Responds() const final { return !_Frozen; }
    bool BeginDrag(const ZOLPointer& pointer) final;
    ZOLVar<ZOLManipulate> Drag(const ZOLPointer& pointer) final;
    void SetFrozen(bool frozen, bool refresh);

    ZOLSysWeakRef<ZOLISO> _ISO;
    ZOLMathTransformation _ModelMatrix;
    ZOLUnicodeString _Label;
    unsigned _Colour = ZOLColour::Handle;
    bool _Frozen = false;
    bool _UnderPointer = false;
    ZOLManipulate _Modify;
    ZOLEdit _Edit;
    ZOLEndManipulate _EndManipulate;
};

/// An arrow that shows an orientation.
class ZOL_API ZOLAuiInvertor : public ZOLAuiBasicHandle
{
    ZOL_DECLARE_CLASS(ZOLAuiInvertor);

    ZOLAuiInvertor(ZOLCommand* father, ZOLString name, const ZOLMathPoint& origin, const ZOLMathDirection& direction)
        : ZOLAuiBasicHandle(father, std::move(name)), _Origin(origin), _Direction(direction)
    {}

protected:
    ZOL3DRep_var BuildRep(const ZOLGraphicAttributeSet& attributes) const override;

private:
    ZOLMathPoint _Origin;
    ZOLMathDirection _Direction;
};
