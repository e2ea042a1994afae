#pragma once

#include "core/avisador.h"

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace tenvora {

// Every action a window starts (a button, a menu entry, a double click, a
// choice in a list) runs through this guard: an error it raises is shown
// with its Spanish text (TextoError) and the program goes on. Returns false
// when the action ended in an error.
bool EjecutarGuardado(Avisador &avisador, const std::function<void()> &accion);

// A slot that runs its action through EjecutarGuardado. It takes exactly
// the signal arguments the action takes, so Qt passes it what it needs.
template <typename Accion>
class AccionGuardada {
public:
    AccionGuardada(Avisador &avisador, Accion accion) : m_avisador(&avisador), m_accion(std::move(accion)) {}

    template <typename... Argumentos>
    auto operator()(Argumentos &&...argumentos) -> decltype(std::invoke(std::declval<Accion &>(), argumentos...), void())
    {
        EjecutarGuardado(*m_avisador, [&] { std::invoke(m_accion, argumentos...); });
    }

private:
    Avisador *m_avisador;
    Accion m_accion;
};

// connect() for actions: a lambda, or a method of the receiver.
template <typename Emisor, typename Senal, typename Accion>
QMetaObject::Connection ConectarAccion(Emisor *emisor, Senal senal, QObject *contexto, Avisador &avisador,
                                       Accion accion)
{
    return QObject::connect(emisor, senal, contexto, AccionGuardada<Accion>(avisador, std::move(accion)));
}

template <typename Emisor, typename Senal, typename Receptor, typename Metodo>
    requires std::is_member_function_pointer_v<Metodo>
QMetaObject::Connection ConectarAccion(Emisor *emisor, Senal senal, Receptor *receptor, Avisador &avisador,
                                       Metodo metodo)
{
    return ConectarAccion(emisor, senal, static_cast<QObject *>(receptor), avisador, std::bind_front(metodo, receptor));
}

}  // namespace tenvora
