// Which part of the line panel's template plays which role, and how its selector fields are wired.

#include "immersive/ZOLHUXUILinePanelVidWidget.h"

#include "SelectorWiring.h"
#include "immersive/ZOLGuiExplicitEditor.h"

#include <array>

using Widget = ZOLHUXUILinePanelVidWidget;

namespace {

constexpr const char* kTypeButtons[] = {"PointPointType",      "PointDirType",  "LineAngleType", "TangentToCurveType",
                                        "NormalToSurfaceType", "BisectingType", "ExplicitType"};

/// The names of a frame's parts.
struct FrameNames
{
    std::array<const char*, 4> inputs;
    const char* support;
    const char* startUpTo = "StartValueEltSelector";
    const char* endUpTo;
    const char* startLength = "StartValueParmCtrl";
    const char* endLength;
    std::array<const char*, 4> lengthTypes;
    const char* symmetry;
    const char* reverse;
    const char* nextSolution;
    const char* onSupport;
    const char* repeat;
};

/// In the order of the type buttons.
constexpr FrameNames kFrames[] = {
    {
        .inputs = {"Point1Selector", "Point2Selector", "PointSupportSelector"},
        .support = "PointSupportSelector",
        .startUpTo = "StartDimEltSelector",
        .endUpTo = "EndDimEltSelector",
        .startLength = "StartDimParmCtrl",
        .endLength = "EndDimParmCtrl",
        .lengthTypes = {"PtPtLengthButton", "PtPtInfButton", "PtPtInfStartButton", "PtPtInfEndButton"},
        .symmetry = "SymStartEndCheckBox",
    },
    {
        .inputs = {"PointSelector", nullptr, "PtDirSupportSelector"},
        .support = "PtDirSupportSelector",
        .endUpTo = "PtDirEltSelector",
        .endLength = "PtDirParmCtrl",
        .lengthTypes = {"PtDirLengthButton", "PtDirInfButton", "PtDirInfStartButton", "PtDirInfEndButton"},
        .symmetry = "PtDirSym",
        .reverse = "PtDirRevDir",
    },
    {
        .inputs = {"AngleNormalCurveSelector", "LineAngleSupportSelector", "AngleNormalPtSelector"},
        .support = "LineAngleSupportSelector",
        .endUpTo = "AngleNormalEltSelector",
        .endLength = "AngleNormalParmCtrl",
        .lengthTypes = {"AngleNrLengthButton", "AngleNrInfButton", "AngleNrInfStartButton", "AngleNrInfEndButton"},
        .symmetry = "LineAngleSym",
        .reverse = "LineAngleRevDir",
        .nextSolution = "LineAngleNextSolution",
        .onSupport = "LineAngleGeometryOnSupport",
        .repeat = "LineAngleRepeatObjects",
    },
    {
        .inputs = {"TangentCurveSelector", "TangentElement2Selector", "LineTangentSupportSelector"},
        .support = "LineTangentSupportSelector",
        .endUpTo = "TangentEltSelector",
        .endLength = "TangentParmCtrl",
        .lengthTypes = {"TangentLengthButton", "TangentInfButton", "TangentInfStartButton", "TangentInfEndButton"},
        .symmetry = "TangentSym",
        .reverse = "TangentToCurveRevDir",
        .nextSolution = "TangentToCurveNextSolution",
    },
    {
        .inputs = {"SurfaceSelector", "SurPointSelector"},
        .endUpTo = "SurNormalEltSelector",
        .endLength = "SurNormalParmCtrl",
        .lengthTypes = {"SurNormalLengthButton", "SurNormalInfButton", "SurNormalInfStartButton",
                        "SurNormalInfEndButton"},
        .symmetry = "NormalToSurfSym",
        .reverse = "NormalToSurfaceRevDir",
    },
    {
        .inputs = {"Line1Selector", "Line2Selector", "LineBisectingSupportSelector", "BisectingPointSelector"},
        .support = "LineBisectingSupportSelector",
        .endUpTo = "BisectingEltSelector",
        .endLength = "BisectingParmCtrl",
        .lengthTypes = {"BisectingLengthButton", "BisectingInfButton", "BisectingInfStartButton",
                        "BisectingInfEndButton"},
        .symmetry = "BisectingSym",
        .reverse = "BisectingRevDir",
        .nextSolution = "BisectingNextSolution",
    },
};

using Row = SelectorWiring<Widget>;

constexpr Row Input(const char* part, FieldMenus::Menu (*menu)(), Row::Handler click, const char* labelKey)
{
    return {part, menu, labelKey, nullptr, click};
}

constexpr Row Support(const char* part, const char* emptyTextKey, const char* labelKey)
{
    return {
        part, FieldMenus::Support, labelKey, emptyTextKey, &Widget::OnPtPtSupportEditorClick, &Widget::OnSupportRemove};
}

constexpr Row StartUpTo(const char* part)
{
    constexpr const char* labelKey = "ZOLMainPanelGrid.StartEndValuesExpander.StartEndValuesGrid.StartUptoLabel.Text";
    return {part, FieldMenus::UpTo, labelKey, nullptr, &Widget::OnStartEleEditorClick, &Widget::OnRemoveFirstUpto};
}

constexpr Row EndUpTo(const char* part)
{
    constexpr const char* labelKey = "ZOLMainPanelGrid.StartEndValuesExpander.StartEndValuesGrid.EndUptoLabel.Text";
    return {part, FieldMenus::UpTo, labelKey, nullptr, &Widget::OnEndEleEditorClick, &Widget::OnRemoveSecondUpto};
}

constexpr Row::Handler kFirstClick = &Widget::OnPoint1EditorClick;
constexpr Row::Handler kSecondClick = &Widget::OnPoint2EditorClick;

constexpr Row kFields[] = {
    StartUpTo("StartDimEltSelector"),
    StartUpTo("StartValueEltSelector"),
    EndUpTo("EndDimEltSelector"),

    Input("Point1Selector", FieldMenus::PointGroup, kFirstClick, "ZOLMainPanelGrid.PointPointGrid.Point1.Text"),
    Input("Point2Selector", FieldMenus::PointGroup, kSecondClick, "ZOLMainPanelGrid.PointPointGrid.Point2.Text"),
    Support("PointSupportSelector", "None", "ZOLMainPanelGrid.PointPointGrid.PointSupportLabel.Text"),

    Input("PointSelector", FieldMenus::PointGroup, kFirstClick, "ZOLMainPanelGrid.PointDirectionGrid.PtDirPoint.Text"),
    Input("DirectionSelector", FieldMenus::DirectionGroup, kSecondClick,
          "ZOLMainPanelGrid.PointDirectionGrid.Direction.Text"),
    EndUpTo("PtDirEltSelector"),
    Support("PtDirSupportSelector", "None", "ZOLMainPanelGrid.PointDirectionGrid.PtDirSupportLabel.Text"),

    Input("AngleNormalCurveSelector", FieldMenus::CurveGroup, kFirstClick,
          "ZOLMainPanelGrid.AngleNormalGrid.AngleNormalCurve.Text"),
    Input("AngleNormalPtSelector", FieldMenus::PointGroup, &Widget::OnPoint3EditorClick,
          "ZOLMainPanelGrid.AngleNormalGrid.AngleNormalPt.Text"),
    Support("LineAngleSupportSelector", "Plane", "ZOLMainPanelGrid.AngleNormalGrid.LineAngleSupportLabel.Text"),
    EndUpTo("AngleNormalEltSelector"),

    Input("TangentCurveSelector", FieldMenus::CurveGroup, kFirstClick,
          "ZOLMainPanelGrid.TangentToCurveGrid.TangentCurveLabel.Text"),
    Input("TangentElement2Selector", FieldMenus::PointOrCurve, kSecondClick,
          "ZOLMainPanelGrid.TangentToCurveGrid.TangentElement2Label.Text"),
    Support("LineTangentSupportSelector", "None", "ZOLMainPanelGrid.TangentToCurveGrid.LineTangentSupportLabel.Text"),
    EndUpTo("TangentEltSelector"),

    Input("SurfaceSelector", FieldMenus::Surface, kFirstClick,
          "ZOLMainPanelGrid.NormalToSurfaceGrid.SurfaceLabel.Text"),
    Input("SurPointSelector", FieldMenus::PointGroup, kSecondClick,
          "ZOLMainPanelGrid.NormalToSurfaceGrid.SurPointLabel.Text"),
    EndUpTo("SurNormalEltSelector"),

    Input("Line1Selector", FieldMenus::LineGroup, kFirstClick, "ZOLMainPanelGrid.BisectingGrid.Line1Label.Text"),
    Input("Line2Selector", FieldMenus::LineGroup, kSecondClick, "ZOLMainPanelGrid.BisectingGrid.Line2Label.Text"),
    {"BisectingPointSelector", FieldMenus::BisectingPoint, nullptr, "Intersection", &Widget::OnPoint4EditorClick,
     &Widget::OnRemoveBisectingPoint},
    Support("LineBisectingSupportSelector", "None", "ZOLMainPanelGrid.BisectingGrid.LineBisectingSupportLabel.Text"),
    EndUpTo("BisectingEltSelector"),
};

} // namespace

