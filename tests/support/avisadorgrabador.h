/*
 * Gives tests a recording Avisador: each of the four notification calls appends an Aviso with its
 * kind, text and title to avisos in call order, and tests read them directly or through textos.
 */
#pragma once

#include "core/avisador.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace tenvora::prueba {

// Records every message instead of showing it; questions take the queued
// answers in order, then respuestaPorDefecto.
class AvisadorGrabador : public Avisador {
public:
    enum class Tipo { Informacion, Advertencia, Error, Pregunta };
    struct Aviso {
        Tipo tipo;
        QString texto;
        QString titulo;
    };

    void informar(const QString &texto, const QString &titulo = {}) override { grabar(Tipo::Informacion, texto, titulo); }
    void advertir(const QString &texto, const QString &titulo = {}) override { grabar(Tipo::Advertencia, texto, titulo); }
    void error(const QString &texto, const QString &titulo = {}) override { grabar(Tipo::Error, texto, titulo); }
    bool preguntar(const QString &texto, const QString &titulo = {}) override
    {
        // The question is recorded before the answer is chosen, so it appears even when the
        // default answers it; with no queued answers and no setting, the answer is false.
        grabar(Tipo::Pregunta, texto, titulo);
        if (respuestas.empty())
            return respuestaPorDefecto;
        const bool respuesta = respuestas.front();
        respuestas.pop_front();
        return respuesta;
    }

    // Returns only the texts, without kinds or titles, in recording order.
    QStringList textos() const
    {
        QStringList lista;
        for (const Aviso &a : avisos)
            lista << a.texto;
        return lista;
    }

    std::vector<Aviso> avisos;
    std::deque<bool> respuestas;
    bool respuestaPorDefecto = false;

private:
    void grabar(Tipo tipo, const QString &texto, const QString &titulo) { avisos.push_back({tipo, texto, titulo}); }
};

}  // namespace tenvora::prueba
