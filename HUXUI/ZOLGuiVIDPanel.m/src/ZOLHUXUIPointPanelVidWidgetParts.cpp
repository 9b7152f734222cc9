// Which part of the point panel's template plays which role, and how its selector fields are wired.

#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

#include "SelectorWiring.h"
#include "immersive/ZOLGuiExplicitEditor.h"

#include <algorithm>
#include <array>
#include <utility>

using Widget = ZOLHUXUIPointPanelVidWidget;
using enum ZOLHUXPointType;

namespace {

/// A selector field, and the key of the text that names it.
struct FieldNames
{
    // A null part means that the frame has no such field; OpenFields skips it on that ground.
    const char* part;
    const char* label;
};

// Describes one point type: its button and the template parts that play each role. A role left out
// of an entry in kFrames has null names.
struct FrameNames
{
    ZOLHUXPointType type;
    const char* button;
    FieldNames first;
    FieldNames second;
    FieldNames support;
    FieldNames axisSystem;
    FieldNames direction;

    /// Only a direction ever stands third.
    constexpr std::array<FieldNames, Widget::kAxisSystem> ByPosition() const
    {
        // The position in this array is the index into both Frame::fields and _Slots, so the order
        // may not change on its own. The third place is empty because a direction is bound and
        // labelled separately, through its own member of the frame.
        return {first, second, {}, support, axisSystem};
    }
};

// Joins the common prefix to the key as adjacent string literals, so the argument has to be a
// literal. IN_TAB("OnPlaneGrid.Plane.Text") gives
// "ZOLMainPanelGrid.PointTypeTabContainer.OnPlaneGrid.Plane.Text".
#define IN_TAB(key) "ZOLMainPanelGrid.PointTypeTabContainer." key

/// In the order of the type buttons.
constexpr FrameNames kFrames[] = {
    {
        .type = Coordinates,
        .button = "CoordinatesType",
        .second = {"PointRefSelector", "CoordinateGrid.ReferenceExpander.ReferenceGrid.Point.Text"},
        .axisSystem = {"AxisSystemRefSelector", "CoordinateGrid.ReferenceExpander.ReferenceGrid.AxisSystemLabel.Text"},
    },
    {
        .type = OnCurve,
        .button = "OnCurveType",
        .first = {"CurveSelector_onCurve", "ZOLMainPanelGrid.OnCurveGrid.Curve.Text"},
        .second = {"PointRefSelector_onCurve", "ReferenceGrid2.OnCurveGrid.Point.Text"},
        .direction = {"DirSelector_onCurve", "ReferenceGrid2.OnCurveGrid.Direction.Text"},
    },
    {
        .type = OnPlane,
        .button = "OnPlaneType",
        .first = {"PlaneSelector", IN_TAB("OnPlaneGrid.Plane.Text")},
        .second = {"PointRefSelector_onplane", "ReferenceGrid2.Point_onplane.Text"},
        .support = {"SurfaceRefSelector", "ReferenceGrid2.SurfaceLabel.Text"},
    },
    {
        .type = OnSurface,
        .button = "OnSurfaceType",
        .first = {"SurfaceSelector", IN_TAB("OnSurfaceGrid.Surface_onSurface.Text")},
        .second = {"PointRefSelector_onSurf", "OnSurfaceGrid.ReferenceExpander3.Point_onSurf.Text"},
        .direction = {"DirectionSelector_onSurface", IN_TAB("OnSurfaceGrid.Direction_onSurface.Text")},
    },
    {
        .type = Center,
        .button = "CenterType",
        .first = {"CircleSphereEllipseCenterSelector",
                  IN_TAB("CircleSphereEllipeseCenterGrid.CircleSphereEllipseCenter.Text")},
    },
    {
        .type = Tangent,
        .button = "TangentType",
        .first = {"CurveSelector", IN_TAB("TangentOnCurveGrid.Curve.Text")},
        .direction = {"DirectionSelector", IN_TAB("TangentOnCurveGrid.Direction.Text")},
    },
    {
        .type = Between,
        .button = "BetweenType",
        .first = {"Point1Selector", IN_TAB("BetweenGrid.Point1.Text")},
        .second = {"Point2Selector", IN_TAB("BetweenGrid.Point2.Text")},
        .support = {"SupportSelector", IN_TAB("BetweenGrid.SupportLabel.Text")},
    },
    {.type = Formula, .button = "FormulaType"},
    {.type = Explicit, .button = "ExplicitType"},
};

#undef IN_TAB

// These names say which input a field feeds, not what it holds. The direction of a point on a
// curve or a surface is the third input, but that of a tangent point is the second, as the curve
// is its only other field.
constexpr auto kFirstClick = &Widget::OnFirstPtEditorClick;
constexpr auto kSecondClick = &Widget::OnSecondPtEditorClick;
constexpr auto kThirdClick = &Widget::OnThirdPtEditorClick;
// The support fields share the handler named after the surface editor, while the main surface of a
// point on surface goes through the first click.
constexpr auto kSupportClick = &Widget::OnSurfaceEditorClick;
constexpr auto kErase = &Widget::OnPointEraseRefClick;

/// The frames set the labels when they are built.
constexpr SelectorWiring<Widget> kWiring[] = {
    {"PointRefSelector", FieldMenus::ReferencePoint, nullptr, "Centre", kSecondClick, kErase},
    {"AxisSystemRefSelector", FieldMenus::AxisReference, nullptr, "Absolute", &Widget::OnAxisSysCordClick, kErase},
    {"CircleSphereEllipseCenterSelector", nullptr, nullptr, nullptr, kFirstClick},
    {"CurveSelector", nullptr, nullptr, nullptr, kFirstClick},
    {"DirectionSelector", FieldMenus::DirectionGroup, nullptr, nullptr, kSecondClick},
    {"Point1Selector", FieldMenus::Point, nullptr, nullptr, kFirstClick},
    {"Point2Selector", FieldMenus::Point, nullptr, nullptr, kSecondClick},
    {"SupportSelector", FieldMenus::PointSupport, nullptr, "None", kSupportClick, kErase},
    {"SurfaceSelector", FieldMenus::Surface, nullptr, nullptr, kFirstClick},
    {"DirectionSelector_onSurface", FieldMenus::DirectionGroup, nullptr, nullptr, kThirdClick, kErase},
    {"PointRefSelector_onSurf", FieldMenus::ReferencePoint, nullptr, "Middle", kSecondClick, kErase},
    {"PlaneSelector", FieldMenus::Plane, nullptr, nullptr, kFirstClick},
    {"SurfaceRefSelector", FieldMenus::Support, nullptr, "None", kSupportClick, kErase},
    {"PointRefSelector_onplane", FieldMenus::ReferencePoint, nullptr, "Centre", kSecondClick, kErase},
    {"CurveSelector_onCurve", FieldMenus::CurveGroup, nullptr, nullptr, kFirstClick},
    {"PointRefSelector_onCurve", FieldMenus::ReferencePoint, nullptr, "Extremity", kSecondClick, kErase},
    {"DirSelector_onCurve", FieldMenus::DirectionGroup, nullptr, nullptr, kThirdClick},
};

size_t RankOf(ZOLHUXPointType type)
{
    // The rank is the index in kFrames, for example 2 for OnPlane. A type that is not in the table
    // gets rank 0, the Coordinates frame, so the result can be used as an index without a test.
    const auto* found = std::ranges::find(kFrames, type, &FrameNames::type);
    return found == std::end(kFrames) ? 0 : static_cast<size_t>(found - kFrames);
}

} // namespace

