#pragma once

#include "Quillon.h"

#include "platform/editor/ZOLIEdit.h"

/// Base of edit extensions. A derived `Activate` calls this one first, and does its own work only when it gets null:
/// the workbench's user-experience services may take over the edition of any element.
class QUILLON_API ZOLHUXUIEditAdapter : public ZOLExtIEdit
{
public:
    ZOLCommand* Activate(ZOLPathElement* path) override;
};
