#pragma once

#include "platform/command/ZOLDialogAgent.h"
#include "platform/editor/ZOLPathElement.h"

#include <optional>
#include <utility>

ZOL_HANDLE(ZOLISpecObject);

/// Describes the creation command to start, for a caller that does not know its class.
class ZOLHUXUICmdInfo
{
public:
    /// The start-up name is the late type of the feature to create.
    explicit ZOLHUXUICmdInfo(ZOLUnicodeString startUpName = {}) : _StartUpName(std::move(startUpName)) {}

    const ZOLUnicodeString& GetStartUpName() const { return _StartUpName; }

    /// Used when there is no start-up name; null when none was set.
    const char* GetClassNameW() const { return _ClassName ? _ClassName->ConvertToChar() : nullptr; }
    void SetClassName(ZOLString name) { _ClassName = std::move(name); }

    /// The datum modes; any other value leaves every mode to the command.
    static constexpr int kFeature = 0, kDatum = 1;
    int GetDatumMode() const { return _DatumMode; }
    void SetDatumMode(int mode) { _DatumMode = mode; }

    int GetContextualFeaturesAggregMode() const { return _Aggregation; }
    void SetContextualFeaturesAggregMode(int mode) { _Aggregation = mode; }

    bool GetInsertAfterCurrentFeatMode() const { return _InsertAfterCurrent; }
    void SetInsertAfterCurrentFeatMode(bool on) { _InsertAfterCurrent = on; }

    const ZOLUnicodeString& GetSelectorContextualItem() const { return _SelectorItem; }
    void SetSelectorContextualItem(ZOLUnicodeString item) { _SelectorItem = std::move(item); }

    /// The path of the part to create in; null for the one being edited.
    ZOLPathElement* GetWorkingPart() const { return _WorkingPart.Get(); }
    void SetWorkingPart(ZOLPathElement_var path) { _WorkingPart = std::move(path); }

private:
    ZOLUnicodeString _StartUpName;
    std::optional<ZOLString> _ClassName;
    int _DatumMode = kFeature;
    int _Aggregation = 0;
    bool _InsertAfterCurrent = false;
    ZOLUnicodeString _SelectorItem;
    ZOLPathElement_var _WorkingPart;
};

/// Offered by a feature container: starts the workbench's commands. The new command belongs to the host; null means
/// that there is none.
class ZOL_API ZOLIHUXUIFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXUIFactory, ZOLBaseUnknown);

    virtual ZOLCommand* GetCreationCommand(const ZOLHUXUICmdInfo* info, const ZOLString& name,
                                           ZOLDlgEngBehavior behavior, ZOLCommandMode mode) = 0;
    virtual ZOLCommand* GetEditionCommand(const ZOLISpecObject_var& feature, const ZOLString& name,
                                          ZOLDlgEngBehavior behavior, ZOLCommandMode mode) = 0;
};
ZOL_HANDLE(ZOLIHUXUIFactory);

/// The same, for libraries that do not use the feature modeler.
class ZOL_API ZOLIHUXUseUIFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXUseUIFactory, ZOLBaseUnknown);

    virtual ZOLCommand* GetCreationCommand(const ZOLHUXUICmdInfo* info, const ZOLString& name,
                                           ZOLDlgEngBehavior behavior, ZOLCommandMode mode) = 0;
    virtual ZOLCommand* GetEditionCommand(const ZOLBaseUnknown_var& feature, const ZOLString& name,
                                          ZOLDlgEngBehavior behavior, ZOLCommandMode mode) = 0;
};
ZOL_HANDLE(ZOLIHUXUseUIFactory);

/// Starts the creation of a feature type in the current editor's part, through its container's factory, as a button
/// of the workbench does.
ZOL_API ZOLCommand* ZOLStartCreationCommand(const ZOLHUXUICmdInfo& info, ZOLCommandMode mode = ZOLCommandMode::Normal);
