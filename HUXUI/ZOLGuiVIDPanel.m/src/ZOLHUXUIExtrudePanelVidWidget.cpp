/*
 * Runs the extrusion panel, whose two ends are each described by a Limit holding its combo,
 * selector, editors, type and element. TemplateDataUpdated binds the controls of both limits, and
 * InitializeWidget then shows the lengths of _Feature and wires the selectors. A choice in a combo
 * goes through ReadCombo, which updates the Limit, and is then announced to the command. In the
 * other direction the command sets a type, element or length, and the controls follow.
 */
#include "immersive/ZOLHUXUIExtrudePanelVidWidget.h"

#include "SelectorWiring.h"

IMPLEMENT_WIDGET(ZOLHUXUIExtrudePanelVidWidget);

using Widget = ZOLHUXUIExtrudePanelVidWidget;

WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXExtrudeDirectionContextualMenuNotification, OnDirContextualMenuClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXExtrudeDirectionSelectNotification, OnDirectionEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXExtrudeLimit1SelectNotification, OnLimit1EditorClicked);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXExtrudeLimit2SelectNotification, OnLimit2EditorClicked);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXExtrudeProfileSelectNotification, OnProfileEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXExtrudeRevDirNotification, OnClickDirectionButton);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXExtrudeSymmetryNotification, OnClickSymetricalCheck);
WIDGET_EVENT(Widget, ZOLHUXExtrudeFirstLimitComboSelect);
WIDGET_EVENT(Widget, ZOLHUXExtrudeSecondLimitComboSelect);
WIDGET_EVENT(Widget, ZOLHUXExtrudeFirstUptoComboSelect);
WIDGET_EVENT(Widget, ZOLHUXExtrudeSecondUptoComboSelect);

namespace {

/// The items of a limit's combo.
enum { kDimensionItem, kUpToItem };

using MenuMaker = FieldMenus::Menu (*)();

MenuMaker ProfileMenuOf(ZOLHUXFeatureContextType context)
{
    switch (context) {
    case ZOLHUXFeatureContextType::Surface:
        return FieldMenus::SurfaceProfileGroup;
    case ZOLHUXFeatureContextType::Volume:
        return FieldMenus::VolumeProfileGroup;
    }
    // Other contexts have no menu maker, and the profile selector is wired with null in its place.
    return nullptr;
}

} // namespace

ZOLHUXUIExtrudePanelVidWidget::ZOLHUXUIExtrudePanelVidWidget(ZOLCommand*, const ZOLString&,
                                                             ZOLHUXFeatureContextType context)
    : _Context(context)
{
    Vid::UseOwnStyle(*this, "Default");
    RelayCommandStackNotifications();
}

ZOLHUXUIExtrudePanelVidWidget::ZOLHUXUIExtrudePanelVidWidget()
{
    SetTemplateName("Default");
}

void ZOLHUXUIExtrudePanelVidWidget::TemplateDataUpdated()
{
    ZOLHUXUIProfileVidWidget::TemplateDataUpdated();
    BindLimit(_First, "TopLimitCombo", "Limit1EltSelector", "Limit1EltLabelVol");
    BindLimit(_Second, "Limit2Combo", "Limit2EltSelector", "Limit2EltLabelVol");
}

void ZOLHUXUIExtrudePanelVidWidget::BindLimit(Limit& limit, const char* combo, const char* selector,
                                              const char* offsetLabel)
{
    Vid::Bind(limit.combo, *this, combo);
    Vid::Select(limit.combo, kDimensionItem);
    Vid::Bind(limit.selector, *this, selector);
    Vid::Bind(limit.dimension, *this, limit.dimensionName);
    // Outside a Volume context the offset controls are not bound here, which is why ReadCombo
    // tests both before it uses them.
    if (_Context == ZOLHUXFeatureContextType::Volume) {
        Vid::Bind(limit.offset, *this, limit.offsetName);
        Vid::Bind(limit.offsetLabel, *this, offsetLabel);
    }
}

