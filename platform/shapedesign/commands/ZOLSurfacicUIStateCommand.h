#pragma once

#include "platform/shapedesign/commands/ZOLHUXUIStackStateCommand.h"

/// The base of the shape-design workbench's commands: it adds the display of features.
class ZOL_API ZOLSurfacicUIStateCommand : public ZOLHUXUIStackStateCommand
{
    ZOL_DECLARE_CLASS(ZOLSurfacicUIStateCommand);

    using ZOLHUXUIStackStateCommand::ZOLHUXUIStackStateCommand;

    /// Both fail for a feature without visual properties.
    static ZOLStatus ZOLHUXUIShow(const ZOLISpecObject_var& feature);
    /// `lasting` tells that the feature stays hidden after the command; the stand-in has no use for it.
    static ZOLStatus ZOLHUXUINoShow(const ZOLISpecObject_var& feature, bool lasting = false);
    static bool ZOLHUXUIIsInNoShow(const ZOLISpecObject_var& feature);

    /// Of several changes in a row only the last need notify. The command's highlights end with it.
    void ZOLHUXUIHighlight(const ZOLISpecObject_var& feature, bool notify = true);
    void ZOLHUXUINoHighlight(const ZOLISpecObject_var& feature, bool notify = true);

    /// Both last until the command ends.
    ZOLStatus SetTemporaryPickProperty(const ZOLISpecObject_var& feature, bool pickable);
    ZOLStatus SetTemporaryShowProperty(const ZOLISpecObject_var& feature, bool shown);

protected:
    /// Shows, until the command ends, the hidden inputs that its feature has absorbed.
    void DisplayFeatureAbsorbedInputsInOGSMode();
    /// Has the whole part drawn anew.
    void Update3DVisu();
    /// Has the tree show anew the states of the command's feature and of its father.
    void UpdateIcons();

    void BeforeFirstActivation() override;
    void AfterCancel(bool aborted) override;

    /// The current feature from before a command in shape-feature mode moved it.
    ZOLISpecObject_var _SavedShapeFeature;

private:
    ZOLListValZOLISpecObject_var _WithTemporaryPick;
    ZOLListValZOLISpecObject_var _WithTemporaryShow;
    int _InputDescriptionModeAtStart = 0;
};
