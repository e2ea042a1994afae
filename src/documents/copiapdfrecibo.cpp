/*
 * Names and writes the PDF copy left by each printed receipt. ArchivoPdfRecibo joins the
 * identifying parts with underscores under recibos/<year>/. GuardarCopiaPdfRecibo moves that name
 * to a free variant, writes the document there through ExportadorPdf, and reports any failure
 * through the Avisador.
 */
#include "documents/copiapdfrecibo.h"

#include "core/avisador.h"
#include "core/fechas.h"
#include "core/oficina.h"
#include "core/textos.h"
#include "documents/exportadorpdf.h"

#include <QFile>

namespace tenvora {

QString ArchivoPdfRecibo(qint64 idcontrato, int parte, qint64 idliquidacion, const QString &mes_pago,
                         const QString &direccion, FamiliaRecibo familia)
{
    // Today's date is read once, so the year folder and the date inside the name cannot disagree.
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

namespace {

QString nombreLibre(const QString &archivo)
{
    QString libre = archivo;
    // No underscore appears in "ReciboT1.pdf" or "ReciboT2.pdf", so the last underscore sits just
    // before the family ending, and "…_ReciboT1.pdf" becomes "…_2_ReciboT1.pdf".
    const qsizetype finalFamilia = archivo.lastIndexOf(QLatin1Char('_'));
    for (int n = 2; QFile::exists(Oficina::ruta(libre)); ++n)
        libre = archivo.left(finalFamilia) + QStringLiteral("_%1").arg(n) + archivo.mid(finalFamilia);
    return libre;
}

}  // namespace

QString GuardarCopiaPdfRecibo(const Documento &documento, const QString &archivo, Avisador &avisador)
{
    const QString libre = nombreLibre(archivo);
    QString error;
    if (ExportadorPdf::escribir(documento, Oficina::ruta(libre), &error))
        return libre;
    // The printed receipt is not affected; the empty return tells the caller that no copy exists.
    avisador.error(QStringLiteral("No se pudo guardar la copia PDF del recibo.\r\n") + error);
    return {};
}

}  // namespace tenvora
