#pragma once

#include "core/entradas.h"

#include <QValidator>

#include <functional>

namespace tenvora {

// The one validator of the boxes: it lets through what a rule of
// core/entradas.h (or a model's own test) accepts and refuses the rest.
class ValidadorEntrada : public QValidator {
public:
    using Prueba = std::function<bool(const QString &texto)>;

    ValidadorEntrada(ReglaEntrada regla, QObject *padre);
    ValidadorEntrada(Prueba prueba, QObject *padre);

    State validate(QString &texto, int &posicion) const override;

private:
    Prueba m_prueba;
};

}  // namespace tenvora
