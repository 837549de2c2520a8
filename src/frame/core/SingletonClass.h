#pragma once

#include "platform/service/Service.h"

#include <QObject>

namespace velk {

/// The part of SingletonClass that does not depend on the derived class.
class SingletonObject : public QObject {
protected:
    /// Runs once, after the object is registered, so it may call code that asks for the instance.
    virtual void VelkAwake() {}

    void wake(const std::type_info& type);

private:
    bool m_awake = false;
};

/// Base of the managers and clients that exist once and outlive every scene.
template <class T>
class SingletonClass : public SingletonObject {
public:
    /// The one T, made on first use and named after its class.
    static T& Instance()
    {
        T& instance = service<T>();
        static_cast<SingletonClass&>(instance).wake(typeid(T));
        return instance;
    }
};

} // namespace velk