void ZOLHUXUIExtrudePanelVidWidget::InitializeWidget()
{
    const ZOLIHUXExtrude_var extrude = _Feature;
    Vid::ShowParameter(*this, extrude ? extrude->GetFirstLength() : nullptr, _First.dimension, _First.dimensionName);
    Vid::ShowParameter(*this, extrude ? extrude->GetSecondLength() : nullptr, _Second.dimension, _Second.dimensionName);

    // The table is built at each call, since the profile menu depends on the context of this
    // widget.
    const SelectorWiring<Widget> fields[] = {
        {"ProfileSelector", ProfileMenuOf(_Context), "ProfileLabel", nullptr, &Widget::OnProfileEditorClick},
        {"DirectionSelector", FieldMenus::ExtrudeDirection, "DirectionLabel", nullptr, &Widget::OnDirectionEditorClick},
        {"Limit1EltSelector", FieldMenus::Limit, "Limit1Label", nullptr, &Widget::OnLimit1EditorClicked},
        {"Limit2EltSelector", FieldMenus::Limit, "Limit2Label", nullptr, &Widget::OnLimit2EditorClicked},
    };
    Vid::WireSelectors(*this, fields, &Widget::OnDirContextualMenuClick);
    ShowDirection();
}

void ZOLHUXUIExtrudePanelVidWidget::SetHighlight(int field)
{
    FocusInput(field);
    // Both selectors are set each time, so moving from the first limit to the second clears the
    // first, and a field that is neither clears both.
    Vid::SetFocus(_First.selector, field == kFirstLimit);
    Vid::SetFocus(_Second.selector, field == kSecondLimit);
}

void ZOLHUXUIExtrudePanelVidWidget::OnSelectFirstLimitCombo(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    // The limit is brought up to date before the event goes out, so a receiver that asks for its
    // type gets the new one.
    ReadCombo(_First);
    Vid::Throw(*this, ZOLHUXExtrudeFirstLimitComboSelect());
}

void ZOLHUXUIExtrudePanelVidWidget::OnSelectSecondLimitCombo(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    ReadCombo(_Second);
    Vid::Throw(*this, ZOLHUXExtrudeSecondLimitComboSelect());
}

void ZOLHUXUIExtrudePanelVidWidget::ReadCombo(Limit& limit)
{
    // Item 0 gives Dimension and item 1 gives UpToElement; any other index would count as up-to as
    // well.
    const bool upTo = Vid::SelectedIndex(limit.combo) != kDimensionItem;
    limit.type = upTo ? ZOLHUXFeatureLimitType::UpToElement : ZOLHUXFeatureLimitType::Dimension;
    // An up-to limit switches the mirror option off; going back to Dimension leaves that option as
    // it is.
    if (upTo)
        SetMirrorSensitivity(false);
    if (limit.offset && limit.offsetLabel) {
        limit.offset->SetVisibleFlag(HasOffset(limit));
        limit.offsetLabel->SetVisibleFlag(HasOffset(limit));
    }
}

bool ZOLHUXUIExtrudePanelVidWidget::HasOffset(const Limit& limit) const
{
    // A Volume limit that is up to an element has an offset; the same limit as a Dimension has
    // none, nor has any limit of a Surface.
    return _Context == ZOLHUXFeatureContextType::Volume && limit.type == ZOLHUXFeatureLimitType::UpToElement;
}

void ZOLHUXUIExtrudePanelVidWidget::ShowLength(const Limit& limit, const ZOLICkeParm_var& length)
{
    // The editor is chosen from the limit's current type, so a new type must be set before its
    // length is shown.
    if (HasOffset(limit))
        Vid::ShowParameter(*this, length, limit.offset, limit.offsetName);
    else
        Vid::ShowParameter(*this, length, limit.dimension, limit.dimensionName);
}

void ZOLHUXUIExtrudePanelVidWidget::Limit::SetType(ZOLHUXFeatureLimitType newType)
{
    type = newType;
    // This is the reverse of the mapping in ReadCombo: whatever is not Dimension selects the up-to
    // item.
    Vid::Select(combo, type == ZOLHUXFeatureLimitType::Dimension ? kDimensionItem : kUpToItem);
}

void ZOLHUXUIExtrudePanelVidWidget::Limit::SetElement(const ZOLISpecObject_var& newElement)
{
    // The element is kept in the limit as well as shown, so it can be had without asking the
    // selector.
    element = newElement;
    Vid::ShowElement(selector, element);
}
