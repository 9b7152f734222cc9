#pragma once

#include "command/ZOLHUXUIEditAdapter.h"

#include "platform/model/ZOLISpecObject.h"

/// Base of the extension that opens a transformation's edition on a double click. A result of a multi-selection is
/// edited through its group, unless the host has an error command to open first.
class QUILLON_API ZOLHUXUITransformEdit : public ZOLHUXUIEditAdapter
{
    ZOL_DECLARE_CLASS(ZOLHUXUITransformEdit);

    ZOLCommand* Activate(ZOLPathElement* path) override;

    /// A new command for a transformation, or for a multi-selection of them.
    virtual ZOLCommand* GiveEditCommand(const ZOLISpecObject_var& feature) = 0;
    /// The name under which the host knows this extension.
    virtual const char* GiveEditName() = 0;
};
