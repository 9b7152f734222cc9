#pragma once

#include <cstdint>

/// Marks what libZOLPlatform exports; everything else stays hidden.
#define ZOL_API __attribute__((visibility("default")))

/// The framework that the classes of the library being compiled belong to; its build names it.
#ifndef ZOL_FRAMEWORK
#define ZOL_FRAMEWORK "Application"
#endif

/// The result of an operation: negative when it failed.
using ZOLStatus = std::int32_t;

inline constexpr ZOLStatus kOk = 0;
inline constexpr ZOLStatus kFalse = 1; ///< no failure, but the answer is no
inline constexpr ZOLStatus kNotImplemented = static_cast<ZOLStatus>(0x80004001);
inline constexpr ZOLStatus kNoInterface = static_cast<ZOLStatus>(0x80004002);
inline constexpr ZOLStatus kFail = static_cast<ZOLStatus>(0x80004005);
inline constexpr ZOLStatus kNoAggregation = static_cast<ZOLStatus>(0x80040110);
inline constexpr ZOLStatus kInvalidArgument = static_cast<ZOLStatus>(0x80070057);

constexpr bool Succeeded(ZOLStatus status)
{
    return status >= 0;
}

constexpr bool Failed(ZOLStatus status)
{
    return status < 0;
}
