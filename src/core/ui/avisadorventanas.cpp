/*
 * Implements AvisadorVentanas. The four public calls each choose an icon, a set of buttons and a
 * default, then hand them to mostrar. mostrar opens a plain-text QMessageBox over the parent
 * window. When HayPantalla says nobody can answer, it writes the text to standard error and
 * returns the default button instead. Line breaks go through NormalizarSaltos on both paths.
 */
#include "core/ui/avisadorventanas.h"

#include "core/textos.h"
#include "core/ui/pantalla.h"

#include <QApplication>

#include <cstdio>

namespace tenvora {

QString AvisadorVentanas::normalizarSaltos(const QString &texto)
{
    return NormalizarSaltos(texto);
}

int AvisadorVentanas::mostrar(QMessageBox::Icon icono, const QString &texto, const QString &titulo,
                              QMessageBox::StandardButtons botones, QMessageBox::StandardButton porDefecto)
{
    // An empty title falls back to the application's display name, both in the box and on standard
    // error.
    const QString encabezado = titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo;
    if (!HayPantalla()) {
        // Nobody can click: the text goes where a script reads it, and the
        // box answers as its default button would.
        const QByteArray linea = (encabezado + QStringLiteral(": ") + normalizarSaltos(texto)).toUtf8() + '\n';
        std::fwrite(linea.constData(), 1, static_cast<size_t>(linea.size()), stderr);
        // Flushed at once so the line is out before the call returns its default answer.
        std::fflush(stderr);
        return porDefecto;
    }
    QMessageBox caja(icono, encabezado, normalizarSaltos(texto), botones, m_padre);
    // Plain text, so a message holding < or & is shown as typed and not read as rich text.
    caja.setTextFormat(Qt::PlainText);
    caja.setDefaultButton(porDefecto);
    return caja.exec();
}

void AvisadorVentanas::informar(const QString &texto, const QString &titulo)
{
    mostrar(QMessageBox::Information, texto, titulo, QMessageBox::Ok, QMessageBox::Ok);
}

void AvisadorVentanas::advertir(const QString &texto, const QString &titulo)
{
    mostrar(QMessageBox::Warning, texto, titulo, QMessageBox::Ok, QMessageBox::Ok);
}

void AvisadorVentanas::error(const QString &texto, const QString &titulo)
{
    mostrar(QMessageBox::Critical, texto, titulo, QMessageBox::Ok, QMessageBox::Ok);
}

bool AvisadorVentanas::preguntar(const QString &texto, const QString &titulo)
{
    // With no screen the default Yes comes back, so an unattended run takes every question as
    // answered yes.
    return mostrar(QMessageBox::Question, texto, titulo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

}  // namespace tenvora
