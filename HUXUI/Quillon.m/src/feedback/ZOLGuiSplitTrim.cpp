/*
 * Remembers where the user picked the elements of a split or trim, and shows what the build
 * diagnosis reports. A pick is projected onto its element and kept as a temporary point body,
 * against which later candidates are tested. Diagnosis feedback consists of symbols for the faulty
 * bodies and their context after a failure, or a message and highlighted topology for a warning.
 * RemoveFeedback clears these graphics but keeps the picks, which last until they are replaced or
 * the object is destroyed.
 */
#include "feedback/ZOLGuiSplitTrim.h"

#include "DestroyLater.h"
#include "TemporaryBody.h"
#include "feedback/ZOLGuiBagRep.h"

#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLGraphicPathElement.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/split/ZOLIHUXSplit.h"
#include "platform/shapedesign/symbols/ZOLGuiSymbols.h"

#include <memory>
#include <vector>

namespace {

using Symbol = ZOLSysWeakRef<ZOLGuiBodyInErrorSymbol>;

// A projection may give several points or a curve; only a single vertex is accepted as a pick.
bool IsOnePoint(const ZOLBody_var& body)
{
    return body && body->GetNbDomains() == 1 && body->GetDimension() == 0 && body->GetDomain(1)->GetNbCells() == 1;
}

/// Leaves the symbol alone, and says so, when there is nothing to show.
bool Replace(Symbol& symbol, const std::vector<ZOLBody_var>& bodies)
{
    // The first body decides for the whole list: a highest dimension below 0 means it has nothing
    // to draw.
    if (bodies.empty() || ZOLGmoUtilitiesBody::GetHigherDimFromBody(bodies.front().Get()) < 0)
        return false;
    ZOLListPtrZOLBody shown;
    for (const ZOLBody_var& body : bodies)
        shown.Append(body.Get());
    DestroyLater(symbol);
    symbol = new ZOLGuiBodyInErrorSymbol;
    symbol->SetNoPick(ZOLPickMode::NoPick);
    symbol->SetBodies(shown);
    return true;
}

// Accepts any feature; one without a build diagnosis is passed over.
void ClearDiagnosisOf(const ZOLIHUXBuildDiagnosis_var& feature)
{
    if (feature)
        feature->ClearDiagnosis();
}

} // namespace

ZOLGuiSplitTrim::ZOLGuiSplitTrim(const ZOLISpecObject_var& feature) : _Feature(feature) {}

ZOLGuiSplitTrim::~ZOLGuiSplitTrim()
{
    RemoveFeedback();
    // The projected points belong to this object, so they are removed with it.
    for (ZOLBody_var& body : _PickingBodies)
        RemoveTemporaryBody(body);
}

void ZOLGuiSplitTrim::StorePickingInformation(const ZOLISpecObject_var& element, const ZOLMathPoint& point,
                                              const ZOLMathDirection* direction)
{
    using namespace ZOLGmoUtilitiesBody;
    ZOLGeoFactory* factory = element ? GetGeoFactory(element) : nullptr;
    if (!factory)
        return;
    // Declared outside the try block, so that a point created before a failed projection can still
    // be removed below.
    ZOLBody_var picked;
    ZOLBody_var projected;
    try {
        const ZOLBody* support = GetBodyFromSpec(element);
        picked = GetBodyFromMathPoint(factory, point);
        // The direction is used only for elements of dimension 2 or more; on a curve the point is
        // projected without one.
        projected = ZOLGmoUtilitiesOperators::Project(factory, picked.Get(), support,
                                                      GetHigherDimFromSpec(element) > 1 ? direction : nullptr);
    } catch (const ZOLError&) {
        // A pick that cannot be placed is simply not remembered.
    }
    // KeepPick takes over the projected body. If it is not kept, it is removed here; the
    // unprojected point is only an intermediate and is removed in both cases.
    if (IsOnePoint(projected))
        KeepPick(element, projected.Get());
    else
        RemoveTemporaryBody(projected);
    RemoveTemporaryBody(picked);
}

void ZOLGuiSplitTrim::KeepPick(const ZOLISpecObject_var& element, ZOLBody* body)
{
    // The two lists run in parallel, with positions from 1, and 0 means not found. Picking the
    // element at position 2 again replaces body 2; a new element is appended to both lists, so the
    // positions keep matching.
    if (const int index = _PickedElements.Locate(element)) {
        RemoveTemporaryBody(_PickingBodies[index]);
        _PickingBodies[index] = body;
    } else {
        _PickedElements.Append(element);
        _PickingBodies.Append(body);
    }
}

void ZOLGuiSplitTrim::StorePickingInformation(const ZOLISpecObject_var& element, const ZOLPathElement* path)
{
    const auto* pick = ZOLSysDynamicCast<ZOLGraphicPathElement>(path);
    if (!element || !pick)
        return;
    ZOLMathPoint point = pick->GetIntersection();
    try {
        // The picked point is in the viewer's space, so the editor's model matrix is undone before
        // projecting. Without an editor it is used as it stands.
        if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor())
            point = editor->GetModelMatrix().Inverse() * point;
    } catch (const ZOLError&) {
        return;
    }
    // The point is already on the element, so the normal can stay in the viewer's space.
    const ZOLMathDirection normal = pick->GetNormal();
    StorePickingInformation(element, point, &normal);
}

