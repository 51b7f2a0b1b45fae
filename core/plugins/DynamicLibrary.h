#pragma once
// Loading of the family's plug-in libraries. A plug-in exports a data symbol
// holding the address of a factory that takes no arguments and returns a new
// object; the object is handed out under shared ownership whose deleter keeps
// the library mapped until the object (and every weak reference) is gone.
//
// Libraries are loaded only by absolute path from the plug-in directory (the
// program's own directory), never through the dynamic loader's search path,
// LD_LIBRARY_PATH or the current directory, and a library file or folder that
// other users can write is refused.

#include <boost/dll/shared_library.hpp>

#include <memory>
#include <string>

namespace Yve {
namespace DLL {
namespace Detail {

template <class I> struct pointer_delete
{
    std::shared_ptr<boost::dll::shared_library> library;

    void operator()(I* object) const
    {
        if (object)
            delete object;
    }
};

// The checked absolute path of a plug-in file in the plug-in directory;
// throws std::runtime_error when the name or the file may not be loaded.
std::string ResolvePluginPath(const std::string& libraryFile);

} // namespace Detail

// The folder plug-ins are loaded from: the program's own directory unless a
// test has chosen another one.
std::string PluginDirectory();
void SetPluginDirectory(const std::string& directory);

template <class I> std::shared_ptr<I> createInstance(const std::string& libraryFile, const std::string& factorySymbol)
{
    auto library = std::make_shared<boost::dll::shared_library>();
    library->load(boost::dll::fs::path(Detail::ResolvePluginPath(libraryFile)), boost::dll::load_mode::default_mode);
    using Factory = I* (*)();
    // The symbol is a variable holding the factory's address, not the factory.
    Factory factory = library->get<Factory>(factorySymbol);
    // If the control block cannot be allocated, shared_ptr runs the deleter on
    // the new object itself.
    return std::shared_ptr<I>(factory(), Detail::pointer_delete<I>{std::move(library)});
}

} // namespace DLL
} // namespace Yve
