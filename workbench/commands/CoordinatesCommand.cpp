// Two ways to type coordinates: a point in three coordinate systems, and a point, a direction or a plane in the
// absolute or the current axis system.

#include "workbench/commands/FrameSample.h"
#include "workbench/commands/SampleCommand.h"

#include "frames/ZOLGuiAxisSystemManager.h"
#include "frames/ZOLGuiCombo.h"
#include "frames/ZOLHUXUIEditor3DPoint.h"

#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

// The feature is created once, in BuildGraph; each change in the editor is then written into that
// same feature, so no second point is made.
class CoordinatesCommand : public FrameSample
{
    ZOL_DECLARE_RESOURCE(CoordinatesCommand, FrameSample);

    CoordinatesCommand() : FrameSample("Coordinates") {}

    void BuildGraph() override
    {
        // The feature and the editor both begin from this one position, so the panel and the point
        // agree before anything is typed.
        const ZOLMathPoint start(30, 40, 0);
        _Feature = QuillonServices::GetCurrentHUXFactory()->CreatePoint(start);
        _Editor = new ZOLHUXUIEditor3DPoint(CreatePanel(), "PointEditor", ZOLDlgFrame::kNoBorder, start, _Feature);
        _Editor->Build(false);
        const auto typed = AddSecondStep("Type", "Typed");
        // The point is moved before typed() reports the step, so whatever follows the step finds
        // the feature at its new coordinates.
        On(nullptr, ZOLCkeParamFrame::GetValueChangedNotification(), [this, typed] {
            MovePoint();
            typed();
        });
        Preview();
        ZOLHUXUIHighlight(_Feature);
    }

private:
    void MovePoint()
    {
        const ZOLMathPoint position = _Editor->GetMath();
        const ZOLIHUXPoint_var point = _Feature;
        // Parameters are numbered from 1, hence the increment before use: for the starting point,
        // parameter 1 gets 30, parameter 2 gets 40 and parameter 3 gets 0.
        for (int index = 0; double coordinate : {position.GetX(), position.GetY(), position.GetZ()})
            ZOLIParmAsStored_var(point->GetParameter(++index))->SetStoredValue(coordinate);
        Preview();
    }

    ZOLHUXUIEditor3DPoint* _Editor = nullptr;
};

/// A calculator: it makes no feature, only an axis system when it is asked to.
class LocalAxesCommand : public FrameSample
{
    ZOL_DECLARE_RESOURCE(LocalAxesCommand, FrameSample);

    LocalAxesCommand() : FrameSample("Local Axes") {}

    void BuildGraph() override
    {
        ZOLDialog* panel = CreatePanel();
        _Kind = new ZOLGuiCombo(panel, "Kind", ZOLDlgCombo::kDropDown);
        for (const char* key : {"Point", "Direction", "Plane"})
            _Kind->Set(key);
        BuildEditors(new ZOLDlgFrame(panel, "Values", ZOLDlgFrame::kNoBorder));
        _Local = new ZOLDlgCheckButton(panel, "Local");

        On(_Kind, _Kind->GetComboSelectNotification(), [this] { StartOver(); });
        On(_Local, _Local->GetModifyNotification(), [this] { ShowChosenSide(); });
        On(nullptr, ZOLCkeParamFrame::GetValueChangedNotification(), AddSecondStep("Type", "Typed"));
        // This first call creates the parameters; until then the editors were built with a null
        // one and _Absolute is empty. It needs the editors and the check button, so it comes last.
        StartOver();
    }

    // Names the ZOLHUXUIStateCommand version directly, so the one that FrameSample would supply is
    // bypassed.
    bool UpdateOKAction(void* data) override { return ZOLHUXUIStateCommand::UpdateOKAction(data); }

private:
    using Manager = ZOLGuiAxisSystemManager;

    // The row of the combo is cast straight to the enumerator, so BuildGraph must set its keys in
    // the order of Manager::Kind.
    Manager::Kind GetKind() const { return Manager::Kind{_Kind->GetSelect()}; }

