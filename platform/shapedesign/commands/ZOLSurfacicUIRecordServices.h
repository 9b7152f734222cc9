#pragma once

#include "platform/core/ZOLPlatform.h"

#include <string_view>

/// Named levels of behaviour, by which a session recorded with an older version is replayed as that version ran it.
namespace ZOLSurfacicUIRecordServices {

/// Declares the level that the caller implements. The level of a record being replayed holds over it.
ZOL_API void SetRecordLevel(std::string_view name, int level);
/// `level` is the default, and the answer false, when nothing is set under that name.
ZOL_API bool GetRecordLevel(std::string_view name, int defaultLevel, int& level);
/// Tells whoever replays the record what it misses below that level.
ZOL_API void SetRecordWarning(std::string_view name, int level, std::string_view warning);

} // namespace ZOLSurfacicUIRecordServices
