// Which part of the point panel's template plays which role, and how its selector fields are wired.

#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

#include "SelectorWiring.h"
#include "immersive/ZOLGuiExplicitEditor.h"

using Widget = ZOLHUXUIPointPanelVidWidget;
using enum ZOLHUXPointType;

namespace {

/// A selector field, and the key of the text that names it.
struct FieldNames
{
    const char* part;
    const char* label;
};

struct FrameNames
{
    ZOLHUXPointType type;
    const char* button;
    /// By position.
    std::array<FieldNames, Widget::kAxisSystem> fields;
    FieldNames direction;
};

#define IN_TAB(key) "ZOLMainPanelGrid.PointTypeTabContainer." key

/// In the order of the type buttons.
constexpr FrameNames kFrames[] = {
    {Coordinates,
     "CoordinatesType",
     {{{},
       {"PointRefSelector", "CoordinateGrid.ReferenceExpander.ReferenceGrid.Point.Text"},
       {},
       {},
       {"AxisSystemRefSelector", "CoordinateGrid.ReferenceExpander.ReferenceGrid.AxisSystemLabel.Text"}}}},
    {OnCurve,
     "OnCurveType",
     {{{"CurveSelector_onCurve", "ZOLMainPanelGrid.OnCurveGrid.Curve.Text"},
       {"PointRefSelector_onCurve", "ReferenceGrid2.OnCurveGrid.Point.Text"}}},
     {"DirSelector_onCurve", "ReferenceGrid2.OnCurveGrid.Direction.Text"}},
    {OnPlane,
     "OnPlaneType",
     {{{"PlaneSelector", IN_TAB("OnPlaneGrid.Plane.Text")},
       {"PointRefSelector_onplane", "ReferenceGrid2.Point_onplane.Text"},
       {},
       {"SurfaceRefSelector", "ReferenceGrid2.SurfaceLabel.Text"}}}},
    {OnSurface,
     "OnSurfaceType",
     {{{"SurfaceSelector", IN_TAB("OnSurfaceGrid.Surface_onSurface.Text")},
       {"PointRefSelector_onSurf", "OnSurfaceGrid.ReferenceExpander3.Point_onSurf.Text"}}},
     {"DirectionSelector_onSurface", IN_TAB("OnSurfaceGrid.Direction_onSurface.Text")}},
    {Center,
     "CenterType",
     {{{"CircleSphereEllipseCenterSelector",
        IN_TAB("CircleSphereEllipeseCenterGrid.CircleSphereEllipseCenter.Text")}}}},
    {Tangent,
     "TangentType",
     {{{"CurveSelector", IN_TAB("TangentOnCurveGrid.Curve.Text")}}},
     {"DirectionSelector", IN_TAB("TangentOnCurveGrid.Direction.Text")}},
    {Between,
     "BetweenType",
     {{{"Point1Selector", IN_TAB("BetweenGrid.Point1.Text")},
       {"Point2Selector", IN_TAB("BetweenGrid.Point2.Text")},
       {},
       {"SupportSelector", IN_TAB("BetweenGrid.SupportLabel.Text")}}}},
    {Formula, "FormulaType"},
    {Explicit, "ExplicitType"},
};

#undef IN_TAB

constexpr auto kFirst = &Widget::OnFirstPtEditorClick;
constexpr auto kSecond = &Widget::OnSecondPtEditorClick;
constexpr auto kThird = &Widget::OnThirdPtEditorClick;
constexpr auto kSupport = &Widget::OnSurfaceEditorClick;
constexpr auto kErase = &Widget::OnPointEraseRefClick;

/// The frames set the labels when they are built.
constexpr SelectorWiring<Widget> kWiring[] = {
    {"PointRefSelector", FieldMenus::ReferencePoint, nullptr, "Centre", kSecond, kErase},
    {"AxisSystemRefSelector", FieldMenus::AxisReference, nullptr, "Absolute", &Widget::OnAxisSysCordClick, kErase},
    {"CircleSphereEllipseCenterSelector", nullptr, nullptr, nullptr, kFirst},
    {"CurveSelector", nullptr, nullptr, nullptr, kFirst},
    {"DirectionSelector", FieldMenus::DirectionGroup, nullptr, nullptr, kSecond},
    {"Point1Selector", FieldMenus::Point, nullptr, nullptr, kFirst},
    {"Point2Selector", FieldMenus::Point, nullptr, nullptr, kSecond},
    {"SupportSelector", FieldMenus::PointSupport, nullptr, "None", kSupport, kErase},
    {"SurfaceSelector", FieldMenus::Surface, nullptr, nullptr, kFirst},
    {"DirectionSelector_onSurface", FieldMenus::DirectionGroup, nullptr, nullptr, kThird, kErase},
    {"PointRefSelector_onSurf", FieldMenus::ReferencePoint, nullptr, "Middle", kSecond, kErase},
    {"PlaneSelector", FieldMenus::Plane, nullptr, nullptr, kFirst},
    {"SurfaceRefSelector", FieldMenus::Support, nullptr, "None", kSupport, kErase},
    {"PointRefSelector_onplane", FieldMenus::ReferencePoint, nullptr, "Centre", kSecond, kErase},
    {"CurveSelector_onCurve", FieldMenus::CurveGroup, nullptr, nullptr, kFirst},
    {"PointRefSelector_onCurve", FieldMenus::ReferencePoint, nullptr, "Extremity", kSecond, kErase},
    {"DirSelector_onCurve", FieldMenus::DirectionGroup, nullptr, nullptr, kThird},
};

size_t RankOf(ZOLHUXPointType type)
{
    const auto* found = std::ranges::find(kFrames, type, &FrameNames::type);
    return found == std::end(kFrames) ? 0 : static_cast<size_t>(found - kFrames);
}

} // namespace

