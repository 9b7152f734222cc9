/*
 * Declares a panel that stands on two bases: one supplies the ready-made dialog, the other is the
 * interface through which the transformation command talks to its panel. What is special to
 * translation, such as the direction field and the replacement of a line, is implemented here. The
 * rest is forwarded to the dialog base, so that one override serves both sides.
 */
#pragma once

#include "transform/ZOLHUXUITransformPanel.h"
#include "transform/ZOLIHUXUITransformPanel.h"

#include "platform/model/ZOLICkeParm.h"

class ZOLHUXUISelector;

/// The panel of the Translate command: the elements, a direction, a distance, and the kind of result.
class TranslatePanel : public ZOLHUXUITransformPanel, public ZOLIHUXUITransformPanel
{
    ZOL_DECLARE_RESOURCE(TranslatePanel, ZOLHUXUITransformPanel);

    // Travels through the highlight action of the direction states to `SetHighlight`, so it has to
    // differ from `kElementsField`.
    static constexpr int kDirectionField = 2;

    explicit TranslatePanel(const ZOLICkeParm_var& distance);

    ZOLHUXUIMultiSelector& Elements() const { return *_ElementsList; }
    ZOLHUXUISelector& Direction() const { return *_Direction; }

    // Closes the list's own panel before this one is destroyed, so that it does not stay open
    // without its owner.
    void PrepareDestruction() override { CloseElementsListPanel(); }
    void SetHighlightSpecific(int field) override;
    void ResetHighlightSpecific() override;

    ZOLDialog* GetDialog() override { return this; }
    bool IsFeatureListEmpty() override;
    bool IsReplaceModeOn() override;
    ZOLStatus GetLineToReplace(int& line) override;
    void ReplaceFeature(const ZOLISpecObject_var& replaced, const ZOLISpecObject_var& replacement) override;
    // The interface name and the one called differ only in the case of their letters; this is no
    // recursion.
    void SetOkSensitivity(Sensitivity sensitivity) override { SetOKSensitivity(sensitivity); }
    void SetPreviewSensitivity(Sensitivity sensitivity) override { SetPREVIEWSensitivity(sensitivity); }

    // The rest of the interface is what the base does.
    using Base = ZOLHUXUITransformPanel;
    // The `Base::` prefix is needed in these forwards: without it each call would dispatch back to
    // the override and never end.
    void SetHighlight(int field) override { Base::SetHighlight(field); }
    void ResetHighlight() override { Base::ResetHighlight(); }
    void GetFeatureList(ZOLListValZOLISpecObject_var& features) override { Base::GetFeatureList(features); }
    void SetTransformedFeature(const ZOLISpecObject_var& feature) override { Base::SetTransformedFeature(feature); }
    ZOLHUXUISelectorList* GetHUXSelectorList() override { return Base::GetHUXSelectorList(); }
    void CloseElementsListPanel() override { Base::CloseElementsListPanel(); }
    bool GetVolumeResult() override { return Base::GetVolumeResult(); }
    void SetVolumeResult(bool volume) override { Base::SetVolumeResult(volume); }
    void SetResultFrameSensitivity(Sensitivity sensitivity) override { Base::SetResultFrameSensitivity(sensitivity); }

private:
    void Relay(ZOLDialog* control, ZOLNotification* from, const ZOLNotification_var& to);

    ZOLHUXUISelector* _Direction;
};
