#pragma once

#include "Quillon.h"

QUILLON_API extern const IID IID_ZOLIHUXNoTemporaryProperties;

/// Marks a feature that a command must not give temporary pick properties; its real pick status is changed instead.
/// The working supports offer it.
class QUILLON_API ZOLIHUXNoTemporaryProperties : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLIHUXNoTemporaryProperties);
};
ZOL_HANDLE(ZOLIHUXNoTemporaryProperties);