// Looks up every part again by name, so that the pointers belong to the template now in place, and
// then forgets what was derived from the earlier one.
void ZOLHUXUIPointPanelVidWidget::TemplateDataUpdated()
{
    // The same rank is used for _Frames and kFrames, and FrameOf depends on that match. _Frames
    // may therefore not be longer than the table.
    for (size_t rank = 0; rank < _Frames.size(); ++rank) {
        const FrameNames& names = kFrames[rank];
        Frame& frame = _Frames[rank];
        frame.type = names.type;
        Vid::Bind(frame.button, *this, names.button);
        Vid::Bind(frame.direction, *this, names.direction.part);
        // The lookup runs for every position, including those where the frame has no field and the
        // name is null.
        for (size_t index = 0; index < frame.fields.size(); ++index)
            Vid::Bind(frame.fields[index], *this, names.ByPosition()[index].part);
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
    Vid::Bind(_FormulaField, *this, "PointFSelector");
    Vid::Bind(_ExplicitEditor, *this, "ExplicitEditor");

    // These were about the parts of an earlier template, which are gone.
    _Slots = {};
    _ActiveRepeatBox = nullptr;
    // Clearing this lets the next InitializeWidget subscribe to the new parts; otherwise they
    // would get none of the handlers that AddEventHandlers adds.
    _HandlersAdded = false;
}

void ZOLHUXUIPointPanelVidWidget::InitializeWidget()
{
    // The selectors are wired on each call, but the handlers are added once for each template.
    Vid::WireSelectors(*this, kWiring, &Widget::OnDirSelectorContextualMenuSelected);
    // The exchange returns the earlier value and sets the flag in one step: the first call sees
    // false and adds the handlers, and a second call sees true and skips them.
    if (!std::exchange(_HandlersAdded, true))
        AddEventHandlers();
}

void ZOLHUXUIPointPanelVidWidget::AddEventHandlers()
{
    // The entries for the two defaults and the swap in the menu of this field are answered by
    // these three callbacks. The menu itself changes with the state of the point, but the
    // callbacks stay in place.
    if (ZOLBvkVidSelector* reference = GetOnCurveReference()) {
        AddAnalyseNotificationCB(reference, ZOLHUXUIDefaultExtremityNotification::ClassName(),
                                 &Widget::ModifyDefaultExtremityRef);
        AddAnalyseNotificationCB(reference, ZOLHUXUIDefaultOriginNotification::ClassName(),
                                 &Widget::ModifyDefaultOriginRef);
        AddAnalyseNotificationCB(reference, ZOLHUXUISwapExtremitiesNotification::ClassName(), &Widget::SwapExtremities);
    }
    // The formula field is not in kWiring, so its click is subscribed here. It counts as the first
    // input, like the main field of most other types.
    Vid::Subscribe(*this, _FormulaField, ZOLBvkVidSelector::ZOLBvkClickOnSelectorEditor(),
                   &Widget::OnFirstPtEditorClick);
}

const Widget::Frame& ZOLHUXUIPointPanelVidWidget::FrameOf(Type type) const
{
    return _Frames[RankOf(type)];
}

// Labels the fields of one point type and makes them the current slots. It needs the parts that
// TemplateDataUpdated has bound.
void ZOLHUXUIPointPanelVidWidget::OpenFields(Type type)
{
    const FrameNames& names = kFrames[RankOf(type)];
    const Frame& frame = FrameOf(type);
    Vid::SetFlagLabel(*this, frame.direction, names.direction.label);
    for (size_t index = 0; index < _Slots.size(); ++index) {
        // Only positions with a part are written, so the others keep the slot they had. Opening
        // Center, for instance, sets slot 0 and leaves the rest alone.
        if (const FieldNames field = names.ByPosition()[index]; field.part) {
            Vid::SetFlagLabel(*this, frame.fields[index], field.label);
            _Slots[index] = frame.fields[index];
        }
    }
}

void ZOLHUXUIPointPanelVidWidget::ShowLiteral(Literal literal, const char* control)
{
    // The control is looked up on each call and not kept, so no pointer to it can outlive a change
    // of template. The name serves twice, to find the part and to tell ShowParameter which control
    // it is.
    ZOLVidCtl* part = nullptr;
    Vid::Bind(part, *this, control);
    Vid::ShowParameter(*this, _Literals[literal], part, control);
}