void ZOLHUXUIPointPanelVidWidget::TemplateDataUpdated()
{
    for (size_t rank = 0; rank < _Frames.size(); ++rank) {
        const FrameNames& names = kFrames[rank];
        Frame& frame = _Frames[rank];
        frame.type = names.type;
        Vid::Bind(frame.button, *this, names.button);
        Vid::Bind(frame.direction, *this, names.direction.part);
        for (size_t index = 0; index < frame.fields.size(); ++index)
            Vid::Bind(frame.fields[index], *this, names.fields[index].part);
    }
    Vid::Bind(_LockButton, *this, "AutochangeLock");
    Vid::Bind(_CompassButton, *this, "RobotLocation");
    Vid::Bind(_FineRadio, *this, "FineRadio");
    Vid::Bind(_CoarseRadio, *this, "CoarseRadio");
    Vid::Bind(_DistanceRadio, *this, "DistRadio");
    Vid::Bind(_AlongDirectionRadio, *this, "DistDirRadio");
    Vid::Bind(_RatioRadio, *this, "RatioCurveRadio");
    Vid::Bind(_GeodesicRadio, *this, "GeodesicRadio");
    Vid::Bind(_EuclideanRadio, *this, "EuclideanRadio");
    Vid::Bind(_NearestButton, *this, "NearestExtremity");
    Vid::Bind(_MiddleOnCurve, *this, "MiddlePoint_onCurve");
    Vid::Bind(_ReverseOnCurve, *this, "ReverseDirection_onCurve");
    Vid::Bind(_RepeatBox, *this, "RepeatCheckBox");
    Vid::Bind(_ExplicitEditor, *this, "ExplicitEditor");

    // These were about the parts of an earlier template, which are gone.
    _Slots = {};
    _ActiveRepeatBox = nullptr;
    _HandlersAdded = false;
}

void ZOLHUXUIPointPanelVidWidget::InitializeWidget()
{
    Vid::WireSelectors(*this, kWiring, &Widget::OnDirSelectorContextualMenuSelected);
    if (!std::exchange(_HandlersAdded, true))
        AddEventHandlers();
}

void ZOLHUXUIPointPanelVidWidget::AddEventHandlers()
{
    if (ZOLBvkVidSelector* reference = GetOnCurveReference()) {
        AddAnalyseNotificationCB(reference, ZOLHUXUIDefaultExtremityNotification::ClassName(),
                                 &Widget::ModifyDefaultExtremityRef);
        AddAnalyseNotificationCB(reference, ZOLHUXUIDefaultOriginNotification::ClassName(),
                                 &Widget::ModifyDefaultOriginRef);
        AddAnalyseNotificationCB(reference, ZOLHUXUISwapExtremitiesNotification::ClassName(), &Widget::SwapExtremities);
    }
    ZOLVidCtl* formula = nullptr;
    Vid::Bind(formula, *this, "PointFSelector");
    Vid::Subscribe(*this, formula, ZOLBvkVidSelector::ZOLBvkClickOnSelectorEditor(), &Widget::OnFirstPtEditorClick);
}

const Widget::Frame& ZOLHUXUIPointPanelVidWidget::FrameOf(Type type) const
{
    return _Frames[RankOf(type)];
}

void ZOLHUXUIPointPanelVidWidget::OpenFields(Type type)
{
    const FrameNames& names = kFrames[RankOf(type)];
    const Frame& frame = FrameOf(type);
    Vid::SetFlagLabel(*this, frame.direction, names.direction.label);
    for (size_t index = 0; index < _Slots.size(); ++index) {
        if (names.fields[index].part) {
            Vid::SetFlagLabel(*this, frame.fields[index], names.fields[index].label);
            _Slots[index] = frame.fields[index];
        }
    }
}

void ZOLHUXUIPointPanelVidWidget::ShowLiteral(Literal literal, const char* control)
{
    ZOLVidCtl* part = nullptr;
    Vid::Bind(part, *this, control);
    Vid::ShowParameter(*this, _Literals[literal], part, control);
}
