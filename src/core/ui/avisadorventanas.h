#pragma once

#include "core/avisador.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace tenvora {

// The Avisador of the windows: modal message boxes over a parent window,
// always as plain text. Without a screen (HayPantalla) the text goes to
// standard error and each box takes its default answer.
class AvisadorVentanas : public Avisador {
public:
    explicit AvisadorVentanas(QWidget *padre = nullptr) : m_padre(padre) {}
    void fijarPadre(QWidget *padre) { m_padre = padre; }

    void informar(const QString &texto, const QString &titulo = {}) override;
    void advertir(const QString &texto, const QString &titulo = {}) override;
    void error(const QString &texto, const QString &titulo = {}) override;
    bool preguntar(const QString &texto, const QString &titulo = {}) override;

    // "\r\n" and lone "\r" become "\n", as shown on screen.
    static QString normalizarSaltos(const QString &texto);

private:
    int mostrar(QMessageBox::Icon icono, const QString &texto, const QString &titulo,
                QMessageBox::StandardButtons botones, QMessageBox::StandardButton porDefecto);
    QPointer<QWidget> m_padre;
};

}  // namespace tenvora
