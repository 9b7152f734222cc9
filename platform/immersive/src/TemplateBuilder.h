#pragma once

#include "platform/immersive/ZOLVidCtl.h"

#include <string>
#include <string_view>

/// Makes the controls of a template as children of `owner`, binds them to its handlers and properties, and returns
/// those that have a name.
ZOLVidCtl::Parts BuildTemplate(ZOLVidCtl& owner, const std::string& styleFile, std::string_view templateName);
