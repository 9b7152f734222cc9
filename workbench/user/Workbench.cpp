/*
 * Starts and ends the application that the scripted user works on, and furnishes its part. `Open`
 * builds the document first, then the editor on it, then sets the size, direction and framing of
 * the view; `Close` takes them down in the opposite order. Features go into the part through
 * `Add`, which relies on the open document. `Editor` and `Part` assert that a document is open,
 * whereas `Find` answers null without one.
 */
#include "workbench/user/Workbench.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/editor/host/ZOLEditorHost.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/math/ZOLMathPlane.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/host/ZOLDocument.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"

namespace {

// The factory comes from the current container, so `Open` has to create the document before it
// adds features.
ZOLIHUXFactory_var Factory()
{
    return ZOLIContainer::GetCurrent();
}

} // namespace

Workbench::Workbench(Content content) : _Dialogs(std::make_unique<ZOLDialogHost>())
{
    Open(content);
}

Workbench::~Workbench()
{
    Close();
}

void Workbench::Open(Content content)
{
    // Does nothing on the first call; later it ends the previous session, so `Open` may be called
    // again at any time.
    Close();
    _Document = std::make_unique<ZOLDocument>();
    if (content == Content::BuiltInPart)
        AddBuiltInFeatures();
    // Furnishing the part must not be something that the user can undo.
    _Document->GetTransactions().Clear();

    ZOLEditorHost::Open(_Document->GetContainer(), ZOLApplicationFrame::FindMainWindow());
    ZOLViewerInput::Resize(Viewer(), kViewWidth, kViewHeight);
    // Seen exactly along a diagonal, the corners of a part would hide one another.
    Viewer().GetMain3DViewpoint().LookAlong({-1, -0.65, -0.7}, ZOLMathK);
    // Comes last, since the framing depends on both the size and the direction set above.
    FitAll();
}

void Workbench::Close()
{
    if (!IsOpen())
        return;
    ZOLDialogHost::CloseMenu();
    // The editor goes before the document that it works on, and the event loop settles once both
    // are gone.
    ZOLEditorHost::Close();
    _Document.reset();
    ZOLEventLoop::Settle();
}

void Workbench::AddBuiltInFeatures()
{
    // Only the arc and the cylinder are named explicitly. The others keep the names they get, so
    // the order of the calls below matters.
    const auto addNamed = [this](const ZOLISpecObject_var& feature, const char* name) {
        ZOLFeature::Of(Add(feature))->SetAlias(name);
    };
    const ZOLISpecObject_var first = AddPoint({0, 0, 0});
    const ZOLISpecObject_var second = AddPoint({60, 0, 0});
    const ZOLISpecObject_var third = AddPoint({60, 40, 0});
    AddPoint({0, 40, 30});
    Add(Factory()->CreateLine(first, second));
    Add(Factory()->CreateLine(second, third));
    AddLine({-100, 60, 20}, {-20, 60, 20});
    Add(Factory()->CreatePlane(ZOLMathPlane({30, 20, 50}, ZOLMathI, ZOLMathJ)));
    // With both axes negated, angle 0 points along -X: the arc starts at (5, -30, 0) and passes
    // below its centre.
    addNamed(Factory()->CreateDatum(*ZOLShapes::Arc(ZOLMathPlane({30, -30, 0}, -ZOLMathI, -ZOLMathJ), 25, kPi)),
             "Arc.1");
    addNamed(Factory()->CreateDatum(*ZOLShapes::Cylinder(ZOLMathLine({-60, 60, 0}, ZOLMathK), 20, 0, 40)),
             "Cylinder.1");
}

ZOLFrmEditor& Workbench::Editor() const
{
    ZOL_ASSERT(IsOpen());
    return *ZOLFrmEditor::GetCurrentEditor();
}

ZOLNavigation3DViewer& Workbench::Viewer() const
{
    return *ZOLSysDynamicCast<ZOLNavigation3DViewer>(Editor().GetWindow()->GetViewer());
}

ZOLISpecObject_var Workbench::Part() const
{
    ZOL_ASSERT(IsOpen());
    return _Document->GetPart();
}

// Frames in a narrowed viewport, then restores the full one and shifts the view. At a width of
// 1180, 393 pixels are set aside and the part is framed in 787. Back at full width its centre
// would be at 590; the pan of -196.5 brings it to 393.5, the middle of the left part.
void Workbench::FitAll()
{
    ZOL3DViewpoint& viewpoint = Viewer().GetMain3DViewpoint();
    const ZOLViewport whole = viewpoint.GetViewport();
    const int roomOfPanels = whole.width / 3;
    viewpoint.SetViewport({whole.width - roomOfPanels, whole.height});
    Viewer().Reframe();
    viewpoint.SetViewport(whole);
    ZOLViewerInput::Pan(Viewer(), -roomOfPanels / 2.0, 0);
}

ZOLISpecObject_var Workbench::Find(std::string_view name) const
{
    return IsOpen() ? _Document->Find(ZOLUnicodeString(name)) : nullptr;
}

std::string Workbench::Print() const
{
    return ZOLPrint(Part());
}

ZOLISpecObject_var Workbench::AddPoint(const ZOLMathPoint& position)
{
    return Add(Factory()->CreatePoint(position));
}

ZOLISpecObject_var Workbench::AddLine(const ZOLMathPoint& start, const ZOLMathPoint& end)
{
    // The line is made from bare geometry, so it does not depend on point features as Line.1 and
    // Line.2 do.
    return Add(Factory()->CreateDatum(*ZOLShapes::Segment(start, end)));
}

ZOLISpecObject_var Workbench::Add(const ZOLISpecObject_var& feature)
{
    // The feature joins the part's current tool before it is updated. The same handle is returned,
    // so calls can be nested.
    ZOLIDescendants_var(ZOLIPrtPart_var(Part())->GetCurrentTool())->Append(feature);
    feature->Update();
    return feature;
}
