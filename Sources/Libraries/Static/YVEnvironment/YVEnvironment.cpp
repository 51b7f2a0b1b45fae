// Anchor of the utility library; its parts live in the files beside this one.
namespace Yve {
const char* utilityLibraryName()
{
    return "yvenv";
}
} // namespace Yve
