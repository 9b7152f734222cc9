/*
 * Gives the IClassFactory interface its implementation, with ZOLBaseUnknown as base.
 */
#include "platform/core/ZOLFactories.h"

ZOL_IMPLEMENT_INTERFACE(IClassFactory, ZOLBaseUnknown, IID_IClassFactory);
