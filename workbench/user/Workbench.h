#pragma once

#include "platform/math/ZOLMathPoint.h"
#include "platform/model/ZOLISpecObject.h"

#include <memory>
#include <string>
#include <vector>

class ZOLDialogHost;
class ZOLDocument;
class ZOLFrmEditor;
class ZOLNavigation3DViewer;

/// The running application: a main window and one editor on a part. There is one at a time.
///
/// The built-in part holds, in its current geometrical set (lengths in millimetres):
///
///     Point.1 (0, 0, 0)    Point.2 (60, 0, 0)    Point.3 (60, 40, 0)    Point.4 (0, 40, 30)
///     Line.1      from Point.1 to Point.2
///     Line.2      from Point.2 to Point.3
///     Line.3      from (-100, 60, 20) to (-20, 60, 20), through the cylinder
///     Plane.1     through (30, 20, 50), normal to Z
///     Arc.1       around (30, -30, 0) with radius 25, from (5, -30, 0) by (30, -55, 0) to (55, -30, 0)
///     Cylinder.1  around the Z axis through (-60, 60, 0) with radius 20, from z = 0 to z = 40
class Workbench
{
public:
    enum class Content { BuiltInPart, EmptyPart };

    /// The viewer starts at this size, in pixels, with or without a window.
    static constexpr int kViewWidth = 1180, kViewHeight = 760;

    explicit Workbench(Content content = Content::BuiltInPart);
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    /// Closes the editor, with whatever runs in it. Nothing below may be asked until `Open`.
    void Close();
    void Open(Content content = Content::BuiltInPart);
    bool IsOpen() const { return _Document != nullptr; }

    ZOLFrmEditor& Editor() const;
    ZOLNavigation3DViewer& Viewer() const;
    ZOLISpecObject_var Part() const;

    /// Frames the part in the left two thirds of the viewer: panels open on the right.
    void FitAll();

    /// The feature of that display name, or null.
    ZOLISpecObject_var Find(std::string_view name) const;
    /// The whole part as text, with every attribute and every show and pick state.
    std::string Print() const;

    /// Furnish the part before a test or a journey starts: each adds an updated feature to the current set.
    ZOLISpecObject_var AddPoint(const ZOLMathPoint& position);
    ZOLISpecObject_var AddLine(const ZOLMathPoint& start, const ZOLMathPoint& end);
    ZOLISpecObject_var Add(const ZOLISpecObject_var& feature);

private:
    void AddBuiltInFeatures();

    std::unique_ptr<ZOLDialogHost> _Dialogs;
    std::unique_ptr<ZOLDocument> _Document;
};
