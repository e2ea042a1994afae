/*
 * Two helpers shared by the transports: splitting a recipient list, and filling a mass reminder's
 * placeholders for one tenant.
 */
#include "messaging/transporteemail.h"

namespace tenvora {

QStringList SepararDestinatarios(const QString &lista)
{
    QStringList destinatarios;
    for (const QString &parte : lista.split(QLatin1Char(';'))) {
        const QString direccion = parte.trimmed();
        // Blank parts are dropped, so "a@x; ;b@y;" gives two recipients.
        if (!direccion.isEmpty())
            destinatarios << direccion;
    }
    return destinatarios;
}

QString CuerpoRecordatorio(const QString &plantilla, const DestinatarioMasivo &d)
{
    // The template is copied and never changed in place.
    QString cuerpo = plantilla;
    cuerpo.replace(QStringLiteral("%locatario%"), d.nombre);
    cuerpo.replace(QStringLiteral("%fechavencimiento%"), d.vencimiento);
    cuerpo.replace(QStringLiteral("%montoalquiler%"), d.monto);
    cuerpo.replace(QStringLiteral("%periodo%"), d.periodo);
    cuerpo.replace(QStringLiteral("%direccion%"), d.direccion);
    return cuerpo;
}

}  // namespace tenvora
