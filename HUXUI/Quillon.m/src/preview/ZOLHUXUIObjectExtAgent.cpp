#include "preview/ZOLHUXUIObjectExtAgent.h"

#include "preview/ZOLHUXUIObjectAgent.h"

ZOL_IMPLEMENT_EXTENSION(ZOLHUXUIObjectExtAgent, DataExtension, ZOLExtIVisu, "ZOLHUXUIObjectAgent");

ZOL3DRep_var ZOLHUXUIObjectExtAgent::BuildRep()
{
    return static_cast<ZOLHUXUIObjectAgent*>(GetImpl())->BuildSpec3DBagRep();
}
