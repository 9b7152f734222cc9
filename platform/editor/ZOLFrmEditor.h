#pragma once

#include "platform/command/ZOLCommand.h"
#include "platform/editor/ZOLSO.h"
#include "platform/math/ZOLMathAxis.h"
#include "platform/math/ZOLMathTransformation.h"

#include <utility>

class ZOLFrmWindow;
class ZOLISO;
class ZOLViewer;
ZOL_HANDLE(ZOLIContainer);
ZOL_HANDLE(ZOLISpecObject);

/// Edits one part: it has the part's window and object sets, and it hands what the user does in the viewer and in the
/// tree to the agents of the running command. The host opens and closes it.
class ZOL_API ZOLFrmEditor : public ZOLCommand
{
    ZOL_DECLARE_CLASS(ZOLFrmEditor);

    /// Null when no part is open.
    static ZOLFrmEditor* GetCurrentEditor();

    virtual ZOLIContainer_var GetContainer() const = 0;
    virtual ZOLFrmWindow* GetWindow() const = 0;

    /// The sets live as long as the editor.
    virtual ZOLISO* GetISO() const = 0;
    virtual ZOLCSO* GetCSO() const = 0;
    virtual ZOLHSO* GetHSO() const = 0;
    virtual ZOLPSO* GetPSO() const = 0;

    /// Places the part in the viewer's space: the identity, unless the part is edited in place in an assembly.
    virtual const ZOLMathTransformation& GetModelMatrix() const = 0;
    /// The axes that coordinates are shown in: those of the part's current axis system, else the absolute ones.
    virtual ZOLMathAxis GetCurrentLocalAxisSystem() const = 0;

    /// The path of the object that is being edited; at first the part's.
    virtual ZOLPathElement GetUIActiveObject() const = 0;
    /// The active object from before the last change of it, which a command started over another one returns to.
    virtual ZOLPathElement GetPreviousUIActiveObject() const = 0;
    /// An empty path changes nothing.
    virtual void SetUIActiveObject(const ZOLPathElement& path) = 0;

    /// The path of the part that commands create in.
    virtual ZOLPathElement_var GetWorkingPath() const = 0;
    /// A null path changes nothing.
    virtual void SetWorkingPath(const ZOLPathElement* path) = 0;

    /// The header whose command the host is to start again each time it ends; empty for none. The stand-in only
    /// keeps the name.
    const ZOLString& GetRepeatedCommand() const { return _RepeatedCommand; }
    void SetRepeatedCommand(ZOLString header) { _RepeatedCommand = std::move(header); }
    void UnsetRepeatedCommand() { _RepeatedCommand = {}; }

protected:
    using ZOLCommand::ZOLCommand;

private:
    ZOLString _RepeatedCommand;
};

/// The window of an editor.
class ZOL_API ZOLFrmWindow : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLFrmWindow);

    ZOLFrmWindow(ZOLFrmEditor& editor, ZOLViewer& viewer) : _Editor(editor), _Viewer(viewer) {}

    ZOLFrmEditor* GetEditor() const { return &_Editor; }
    ZOLViewer* GetViewer() const { return &_Viewer; }

private:
    ZOLFrmEditor& _Editor;
    ZOLViewer& _Viewer;
};

/// The arrangement of the application's windows.
class ZOL_API ZOLFrmLayout
{
public:
    /// Null when no part is open.
    static ZOLFrmLayout* GetCurrentLayout();
    ZOLFrmWindow* GetCurrentWindow() const;
};
