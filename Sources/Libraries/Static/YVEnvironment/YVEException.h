#pragma once
// The utility library's own failures: a negative code, a message and the
// source position that raised it. The library throws a pointer to a new
// object (Yve::YVException*); the handler that catches it deletes it.

#include <exception>
#include <string>

namespace Yve {

class YVException : public std::exception
{
public:
    YVException(int code, const std::string& message, const char* file, int line);
    ~YVException() override;

    virtual const char* ErrMsg() const;
    int ErrCode() const { return m_code; }
    const char* ErrFile() const { return m_file; }
    int ErrLine() const { return m_line; }

private:
    int m_code;
    std::string m_message;
    const char* m_file; // a static text, not copied
    int m_line;
};

// Error codes of the utility library.
enum YVErrorCode : int
{
    YVERR_FILE_OPEN = -999,
    YVERR_FILE_CREATE = -998,
    YVERR_FILE_READ = -997,
    YVERR_FILE_WRITE = -996,
    YVERR_FILE_ACCESS = -995,
    YVERR_NO_MEMORY = -993,
    YVERR_SET_OPTION = -972,
};

// printf-style text for an exception message.
std::string FormatExceptionMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace Yve

// Raises a new Yve::YVException for the current source position.
#define YVE_THROW(code, ...)                                                                                           \
    throw new ::Yve::YVException((code), ::Yve::FormatExceptionMessage(__VA_ARGS__), __FILE__, __LINE__)
