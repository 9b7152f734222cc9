#pragma once

#include "platform/editor/viewer/ZOLViewer.h"

ZOL_HANDLE(ZOLISpecObject);

/// Names, in the current editor's viewer, the feature that a field holds. It follows the feature's result, and is
/// drawn only while the user sees the field and its panel is not greyed. Labels of one feature stand above each other.
class ZOL_API ZOLFieldLabel : public ZOLViewerLayer
{
    ZOL_DECLARE_CLASS(ZOLFieldLabel);

    explicit ZOLFieldLabel(ZOLDialog& field);
    ~ZOLFieldLabel() override;

    /// Nothing is drawn without a text, or without a feature.
    void SetText(const ZOLUnicodeString& text);
    void SetFeature(const ZOLISpecObject_var& feature);

    void Draw(ZOLRender& render) override;
    /// Its field and its panel show and hide, and grey, without telling the viewer.
    bool HasChangedUnseen() const override { return IsDrawn() != _Drawn; }

private:
    bool IsDrawn() const;
    int CountLabelsBelow() const;
    void Redraw() const;

    ZOLSysWeakRef<ZOLDialog> _Field;
    ZOLISpecObject_var _Feature;
    ZOLUnicodeString _Text;
    bool _Drawn = false; ///< when it was last drawn
};
