#pragma once

/// The file and line of a call, for reports that say where a fault arose. A parameter declared as
/// `ZOLSourceLocation where = ZOLSourceLocation::current()` receives the place of each call, as it would with
/// ZOLSourceLocation, which the standard library does not offer to every compiler that builds the platform.
class ZOLSourceLocation
{
public:
    // The built-ins in these default arguments take the place of the call that uses the outermost default argument.
    static constexpr ZOLSourceLocation current(const char* file = __builtin_FILE(),
                                               unsigned line = __builtin_LINE()) noexcept
    {
        return ZOLSourceLocation(file, line);
    }

    constexpr const char* file_name() const noexcept { return _File; }
    constexpr unsigned line() const noexcept { return _Line; }

private:
    constexpr ZOLSourceLocation(const char* file, unsigned line) noexcept : _File(file), _Line(line) {}

    const char* _File;
    unsigned _Line;
};
