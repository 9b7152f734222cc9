#pragma once

#include "platform/command/ZOLStateCommand.h"
#include "platform/editor/ZOLPathElement.h"
#include "platform/model/ZOLISpecObject.h"

class ZOLCSO;
class ZOLFrmEditor;
class ZOLHSO;
class ZOLISO;
class ZOLPathElementAgent;

/// A state command that works on one feature of the part, in the editor that was current when it was made.
class ZOL_API ZOLMMUIStateCommand : public ZOLStateCommand
{
    ZOL_DECLARE_CLASS(ZOLMMUIStateCommand);

    /// The paths stand in for the editor's working path and active object; null takes the editor's.
    explicit ZOLMMUIStateCommand(ZOLString name, ZOLDlgEngBehavior behavior = 0,
                                 ZOLCommandMode mode = ZOLCommandMode::Normal, bool creation = false,
                                 const ZOLPathElement* workingPath = nullptr,
                                 const ZOLPathElement* activeObject = nullptr);

    /// The feature being created or edited; null until there is one.
    virtual ZOLISpecObject_var GiveMyFeature();
    /// For a command that makes several; by default the one feature, if any.
    virtual ZOLListValZOLISpecObject_var GiveMyFeatures();
    bool IsEditModeOn() const { return !_Creation; }

    /// All are null when there is no editor.
    ZOLFrmEditor* GetEditor() const;
    ZOLISO* GetISO() const;
    ZOLCSO* GetCSO() const;
    ZOLHSO* GetHSO() const;
    ZOLPathElement_var GetWorkingPath() const;
    ZOLPathElement_var GetActiveObject() const;
    void SetActiveObject(const ZOLISpecObject_var& feature);

    /// The feature of the part after which new ones are inserted.
    ZOLISpecObject_var GetCurrentFeature() const;
    void SetCurrentFeature(const ZOLISpecObject_var& feature);

    /// Raises an error for a null feature.
    ZOLPathElement_var GivePathElementFrom(const ZOLISpecObject_var& feature) const;

    /// Empties the selected and the highlighted set.
    void EmptySO();
    /// Both return the path that they added; null for a null element.
    ZOLPathElement_var AddInCSO(const ZOLBaseUnknown_var& element);
    ZOLPathElement_var AddInHSO(const ZOLBaseUnknown_var& element);
    /// Lets the agent take what was selected before the command started.
    void AddCSOClient(ZOLPathElementAgent* agent);

private:
    ZOLSysWeakRef<ZOLCommand> _Editor;
    ZOLPathElement_var _WorkingPath;
    ZOLPathElement_var _ActiveObject;
    bool _Creation;
};
