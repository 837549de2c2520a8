#include "frame/core/SingletonClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

namespace velk {
namespace {

QString className(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString(name ? name.get() : type.name()).section("::", -1);
}

} // namespace

void SingletonObject::wake(const std::type_info& type)
{
    if (std::exchange(m_awake, true))
        return;
    setObjectName(className(type));
    VelkAwake();
}

} // namespace velk