void ZOLHUXUILinePanelVidWidget::TemplateDataUpdated()
{
    for (size_t index = 0; index < _TypeButtons.size(); ++index)
        Vid::Bind(_TypeButtons[index], *this, kTypeButtons[index]);
    for (int index = 0; index < kFrameCount; ++index)
        BindFrame(index);
    _Roles = {};

    _Selectors.resize(std::size(kFields));
    for (size_t index = 0; index < _Selectors.size(); ++index)
        Vid::Bind(_Selectors[index], *this, kFields[index].part);

    Vid::Bind(_LockButton, *this, "AutochangeLock");
    Vid::Bind(_DirectionSelector, *this, "DirectionSelector");
    Vid::Bind(_AngleControl, *this, "AngleNormalangleParmCtrl");
    Vid::Bind(_TangentCombo, *this, "TangentToCurveCombo");
    Vid::Select(_TangentCombo, kMonoTangentMode);
    Vid::Bind(_ExplicitEditor, *this, "ExplicitEditor");
    Vid::Bind(_ComponentEditors[0], *this, "XEditor");
    Vid::Bind(_ComponentEditors[1], *this, "YEditor");
    Vid::Bind(_ComponentEditors[2], *this, "ZEditor");
}

void ZOLHUXUILinePanelVidWidget::BindFrame(int index)
{
    Frame& frame = _Frames[index];
    const FrameNames& names = kFrames[index];
    for (size_t i = 0; i < frame.inputs.size(); ++i)
        Vid::Bind(frame.inputs[i], *this, names.inputs[i]);
    for (size_t i = 0; i < frame.lengthTypes.size(); ++i)
        Vid::Bind(frame.lengthTypes[i], *this, names.lengthTypes[i]);
    Vid::Bind(frame.support, *this, names.support);
    Vid::Bind(frame.startUpTo, *this, names.startUpTo);
    Vid::Bind(frame.endUpTo, *this, names.endUpTo);
    Vid::Bind(frame.startLength, *this, names.startLength);
    Vid::Bind(frame.endLength, *this, names.endLength);
    Vid::Bind(frame.symmetry, *this, names.symmetry);
    Vid::Bind(frame.reverse, *this, names.reverse);
    Vid::Bind(frame.nextSolution, *this, names.nextSolution);
    Vid::Bind(frame.onSupport, *this, names.onSupport);
    Vid::Bind(frame.repeat, *this, names.repeat);
}

void ZOLHUXUILinePanelVidWidget::InitializeWidget()
{
    Vid::WireSelectors(*this, kFields, &Widget::OnDirContextualMenuClick);
}
