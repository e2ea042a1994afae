/*
 * Keeps the registered checks in insertion order. ordenados returns a copy sorted by position,
 * which both the name list and the single run use.
 */
#include "shell/chequeosdiferidos.h"

#include <algorithm>

namespace tenvora {

void ChequeosDiferidos::agregar(int orden, const QString &nombre, Accion accion)
{
    m_chequeos.push_back({orden, nombre, std::move(accion)});
}

bool ChequeosDiferidos::contiene(const QString &nombre) const
{
    return std::any_of(m_chequeos.begin(), m_chequeos.end(), [&](const Chequeo &c) { return c.nombre == nombre; });
}

std::vector<ChequeosDiferidos::Chequeo> ChequeosDiferidos::ordenados() const
{
    std::vector<Chequeo> lista = m_chequeos;
    std::stable_sort(lista.begin(), lista.end(), [](const Chequeo &a, const Chequeo &b) { return a.orden < b.orden; });
    return lista;
}

QStringList ChequeosDiferidos::nombres() const
{
    QStringList lista;
    for (const Chequeo &c : ordenados())
        lista << c.nombre;
    return lista;
}

QStringList ChequeosDiferidos::ejecutar(const std::function<bool()> &abortado)
{
    QStringList corridos;
    if (m_ejecutados)
        return corridos;
    // The flag is set before any check runs. A check that calls ejecutar again, or a second call
    // after an abort, therefore gets an empty list.
    m_ejecutados = true;
    for (const Chequeo &c : ordenados()) {
        if (abortado && abortado())
            break;
        // A check registered with an empty action still counts as run and is named in the result.
        if (c.accion)
            c.accion();
        corridos << c.nombre;
    }
    return corridos;
}

}  // namespace tenvora
