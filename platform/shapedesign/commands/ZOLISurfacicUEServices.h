#pragma once

#include "platform/core/ZOLBaseUnknown.h"

class ZOLCommand;
class ZOLPathElement;

/// The workbench's user-experience services, which may take over the edition of some elements.
class ZOL_API ZOLISurfacicUEServices : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLISurfacicUEServices, ZOLBaseUnknown);

    virtual bool CanEdit(ZOLPathElement* path) = 0;
    virtual ZOLCommand* GetEditCommand(ZOLPathElement* path) = 0;
};
ZOL_HANDLE(ZOLISurfacicUEServices);

/// The class that a library has registered as "ZOLSurfacicUEServices"; null without one, as in the stand-in alone.
ZOL_API ZOLISurfacicUEServices_var ZOLCreateZOLISurfacicUEServices();
