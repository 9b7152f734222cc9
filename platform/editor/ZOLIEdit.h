#pragma once

#include "platform/command/ZOLCommand.h"
#include "platform/core/ZOLDictionary.h"
#include "platform/editor/ZOLPathElement.h"

/// Offered by a feature that a double click edits.
class ZOL_API ZOLIEdit : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIEdit, ZOLBaseUnknown);

    /// Makes the command that edits the element at the end of the path, which belongs to the host; null declines.
    virtual ZOLCommand* Activate(ZOLPathElement* path) = 0;
};
ZOL_HANDLE(ZOLIEdit);

/// Base of the extensions that offer `ZOLIEdit`. By itself it declines.
class ZOL_API ZOLExtIEdit : public ZOLIEdit
{
    ZOL_INLINE_CLASS_OF("ZOLPlatform", ZOLExtIEdit, ZOLIEdit);

    ZOLCommand* Activate(ZOLPathElement*) override { return nullptr; }
};

template <class Class>
struct TIEZOLIEdit : ZOLAdapter<ZOLIEdit, Class>
{
    using ZOLAdapter<ZOLIEdit, Class>::ZOLAdapter;
    ZOLCommand* Activate(ZOLPathElement* path) override { return this->Target().Activate(path); }
};
