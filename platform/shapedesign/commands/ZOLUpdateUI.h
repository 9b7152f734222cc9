#pragma once

#include "platform/core/ZOLString.h"
#include "platform/model/ZOLISpecObject.h"

ZOL_HANDLE(ZOLUpdateUI);

/// One interactive update: set it up, `Run` it, then ask for its errors or have them reported to the user.
class ZOL_API ZOLUpdateUI : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLUpdateUI);

    enum class Action { None = 0, Update = 1 };
    enum class ReportMode {
        InCommand = 1,  ///< a command is open, in which the user can mend the inputs
        Standalone = 3, ///< the report also says how to get at the failing feature
    };

    static ZOLUpdateUI_var CreateUpdateUI();

    /// Whether the elements are drawn anew afterwards; off by default.
    void SetUpdateVisuArg(bool on) { _UpdateVisu = on; }
    /// Whether the rest of the part is updated too, once the elements are; on by default.
    void SetUpdateAllArg(bool on) { _UpdateAll = on; }
    /// Whether a report that is still open is closed first; on by default.
    void SetDestroyOldReport(bool on) { _DestroyOldReport = on; }
    void SetAction(Action action) { _Action = action; }
    void AddElement(const ZOLISpecObject_var& feature);

    ZOLStatus Run();

    /// The features that failed in the last run and their diagnoses, entry for entry.
    void GetErrorFeatures(ZOLListValZOLISpecObject_var& features, ZOLListValZOLUnicodeString& messages) const;
    /// Tells the user of them, if there are any. A report in a command speaks of the active command: when that ends,
    /// the report closes if the command's changes are undone, and otherwise gives the advice of a standalone report.
    void CreateReport(ReportMode mode) const;

private:
    bool Update(const ZOLISpecObject_var& feature);

    bool _UpdateVisu = false;
    bool _UpdateAll = true;
    bool _DestroyOldReport = true;
    Action _Action = Action::None;
    ZOLListValZOLISpecObject_var _Elements;
    ZOLListValZOLISpecObject_var _ErrorFeatures;
    ZOLListValZOLUnicodeString _Messages;
};
