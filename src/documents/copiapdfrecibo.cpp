#include "documents/copiapdfrecibo.h"

#include "core/avisador.h"
#include "core/fechas.h"
#include "core/oficina.h"
#include "core/textos.h"
#include "documents/exportadorpdf.h"

namespace tenvora {

QString ArchivoPdfRecibo(qint64 idcontrato, int parte, qint64 idliquidacion, const QString &mes_pago,
                         const QString &direccion, FamiliaRecibo familia)
{
    const QString hoy = FechaHoy();
    const QString nombre = QStringList{QString::number(idcontrato),
                                       QString::number(parte),
                                       QString::number(idliquidacion),
                                       mes_pago,
                                       hoy,
                                       HoraAhora(),
                                       NombreArchivoValido(direccion.toLower()).left(20),
                                       familia == FamiliaRecibo::T2 ? QStringLiteral("ReciboT2.pdf")
                                                                    : QStringLiteral("ReciboT1.pdf")}
                               .join(QLatin1Char('_'));
    return QStringLiteral("recibos/") + AnioDeFecha(hoy) + QLatin1Char('/') + nombre;
}

bool GuardarCopiaPdfRecibo(const Documento &documento, const QString &archivo, Avisador &avisador)
{
    QString error;
    if (ExportadorPdf::escribir(documento, Oficina::ruta(archivo), &error))
        return true;
    avisador.error(QStringLiteral("No se pudo guardar la copia PDF del recibo.\r\n") + error);
    return false;
}

}  // namespace tenvora
