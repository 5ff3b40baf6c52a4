#pragma once

#include <new>
#include <utility>

// The two halves of every factory pair of the repository.

namespace VqTolm {

/// Null when there is no memory for the object.
template <typename Concrete, typename... Arguments>
Concrete* createHwObject(Arguments&&... arguments)
{
    return new (std::nothrow) Concrete(std::forward<Arguments>(arguments)...);
}

/// An object of another class did not come from this factory, and is left alone.
template <typename Concrete, typename Interface>
void destroyHwObject(Interface* object)
{
    delete dynamic_cast<Concrete*>(object);
}

} // namespace VqTolm
