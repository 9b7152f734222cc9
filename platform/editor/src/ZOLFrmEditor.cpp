#include "platform/editor/ZOLFrmEditor.h"

#include "platform/command/ZOLDialogAgent.h"
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/editor/ZOLGraphicPathElement.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/editor/ZOLIEdit.h"
#include "platform/editor/ZOLInPlace3DSite.h"
#include "platform/editor/host/ZOLEditorHost.h"
#include "platform/editor/src/SelectionNotification.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/editor/viewer/ZOLPartView.h"
#include "platform/editor/viewer/src/PointerKeys.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"

#include <string_view>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLFrmEditor, ZOLCommand);
ZOL_IMPLEMENT_CLASS(ZOLFrmWindow, ZOLBaseUnknown);

namespace {

ZOLISpecObject_var PickedFeature(const ZOLVueNotification& event)
{
    return event.GetPickPath() ? event.GetPickPath()->GetModel() : nullptr;
}

ZOLPathElement_var PickedPath(const ZOLVueNotification& event)
{
    const ZOLISpecObject_var feature = PickedFeature(event);
    if (!feature)
        return {};
    const ZOLPickPath& pick = *event.GetPickPath();
    const auto path =
        MakeComponent<ZOLGraphicPathElement>(*ZOLPathTo(feature.Get()), pick.GetPoint(), pick.GetNormal());
    if (const ZOLIBRepAccess_var subElement = pick.GetCell() ? ZOLCreateBRepAccess(feature, pick.GetCell()) : nullptr) {
        path->AddChildElement(subElement.Get());
        path->AddChildElement(pick.GetCell()->GetGeometry());
    }
    return path;
}

bool StartEdition(const ZOLISpecObject_var& feature)
{
    const ZOLIEdit_var edit = feature;
    if (!edit || !ZOLFeature::Of(feature)->IsInPart() || !edit->Activate(ZOLPathTo(feature.Get()).Get()))
        return false;
    // The first click of the double click selected the feature, which is not meant as an input of its own command.
    ZOLFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    return true;
}

class PartEditor final : public ZOLFrmEditor
{
public:
    PartEditor(const ZOLIContainer_var& container, ZOLDialog* parent)
        : _Container(container), _Viewer(new ZOLNavigation3DViewer(parent, "PartViewer")),
          _View(MakeComponent<ZOLPartView>(_Viewer.Get(), container, *_HSO, *_PSO)),
          _ISO(MakeComponent<ZOLISO>(_Viewer.Get())), _Window(MakeComponent<ZOLFrmWindow>(*this, *_Viewer)),
          _WorkingPath(ZOLPathTo(ZOLIPrtContainer_var(container)->GetPart().Get())), _ActiveObject(*_WorkingPath),
          _PreviousActiveObject(_ActiveObject)
    {
        container->MakeCurrent();
        _Viewer->SetFather(this);
        // What they hold is drawn in other colours, and the cells that they light up cannot be picked.
        AddCallback(_HSO.Get(), ZOLSO::Changed(), [this](ZOLNotification*) { _Viewer->DrawNewColours(); });
        AddCallback(_PSO.Get(), ZOLSO::Changed(), [this](ZOLNotification*) { _Viewer->DrawNewColours(); });
        AddCallback(_CSO.Get(), ZOLSO::Changed(), [this](ZOLNotification*) { HighlightSelection(); });
    }

    ~PartEditor() override { _Viewer->RequestDelayedDestruction(); }

    ZOLIContainer_var GetContainer() const override { return _Container; }
    ZOLFrmWindow* GetWindow() const override { return _Window.Get(); }
    ZOLISO* GetISO() const override { return _ISO.Get(); }
    ZOLCSO* GetCSO() const override { return _CSO.Get(); }
    ZOLHSO* GetHSO() const override { return _HSO.Get(); }
    ZOLPSO* GetPSO() const override { return _PSO.Get(); }
    const ZOLMathTransformation& GetModelMatrix() const override { return _ModelMatrix; }
    ZOLPathElement GetUIActiveObject() const override { return InPlace(_ActiveObject); }
    ZOLPathElement GetPreviousUIActiveObject() const override { return InPlace(_PreviousActiveObject); }
    ZOLPathElement_var GetWorkingPath() const override { return InPlace(*_WorkingPath).Clone(); }