    void BuildEditors(ZOLDialog* frame)
    {
        for (int row = 0; const ZOLString name : {"A", "B", "C", "D"}) {
            _Labels[row] = new ZOLDlgLabel(frame, name + "Label");
            _Labels[row]->SetGridConstraints({.row = row});
            _Editors[row] = new ZOLCkeParamFrame(frame, name, nullptr, ZOLCkeNoLabel | ZOLCkeWithSpinner);
            _Editors[row]->SetGridConstraints({.row = row, .column = 1});
            ++row;
        }
        frame->SetGridColumnResizable(1);
        // The manager is given the frames once; StartOver later changes only the parameters
        // attached to them.
        _Manager.SetParamFrames(_Editors[0], _Editors[1], _Editors[2], _Editors[3]);
    }

    // Runs at the start and at each change of kind. The parameters are made anew, so values typed
    // for the previous kind are dropped.
    void StartOver()
    {
        using ZOLCke::Magnitude;
        const bool lengths = GetKind() == Manager::Kind::Position;
        for (int i = 0; i < 4; ++i) {
            // A point gets four lengths; a direction or a plane gets three reals and a length, the
            // fourth being shown only for a plane.
            _Absolute[i] =
                ZOLCreateParameter(nullptr, lengths || i == 3 ? Magnitude::Length : Magnitude::Real, "Value");
            _Editors[i]->Attach(_Absolute[i], ZOLCkeNoLabel | ZOLCkeWithSpinner);
        }
        NameTheValues();
        _Manager.SetLitterals(_Absolute[0], _Absolute[1], _Absolute[2], _Absolute[3]);
        ZOLICkeParm_var local[4];
        _Manager.CreateLocalParams(0, 0, 0, 0, local[0], local[1], local[2], local[3],
                                   lengths ? Manager::LiteralType::Length : Manager::LiteralType::Real);
        _Local->SetState(CheckState::Off);
        // With OIJK as the current axis system the check button is insensitive.
        _Local->SetSensitivity(SensitiveIf(!_Manager.IsCurrentAxisOIJK()));
    }

    /// A point and a direction have three coordinates; a plane has the four numbers of its equation.
    void NameTheValues()
    {
        const bool plane = GetKind() == Manager::Kind::Plane;
        for (int row = 0; const char* axis : {"X", "Y", "Z"}) {
            // The resource key is put together from the kind and the axis: row 0 reads "PlaneX"
            // for a plane and "AxisX" for a point or a direction.
            _Labels[row++]->SetTitle(_Kind->GetResourceText(std::string(plane ? "Plane" : "Axis") + axis));
        }
        // The casts give the label and the editor one common type, which the braced list needs.
        for (ZOLDialog* last : {static_cast<ZOLDialog*>(_Labels[3]), static_cast<ZOLDialog*>(_Editors[3])})
            last->SetVisibility(ShownIf(plane));
    }

    void ShowChosenSide()
    {
        // Checked, the four absolute parameters stop being active literals and the values are
        // converted to local; unchecked, they become active again and the values go back to
        // absolute.
        for (const ZOLICkeParm_var& literal : _Absolute)
            literal->SetLiteralActivity(!_Local->IsChecked());
        _Manager.ConvertCoordinates(
            GetKind(), _Local->IsChecked() ? Manager::Conversion::ToLocal : Manager::Conversion::ToAbsolute, true);
    }

    Manager _Manager{nullptr};
    ZOLGuiCombo* _Kind = nullptr;
    // Replaced as a set by StartOver; ShowChosenSide switches the activity of whichever set is
    // current.
    ZOLICkeParm_var _Absolute[4];
    ZOLDlgLabel* _Labels[4] = {};
    ZOLCkeParamFrame* _Editors[4] = {};
    ZOLDlgCheckButton* _Local = nullptr;
};

// The lambda keeps no pointer to the command it creates, so nothing here deletes it.
const SampleCommand coordinates{"Coordinates", SampleCommand::Group::Frames,
                                "Type a point in Cartesian, cylindrical or spherical coordinates",
                                [] { new CoordinatesCommand; }};
const SampleCommand localAxes{"Local Axes", SampleCommand::Group::Frames,
                              "Convert a point, a direction or a plane to the current axis system and back",
                              [] { new LocalAxesCommand; }};

} // namespace
