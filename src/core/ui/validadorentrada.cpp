/*
 * Wraps a test as a QValidator: a rule becomes a test through AdmiteEntrada. validate answers only
 * Acceptable or Invalid, never Intermediate, and leaves the cursor position as it was.
 */
#include "core/ui/validadorentrada.h"

namespace tenvora {

ValidadorEntrada::ValidadorEntrada(ReglaEntrada regla, QObject *padre)
    : ValidadorEntrada([regla](const QString &texto) { return AdmiteEntrada(regla, texto); }, padre)
{
}

ValidadorEntrada::ValidadorEntrada(Prueba prueba, QObject *padre) : QValidator(padre), m_prueba(std::move(prueba)) {}

QValidator::State ValidadorEntrada::validate(QString &texto, int &) const
{
    return m_prueba(texto) ? Acceptable : Invalid;
}

}  // namespace tenvora