// Tells whether the stored pick on one element also lies on the candidate. On kFail there is no
// answer, because an element is null, was never picked or raised an error; on kOk, a false result
// means that the point lies elsewhere.
ZOLStatus ZOLGuiSplitTrim::IsSpecUnderPickingSpec(const ZOLISpecObject_var& candidate, const ZOLISpecObject_var& picked,
                                                  bool& under) const
{
    under = false;
    const int index = candidate && picked ? _PickedElements.Locate(picked) : 0;
    if (index == 0)
        return kFail;
    try {
        ZOLLayDownDiagnostic diagnostic = ZOLLayDownDiagnostic::NotLaidDown;
        const ZOLStatus status = ZOLGmoUtilitiesOperators::CanBeFullyLaidDown(
            _PickingBodies[index].Get(), ZOLGmoUtilitiesBody::GetBodyFromSpec(candidate), diagnostic);
        // A failed status is not passed on: its error is flushed, and the diagnostic, which starts
        // as NotLaidDown, decides the result.
        if (Failed(status)) {
            ZOLError* error = ZOLError::ZOLGetLastError(status);
            Flush(error);
        }
        under = diagnostic != ZOLLayDownDiagnostic::NotLaidDown;
        return kOk;
    } catch (const ZOLError&) {
        return kFail;
    }
}

bool ZOLGuiSplitTrim::IsValidPointToRemoveKeep(const ZOLISpecObject_var& element) const
{
    return ZOLGmoUtilitiesBody::GetGeometryType(element) == ZOLHUXGeometryType::Point;
}

void ZOLGuiSplitTrim::VisualizeBuildDiagnosisData(ZOLStatus status)
{
    ZOLISpecObject_var target = _Feature;
    // For a multi-selection the first child is examined instead of the selection itself.
    if (const ZOLIDescendants_var children = ZOLIHUXMultiSel_var(_Feature))
        target = children->GetChildAtPosition(1);
    const ZOLIHUXBuildDiagnosis_var build = target;
    if (!build || !build->GetDiagnosis() || !(ZOLIHUXSplit_var(target) || ZOLIHUXTrim_var(target)))
        return;
    // A successful build without a warning shows nothing.
    if (Failed(status))
        ShowFailure(*build->GetDiagnosis());
    else if (build->GetDiagnosis()->IsAWarning())
        ShowWarning(*build->GetDiagnosis());
}

void ZOLGuiSplitTrim::ShowFailure(const ZOLGmoBuildDiagnosisDataSplitTrim& diagnosis)
{
    Replace(_ErrorSymbol, diagnosis.GetBody());
    // Replace must come first in the condition, since it draws the context. The error turns yellow
    // only when a context is shown beside it, and only if the error symbol exists.
    if (Replace(_ContextSymbol, diagnosis.GetContextBody()) && _ErrorSymbol)
        _ErrorSymbol->SetColor(ZOLColour::Yellow);
}

void ZOLGuiSplitTrim::ShowWarning(const ZOLGmoBuildDiagnosisDataSplitTrim& diagnosis)
{
    const auto [key, catalogue] = diagnosis.GetMessageW();
    ZOLGuiInputError warning(key.ConvertToChar(), catalogue.ConvertToChar());
    // The type is set before the panel is built from the error, so that it is presented as a
    // warning.
    warning.SetInformationOnErrorType(ZOLError::Type::Warning);
    new ZOLHUXUIPanelError(warning, ZOLApplicationFrame::FindMainWindow());
    // Without objects to point at, the message is all there is.
    if (diagnosis.GetTopObjects().empty())
        return;

    constexpr unsigned kThickness = 6;
    _TopologyBag = std::make_unique<ZOLGuiBagRep>();
    _TopologyBag->SetLineType(ZOLLineType::Dashed);
    _TopologyBag->SetColor(ZOLColour::Red);
    _TopologyBag->SetThickness(kThickness);
    _TopologyBag->SetTopology(ZOLGuiBagRep::Faces | ZOLGuiBagRep::Edges | ZOLGuiBagRep::Vertices);
    _TopologyBag->Initialize();
    // An object is one or the other, and the bag passes over null.
    for (const ZOLGeoObject_var& object : diagnosis.GetTopObjects()) {
        // Each cast gives null for an object of the other kind, so an object is added once.
        _TopologyBag->Append(ZOLSysDynamicCast<ZOLBody>(object.Get()));
        _TopologyBag->Append(ZOLSysDynamicCast<ZOLCell>(object.Get()));
    }
    _TopologyBag->Update();
}

void ZOLGuiSplitTrim::RemoveFeedback()
{
    // The symbols are held by weak references and destroyed later, while the bag is owned and goes
    // at once.
    DestroyLater(_ErrorSymbol);
    DestroyLater(_ContextSymbol);
    _TopologyBag = nullptr;
}

void ZOLGuiSplitTrim::CleanBuildDiagnosis()
{
    RemoveFeedback();
    const ZOLIHUXMultiSel_var multiSelection = _Feature;
    // A simple feature holds its own diagnosis, so there are no others to clear.
    if (!multiSelection)
        return ClearDiagnosisOf(_Feature);

    ZOLListValZOLISpecObject_var features;
    multiSelection->GetRealFeatures(features);
    // The list may be empty, so its first entry is read only after a test. If that entry is a
    // split, the element it cuts is cleared too, as it is reached only through the split.
    if (const ZOLIHUXSplit_var split = features.IsEmpty() ? nullptr : features[1])
        ClearDiagnosisOf(split->GetElementToCut());
    for (const ZOLISpecObject_var& feature : features)
        ClearDiagnosisOf(feature);
}
