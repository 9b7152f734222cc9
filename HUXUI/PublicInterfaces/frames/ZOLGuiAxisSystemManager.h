#pragma once

#include "Quillon.h"

#include <array>

class ZOLCkeParamFrame;
ZOL_HANDLE(ZOLICkeParm);

/// Lets a panel show a point, a direction or a plane either in absolute coordinates or in those of the document's
/// current axis system.
///
/// The panel hands over its four absolute literals (`SetLitterals`), has their local twins made (`CreateLocalParams`)
/// and, if its editors are to follow the side that is shown, names them (`SetParamFrames`). Then it converts.
///
/// Only one side is active, and so editable, at a time: the local literals are made active where the absolute ones are
/// not. A panel that lets the user type local values deactivates its absolute literals before it converts to them.
class QUILLON_API ZOLGuiAxisSystemManager : public ZOLBaseUnknown
{
public:
    /// What the first three literals are. Only a plane, a·x + b·y + c·z = d, uses the fourth.
    enum class Kind { Position = 0, Direction = 1, Plane = 2 };
    enum class Conversion { ToLocal = 0, ToAbsolute = 1 };
    enum class LiteralType { Length = 0, Real = 1 };

    /// The local literals are made in `context`.
    explicit ZOLGuiAxisSystemManager(const ZOLBaseUnknown_var& context) : _Context(context) {}

    void SetLitterals(const ZOLICkeParm_var& a1, const ZOLICkeParm_var& a2, const ZOLICkeParm_var& a3,
                      const ZOLICkeParm_var& a4);
    /// The editors stay the panel's; any may be null.
    void SetParamFrames(ZOLCkeParamFrame* f1, ZOLCkeParamFrame* f2, ZOLCkeParamFrame* f3, ZOLCkeParamFrame* f4);
    /// Lengths are in millimetres. `type` is that of the first three; the fourth is always a length.
    void CreateLocalParams(double c1, double c2, double c3, double c4, ZOLICkeParm_var& o1, ZOLICkeParm_var& o2,
                           ZOLICkeParm_var& o3, ZOLICkeParm_var& o4, LiteralType type);

    /// Writes the literals of one side from those of the other; with `refresh`, the editors then show the side written.
    /// In a document without axis systems this form leaves the literals as they are, and the next its outputs.
    void ConvertCoordinates(Kind kind, Conversion conversion, bool refresh);
    void ConvertCoordinates(Kind kind, Conversion conversion, double x, double y, double z, double& ox, double& oy,
                            double& oz) const;

    /// Whether the current axis system coincides with the absolute one.
    bool IsCurrentAxisOIJK() const;
    /// Makes the first three local literals active unless one of the first three absolute ones is, and the fourth
    /// unless its own twin is. `CreateLocalParams` and each conversion of the literals to the local side end with it.
    void ManageStyle();

private:
    using Literals = std::array<ZOLICkeParm_var, 4>;

    Literals _Absolute;
    Literals _Local;
    std::array<ZOLSysWeakRef<ZOLCkeParamFrame>, 4> _Frames;
    ZOLBaseUnknown_var _Context;
};
