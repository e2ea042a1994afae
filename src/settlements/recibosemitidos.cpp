/*
 * Builds a contract's issued-receipts list from the PDF files on disk. cargar finds each party's
 * files by name pattern and turns every name into a row through filaDeArchivo. It attaches the
 * tenant receipt number from the contract's recibos rows and sorts oldest first. The accessors
 * read the two cached lists, and borrar deletes a file and calls cargar again.
 */
#include "settlements/recibosemitidos.h"

#include "core/avisador.h"
#include "core/fechas.h"
#include "core/oficina.h"
#include "records/tasa.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tenvora {

namespace {

// Slot in m_filas: Propietario uses 1, any other value uses 0.
std::size_t indice(int para)
{
    return para == ModeloRecibosEmitidos::Propietario ? 1 : 0;
}

}  // namespace

const QStringList &ModeloRecibosEmitidos::columnas()
{
    static const QStringList lista = {QStringLiteral("Fecha de emisión"), QStringLiteral("Periodo"),
                                      QStringLiteral("Nro. Recibo"), QStringLiteral("Archivo PDF")};
    return lista;
}

ModeloRecibosEmitidos::ModeloRecibosEmitidos(BaseDatos &db, const QString &carpetaRecibos, qint64 idcontrato)
    : m_db(db), m_carpeta(carpetaRecibos), m_idcontrato(idcontrato)
{
}

QString ModeloRecibosEmitidos::carpetaRecibosOficina()
{
    return Oficina::ruta(QStringLiteral("recibos"));
}

QStringList ModeloRecibosEmitidos::archivosRecibos(const QString &carpeta, qint64 idcontrato, int para)
{
    QStringList archivos;
    // Contract 17, tenant: "17_1_*ReciboT*.pdf", searched in every subfolder.
    const QString patron = QStringLiteral("%1_%2_*ReciboT*.pdf").arg(idcontrato).arg(para);
    QDirIterator it(carpeta, {patron}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        archivos << it.next();
    return archivos;
}

FilaReciboEmitido ModeloRecibosEmitidos::filaDeArchivo(const QString &ruta, const ListaRecibos &numeros)
{
    FilaReciboEmitido fila;
    fila.ruta = ruta;
    fila.archivo = QFileInfo(ruta).fileName();
    // Fields are taken by position after splitting on "_". A name with fewer parts gives empty
    // strings through value, and a non-numeric settlement field gives id 0.
    const QStringList partes = fila.archivo.split(QLatin1Char('_'));
    const QString parte2 = partes.value(2);
    const QString periodo = partes.value(3);
    const QString fecha = partes.value(4);
    const QString hora = partes.value(5);
    fila.idliquidacion = parte2.toLongLong();
    fila.fechaEmision = FechaDDMMAAAA(fecha) + QLatin1Char(' ') + HoraConFormato(hora);
    fila.mesPago = periodo;
    // Only a six-character period becomes a month name; anything else is shown as found.
    fila.periodo = periodo.size() == 6 ? NombreMesAnio(periodo) : periodo;
    // Date and time are fixed-width, so text order is time order.
    fila.claveOrden = fecha + hora;
    // A settlement with no receipt or with several shows "-".
    fila.nroRecibo = getCantidadRecibosLiquidacion(numeros, fila.idliquidacion) == 1
                         ? TextoNroRecibo(getNroReciboLiquidacionUltimoFromLista(numeros, fila.idliquidacion))
                         : QStringLiteral("-");
    return fila;
}

void ModeloRecibosEmitidos::cargar()
{
    // One query serves both parties.
    const ListaRecibos numeros = getRecibosContrato(m_db, m_idcontrato);
    for (int para : {Inquilino, Propietario}) {
        std::vector<FilaReciboEmitido> &filas = m_filas.at(indice(para));
        filas.clear();
        for (const QString &ruta : archivosRecibos(m_carpeta, m_idcontrato, para))
            filas.push_back(filaDeArchivo(ruta, numeros));
        std::stable_sort(filas.begin(), filas.end(), [](const FilaReciboEmitido &a, const FilaReciboEmitido &b) {
            // The sort is stable; files issued in the same second fall back to file-name order.
            return a.claveOrden != b.claveOrden ? a.claveOrden < b.claveOrden : a.archivo < b.archivo;
        });
    }
}

int ModeloRecibosEmitidos::cantidad(int para) const
{
    return static_cast<int>(m_filas.at(indice(para)).size());
}

QString ModeloRecibosEmitidos::textoOpcion(int para) const
{
    return (para == Propietario ? QStringLiteral("Recibos al Propietario (") : QStringLiteral("Recibos al Inquilino (")) +
           QString::number(cantidad(para)) + QLatin1Char(')');
}

const std::vector<FilaReciboEmitido> &ModeloRecibosEmitidos::filas(int para) const
{
    return m_filas.at(indice(para));
}

bool ModeloRecibosEmitidos::borrar(Avisador &avisador, const QString &ruta)
{
    if (!avisador.preguntar(kPreguntaBorrar))
        return false;
    const bool borrado = QFile::remove(ruta);
    // Reloaded even when remove fails, so the list matches what is in the folder.
    cargar();
    return borrado;
}

}  // namespace tenvora
