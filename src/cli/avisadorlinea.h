#pragma once

#include "core/avisador.h"

#include <QStringList>

namespace tenvora {

// The user who typed the command already chose: every question is answered
// "Sí"; messages are kept, and a refusal becomes the command's error.
class AvisadorLinea : public Avisador {
public:
    void informar(const QString &texto, const QString & = {}) override { avisos << texto; }
    void advertir(const QString &texto, const QString & = {}) override { avisos << texto; }
    void error(const QString &texto, const QString & = {}) override { avisos << texto; }
    bool preguntar(const QString &, const QString & = {}) override { return true; }
    QStringList avisos;
};

}  // namespace tenvora