    ZOLMathAxis GetCurrentLocalAxisSystem() const override
    {
        const ZOLIMf3DAxisSystem_var current = ZOLIMf3DAxisSystemManager_var(_Container)->GetCurrentAxisSystem();
        return current ? current->GetMathAxis() : ZOLMathAxis();
    }

    void SetUIActiveObject(const ZOLPathElement& path) override
    {
        if (path.GetSize() > 0)
            _PreviousActiveObject = std::exchange(_ActiveObject, path);
    }

    void SetWorkingPath(const ZOLPathElement* path) override
    {
        if (path)
            _WorkingPath = path->Clone();
    }

    void SetModelMatrix(const ZOLMathTransformation& matrix)
    {
        _ModelMatrix = matrix;
        _Site = matrix.IsIdentity() ? nullptr : MakeComponent<ZOLInPlace3DSite>(matrix);
        _View->SetModelMatrix(matrix);
        _Viewer->Draw();
    }

    void Select(const std::vector<ZOLISpecObject_var>& features)
    {
        const auto selection = MakeComponent<SelectionNotification>();
        for (const ZOLISpecObject_var& feature : features)
            selection->paths->AddElement(feature.Get(), false);
        Select(*selection);
    }

    /// What is selected, with the path picked as one more at its end, as the control key gives in the tree.
    void SelectOneMore(const ZOLPathElement_var& picked)
    {
        const auto selection = MakeComponent<SelectionNotification>();
        for (const ZOLPathElement_var& path : *_CSO) {
            if (path->GetLeaf() != picked->GetLeaf())
                selection->paths->AddElement(path.Get(), false);
        }
        selection->paths->AddElement(picked.Get(), false);
        Select(*selection);
    }

    /// The running command is offered the paths; without one, they are the selection.
    void Select(SelectionNotification& selection)
    {
        if (ZOLCommand* command = GetActiveCommand()) {
            SendNotification(command, &selection);
            return;
        }
        _CSO->Empty(false);
        for (const ZOLPathElement_var& path : *selection.paths)
            _CSO->AddElement(path.Get(), false);
        _CSO->EndAddElements();
    }

    ZOLBaseUnknown_var SendObject(std::string_view className, ZOLNotification* notification) override
    {
        const auto* event = ZOLSysDynamicCast<ZOLVueNotification>(notification);
        return event && className == ZOLPathElement::ClassName() ? PickedPath(*event) : nullptr;
    }

private:
    /// The viewer's events go on to the running command; without one, the editor answers them itself.
    bool AnalyseNotification(ZOLCommand* sender, ZOLNotification* notification) override
    {
        auto* event = ZOLSysDynamicCast<ZOLVueNotification>(notification);
        if (!event || sender != _Viewer.Get())
            return ZOLFrmEditor::AnalyseNotification(sender, notification);
        _PSO->Empty();
        // With the control key a pick is one more, as in the tree. A command gets the place picked, as from a plain
        // click; the selection, the feature.
        const ZOLISpecObject_var feature = PickedFeature(*event);
        if (ZOLSysDynamicCast<ActivateOneMore>(event) && feature) {
            SelectOneMore(GetActiveCommand() ? PickedPath(*event) : ZOLPathTo(feature.Get()));
            return true;
        }
        if (GetActiveCommand())
            return false;

        if (ZOLSysDynamicCast<ZOLMove>(event))
            _PSO->AddElement(feature.Get());
        else if (ZOLSysDynamicCast<ZOLActivate>(event))
            Select({feature});
        else if (ZOLSysDynamicCast<ZOLEdit>(event))
            StartEdition(feature);
        return true;
    }

