#pragma once
// A file handle over a POSIX descriptor, configured by two bool options and
// raising Yve::YVException* on every failed call:
//   "ReadOnly"       Open reads only instead of reading and writing;
//   "DeleteOnClose"  Create removes the directory entry at once, so the file
//                    is gone once the descriptor is closed.

#include <cstddef>

#include "YVEOptions.h"
#include "YVEString.h"

namespace Yve {

class YVFile : public YVOptions
{
public:
    YVFile() = default;
    ~YVFile() override;

    // Opens an existing file (never creates it); throws -999 "cannot open file: %s".
    virtual void Open(const char* path);
    // Creates or truncates a file with mode 0600; throws -998 "cannot create file: %s".
    virtual void Create(const char* path);
    // Adopts the descriptor under name.
    virtual void CreateFromHandle(int descriptor, const char* name);
    virtual void Close();
    // Bytes read, 0 at the end; throws -997 "cannot read from file: %s".
    virtual size_t Read(void* buffer, size_t n);
    // Bytes written (maybe fewer than n); throws -996 "cannot write to file: %s".
    virtual size_t Write(const void* buffer, size_t n);
    // 0 once the written data is durable; throws -996.
    virtual int Flush();
    // Truncates or extends to n bytes and moves to the new end; throws -995
    // "cannot access file: %s", as the other size and position calls do.
    virtual size_t Resize(size_t n);
    virtual size_t Size() const;
    virtual size_t FilePosition() const;
    // The offset of all ones goes to the end.
    virtual size_t GoTo(size_t offset);
    virtual size_t GoToBegin();
    virtual size_t GoToEnd();

    int Descriptor() const { return m_descriptor; }
    const YVEstring& Name() const { return m_name; }

private:
    bool BoolOption(const char* name);

    int m_descriptor = -1;
    YVEstring m_name;
};

} // namespace Yve
