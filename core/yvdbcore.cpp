// The core database library's translation unit anchor; the library's parts
// live in the files beside this one.
namespace YVDB {
const char* coreLibraryName()
{
    return "yvdbcore";
}
} // namespace YVDB
