#pragma once

#include <concepts>
#include <memory>
#include <typeindex>

/// The app's long-lived objects, one per type. Keeping them all in one registry lets a test play any of
/// them, and lets the app shut down (or restart inside a test) leaving nothing behind.
namespace velk {

namespace detail {
void* findService(std::type_index type);
void keepService(std::type_index type, std::shared_ptr<void> service);
[[noreturn]] void missingService(std::type_index type);
} // namespace detail

/// The object registered for T, or none.
template <class T>
T* existingService()
{
    return static_cast<T*>(detail::findService(typeid(T)));
}

/// Registers `object` as the one T, in place of any earlier one.
template <class T, std::derived_from<T> Concrete>
Concrete& provide(std::shared_ptr<Concrete> object)
{
    Concrete& kept = *object;
    detail::keepService(typeid(T), std::shared_ptr<T>(std::move(object)));
    return kept;
}

/// The one T. It is made on first use, by `T::makeDefault()` for an interface that has a usual form.
template <class T>
T& service()
{
    if (T* existing = existingService<T>())
        return *existing;
    if constexpr (requires { T::makeDefault(); })
        return provide<T>(std::shared_ptr<T>(T::makeDefault()));
    else if constexpr (std::default_initializable<T>)
        return provide<T>(std::make_shared<T>());
    else
        detail::missingService(typeid(T));
}

/// Destroys every service, the newest first.
void resetServices();

} // namespace velk
