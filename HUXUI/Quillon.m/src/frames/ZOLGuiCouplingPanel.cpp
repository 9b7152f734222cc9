/*
 * Shows the points of a coupling in a two-column list within a dialog, and passes selections and
 * requests for stacked commands on to the father. The constructor only registers for the requests;
 * the list comes into being in Build, and until then the setters do nothing and GetSelected
 * answers 0. Selecting a point sends _PointSelected, while a stacked command is announced with
 * _PointStacked before the request itself is forwarded.
 */
#include "frames/ZOLGuiCouplingPanel.h"

#include "CouplingLists.h"
#include "FieldMenus.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"

#include <initializer_list>
#include <utility>

namespace {
// The points go in the second column, which also carries the contextual menu.
constexpr int kPointColumn = 1;
}

ZOLGuiCouplingPanel::ZOLGuiCouplingPanel(ZOLDialog* parent)
    : ZOLFrmDialog(parent, "ZOLGuiCouplingPanel", kResizable | kOkButton | kCancelButton | ZOLDlgFrame::kGridLayout)
{
    AddAnalyseNotificationCB(nullptr, ZOLGuiCommandStackNotification::ClassName(),
                             &ZOLGuiCouplingPanel::CommandPointForCouplingAsked);
}

ZOLGuiCouplingPanel::~ZOLGuiCouplingPanel()
{
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_PointStacked));
}

void ZOLGuiCouplingPanel::Build()
{
    auto* frame = new ZOLDlgFrame(this, "CouplPointsFrame", ZOLDlgFrame::kNoBorder | ZOLDlgFrame::kGridLayout);
    _Points = new ZOLHUXUIMultiList(frame, "CouplPointsList");
    // Each of the two is made to fill its own parent: the first pass stretches the frame in the
    // dialog, the second the list in the frame.
    for (ZOLDialog* filling : std::initializer_list<ZOLDialog*>{frame, _Points}) {
        filling->SetGridConstraints({});
        filling->GetParent()->SetGridRowResizable(0);
        filling->GetParent()->SetGridColumnResizable(0);
    }
    _Points->SetColumnContextualMenu(kPointColumn, FieldMenus::Point());

    ZOLDlgMultiList* list = _Points->GiveMyDlgMultiList();
    SetColumnTitles();
    list->SetVisibleColumnCount(2);
    list->SetVisibleLineCount(3);
    AddAnalyseNotificationCB(list, list->GetListSelectNotification(), &ZOLGuiCouplingPanel::SelPanel);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZOLGuiCouplingPanel::PushClose);
}

void ZOLGuiCouplingPanel::SetColumnTitles()
{
    ZOLMsgCatalog catalogue;
    // If the catalogue cannot be loaded, the column titles are left as they are.
    if (!catalogue.LoadMsgCatalog("ZOLGuiCouplingPanel"))
        return;
    _Points->GiveMyDlgMultiList()->SetColumnTitles(
        {catalogue.GetCatalogMsg("CouplPointsFrame.CouplPointsList.ColumnTitle1").BuildMessage(),
         catalogue.GetCatalogMsg("CouplPointsFrame.CouplPointsList.ColumnTitle2").BuildMessage()});
}

ZOLStatus ZOLGuiCouplingPanel::SetCouplingPoints(const ZOLListValZOLISpecObject_var& points)
{
    if (!_Points)
        return kOk;
    // Cleared first, so that no lines of the points shown before remain. The lines are then
    // numbered from the size of the new list, before the points fill their column.
    _Points->ClearLine();
    CouplingLists::Number(*_Points->GiveMyDlgMultiList(), points.Size());
    _Points->SetColumnFeatures(kPointColumn, points, 0);
    return kOk;
}

ZOLStatus ZOLGuiCouplingPanel::SetSelected(int index)
{
    if (_Points)
        CouplingLists::Select(*_Points->GiveMyDlgMultiList(), index);
    return kOk;
}

ZOLStatus ZOLGuiCouplingPanel::GetSelected(int& index) const
{
    index = _Points ? CouplingLists::Selected(*_Points->GiveMyDlgMultiList(), 0) : 0;
    return kOk;
}

void ZOLGuiCouplingPanel::SelPanel(ZOLCommand*, ZOLNotification*, void*)
{
    // An event that leaves nothing selected is not reported to the father.
    if (_Points && _Points->GiveMyDlgMultiList()->GetSelectCount() > 0)
        SendNotification(GetFather(), _PointSelected.Get());
}

void ZOLGuiCouplingPanel::CommandPointForCouplingAsked(ZOLCommand*, ZOLNotification* request, void*)
{
    // The order counts: the father learns that a point command is being stacked from this panel
    // before it has to handle the request.
    SendNotification(GetFather(), _PointStacked.Get());
    SendNotification(GetFather(), request);
}

void ZOLGuiCouplingPanel::PushClose(ZOLCommand*, ZOLNotification*, void*)
{
    // The panel is hidden and not destroyed, so its list and callbacks are still there when it is
    // shown again.
    SetVisibility(Visibility::Hidden);
}