    /// The path from the site in which the part is now being edited, if any.
    ZOLPathElement InPlace(const ZOLPathElement& path) const
    {
        ZOLPathElement placed(_Site.Get());
        for (int i = ZOLInPlace3DSite_var(path[0]) ? 1 : 0; i < path.GetSize(); ++i)
            placed.AddChildElement(path[i]);
        return placed;
    }

    /// What is selected is highlighted; what a command has highlighted besides stays so.
    void HighlightSelection()
    {
        for (const ZOLPathElement_var& path : std::exchange(_ShownSelected, {_CSO->begin(), _CSO->end()}))
            _HSO->RemoveElement(path.Get(), false);
        for (const ZOLPathElement_var& path : _ShownSelected)
            _HSO->AddElement(path.Get(), false);
        _HSO->EndAddElements();
    }

    ZOLIContainer_var _Container;
    ZOLVar<ZOLCSO> _CSO = MakeComponent<ZOLCSO>();
    ZOLVar<ZOLHSO> _HSO = MakeComponent<ZOLHSO>();
    ZOLVar<ZOLPSO> _PSO = MakeComponent<ZOLPSO>();
    ZOLVar<ZOLViewer> _Viewer;
    ZOLVar<ZOLPartView> _View;
    ZOLISO_var _ISO;
    ZOLVar<ZOLFrmWindow> _Window;
    ZOLPathElement_var _WorkingPath;
    ZOLPathElement _ActiveObject;
    ZOLPathElement _PreviousActiveObject;
    ZOLMathTransformation _ModelMatrix;
    ZOLInPlace3DSite_var _Site;
    std::vector<ZOLPathElement_var> _ShownSelected;
};

ZOLSysWeakRef<PartEditor> currentEditor;

class AgentDisplay : public ZOLExtension<ZOLIAgentDisplay, ZOLDialogAgent>
{
    void Display(bool visible) override
    {
        if (!currentEditor)
            return;
        if (visible)
            currentEditor->GetISO()->AddElement(&Self());
        else
            currentEditor->GetISO()->RemoveElement(&Self());
    }
};
const ZOLExtensionRow<AgentDisplay> agentDisplayRow{"ZOLDialogAgent"};

} // namespace

ZOLFrmEditor* ZOLFrmEditor::GetCurrentEditor()
{
    return currentEditor.Get();
}

ZOLFrmLayout* ZOLFrmLayout::GetCurrentLayout()
{
    static ZOLFrmLayout layout;
    return currentEditor ? &layout : nullptr;
}

ZOLFrmWindow* ZOLFrmLayout::GetCurrentWindow() const
{
    return currentEditor ? currentEditor->GetWindow() : nullptr;
}

ZOLFrmEditor& ZOLEditorHost::Open(const ZOLIContainer_var& container, ZOLDialog* parent)
{
    Close();
    currentEditor = new PartEditor(container, parent);
    return *currentEditor.Get();
}

void ZOLEditorHost::Close()
{
    // Commands end before delayed destructions are carried out, so they still have their editor when they do.
    ZOLEventLoop::Dispatch([] {
        ZOLEventLoop::CancelAllCommands();
        if (currentEditor)
            currentEditor->RequestDelayedDestruction();
    });
}

void ZOLEditorHost::ClickInTree(const ZOLISpecObject_var& feature)
{
    SelectTogether({feature});
}

void ZOLEditorHost::SelectTogether(const std::vector<ZOLISpecObject_var>& features)
{
    ZOLEventLoop::Dispatch([&] { currentEditor->Select(features); });
}

bool ZOLEditorHost::DoubleClickInTree(const ZOLISpecObject_var& feature)
{
    bool started = false;
    // A running command has been offered the feature by the first click, and keeps its picks: a double click in the
    // middle of a command is a hurried pick far more often than a wish to throw that work away.
    ZOLEventLoop::Dispatch([&] { started = !ZOLCommand::GetActiveCommand() && StartEdition(feature); });
    return started;
}

void ZOLEditorHost::SetModelMatrix(const ZOLMathTransformation& matrix)
{
    currentEditor->SetModelMatrix(matrix);
}
