#include "core/ui/avisadorventanas.h"

#include <QApplication>

namespace tenvora {

QString AvisadorVentanas::normalizarSaltos(const QString &texto)
{
    QString resultado = texto;
    resultado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    resultado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return resultado;
}

int AvisadorVentanas::mostrar(QMessageBox::Icon icono, const QString &texto, const QString &titulo,
                              QMessageBox::StandardButtons botones, QMessageBox::StandardButton porDefecto)
{
    QMessageBox caja(icono, titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo,
                     normalizarSaltos(texto), botones, m_padre);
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
    return mostrar(QMessageBox::Question, texto, titulo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

}  // namespace tenvora
