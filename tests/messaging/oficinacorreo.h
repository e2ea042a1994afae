/*
 * Test fixture that creates an office database through OficinaDatos, opens it in a TDModule1, pins
 * the clock and fills in the sender settings that the messaging tests share. The constructor sets
 * Reloj's day before opening the module, and the destructor resets it with a null QDate, so the
 * pinned day lasts exactly as long as the fixture. mailer and smtp each return a copy of ajustes
 * with only the transport fields replaced, so the sender fields set here carry into every variant.
 * contratoDe seeds a complete owner, tenant, property and contract in one call.
 */
#pragma once

#include "core/dmodule1.h"
#include "core/reloj.h"
#include "messaging/ajustesemail.h"
#include "support/datos/datosprueba.h"

#include <gtest/gtest.h>

namespace tenvora::prueba {

// An office with the two system templates (the updater's), its data module
// open, the sender configured, and "today" fixed for the test.
class OficinaCorreo : public OficinaDatos {
public:
    explicit OficinaCorreo(const QDate &hoy = QDate(2024, 4, 5))
    {
        // Set first, so every later call made through this fixture sees the same day.
        Reloj::fijarHoy(hoy);
        QString error;
        // A failed open is recorded as a non-fatal failure that carries the module's own message;
        // construction continues, so later assertions fail as well.
        if (!modulo.abrirArchivo(archivoBase(), &error))
            ADD_FAILURE() << error.toStdString();
        ajustes.deEmail = QStringLiteral("oficina@prueba.com.ar");
        ajustes.deNombre = QStringLiteral("Inmobiliaria Núñez & Cía");
        ajustes.doc = QStringLiteral("cuenta-42");
    }
    ~OficinaCorreo() { Reloj::fijarHoy(QDate()); }

    // Works on a copy, so ajustes itself is never changed and one test can build several variants
    // side by side.
    AjustesEmail mailer(const QString &url, const QString &ca) const
    {
        AjustesEmail a = ajustes;
        a.transporte = AjustesEmail::Transporte::Mailer;
        a.mailerUrl = url;
        a.mailerCA = ca;
        return a;
    }
    AjustesEmail smtp(const QString &url, const QString &usuario, const QString &clave, const QString &ca) const
    {
        AjustesEmail a = ajustes;
        a.transporte = AjustesEmail::Transporte::Smtp;
        a.smtpUrl = url;
        a.smtpUsuario = usuario;
        a.smtpClave = clave;
        a.smtpCA = ca;
        return a;
    }

    // A tenant of a property of its own, with the contract (due on the 10th).
    qint64 contratoDe(const QString &apellido, const QString &email, const QString &codigo, const QString &resicion = {},
                      const QString &diaVencimiento = QStringLiteral("10"))
    {
        // Each call creates a new owner, tenant and property. The street number is built from the
        // code, so code "3" gives "300".
        const qint64 propietario = persona({.tipo = 1, .apellido = QStringLiteral("Dueño ") + apellido,
                                            .nombre = QStringLiteral("Pedro"), .email = QStringLiteral("duenio@prueba.com")});
        const qint64 inquilino = persona({.tipo = 2, .apellido = apellido, .nombre = QStringLiteral("Ana"), .email = email});
        const qint64 inmueble = this->inmueble({.propietario = propietario, .calle = QStringLiteral("Corrientes"),
                                                .numero = codigo + QStringLiteral("00"), .piso = QStringLiteral("2"),
                                                .depto = QStringLiteral("B")});
        // Only the contract id comes back; the owner, tenant and property ids stay inside this
        // method.
        return contrato({.codigo = codigo, .inmueble = inmueble, .inquilino = inquilino, .resicion = resicion,
                         .diaVencimiento = diaVencimiento});
    }

    TDModule1 modulo;
    AjustesEmail ajustes;
};

}  // namespace tenvora::prueba
