#pragma once

#include "Quillon.h"

#include "platform/command/ZOLCommand.h"
#include "platform/scene/ZOLRep.h"

ZOL_HANDLE(ZOL3DManipulator);
ZOL_HANDLE(ZOLISO);
ZOL_HANDLE(ZOLSt3DISO);

/// Marks one place where continuity is at fault: an anchor, coloured by what an operation made of the defect, and a
/// flag that names the continuity before and after.
///
/// It shows itself at once in the current editor. When it is interactive, the flag only appears while the pointer is
/// on the anchor. Its father, which hears nothing from it, ends it with `RequestDelayedDestruction`.
class QUILLON_API ZOLGuiDiscontinuityLocation : public ZOLCommand
{
public:
    /// The best continuity that holds, and so the kind of value that measures the defect.
    enum class Continuity {
        Suppressed = -10,
        NotSet = -2,
        Gap = -1,    ///< millimetres
        Point = 0,   ///< an angle, in degrees
        Tangent = 1, ///< a change of curvature
        Curvature = 2,
    };

    /// `context` gives the scale at which values are shown.
    ZOLGuiDiscontinuityLocation(ZOLCommand* father, const ZOLMathPoint& point, const ZOLBaseUnknown_var& context,
                                bool interactive);
    ~ZOLGuiDiscontinuityLocation() override;
    void RequestDelayedDestruction() override;

    void SetInputData(Continuity type, double value);
    void GetInputData(Continuity& type, double& value) const;
    /// With `outputOnly`, the flag leaves the input out.
    void SetOutputData(Continuity type, double value, bool outputOnly = false);
    void GetOutputData(Continuity& type, double& value) const;

    void SetLocationPoint(const ZOLMathPoint& point);
    ZOLMathPoint GetLocationPoint() const { return _Point; }
    void SetInteractivity(bool interactive);
    bool GetInteractivity() const { return _Interactive; }
    /// The colour while input or output is not set. It shows from the next change on.
    void SetColorInError(int index) { _ErrorColour = static_cast<unsigned>(index); }

    void Show();
    void Hide();

private:
    struct Defect
    {
        Continuity type = Continuity::NotSet;
        double value = 0;
    };

    void PlugCallbacks();
    void SetHighlighted(bool highlighted);
    void Redraw(bool withFlag = false);
    void DrawAnchor();
    void DrawFlag();
    ZOLSt3DISO_var Display(const ZOL3DRep_var& rep, bool manipulated);
    void Erase(ZOLSt3DISO_var& element);
    void RemoveEverything();

    unsigned GetStatusColor() const;
    ZOLUnicodeString GetContinuityText(const Defect& defect) const;
    ZOLUnicodeString GetValueText(const Defect& defect) const;

    ZOLMathPoint _Point;
    Defect _Input;
    Defect _Output;
    bool _Highlighted = false;
    bool _Shown = true;
    bool _Interactive;
    bool _OutputOnly = false;
    unsigned _ErrorColour = ZOLColour::Magenta;
    ZOL3DManipulator_var _Manipulator;
    ZOLSt3DISO_var _Anchor;
    ZOLSt3DISO_var _Flag;
    ZOLISO_var _ISO;
    ZOLBaseUnknown_var _Context;
};
