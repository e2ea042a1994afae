#pragma once

#include "settlements/recibo.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;

// One printed receipt file of the tab " Recibos Emitidos ".
struct FilaReciboEmitido {
    QString fechaEmision;  // "dd/mm/yyyy hh:mm:ss", from the file name
    QString periodo;       // "Abril 2024"
    QString mesPago;       // 202404, as the period sorts
    QString nroRecibo;     // eight digits when the settlement has exactly one number; "-" otherwise
    QString archivo;       // the file name
    QString ruta;          // full path (hidden column)
    QString claveOrden;    // yyyymmddhhmmss (hidden column)
    qint64 idliquidacion = 0;
};

// The issued-receipts list of a contract without its window. Printing saves
// every receipt as a PDF under the office's "recibos" folder (a subfolder per
// year), named with fields joined by "_": contract, party (1 tenant, 2
// owner), settlement, period yyyymm, date yyyymmdd, time hhmmss, further
// fields, ending in the receipt kind ("ReciboT1.pdf"). The list shows the
// files of one party with the tenant receipt number of their settlement.
class ModeloRecibosEmitidos {
public:
    enum Para { Inquilino = 1, Propietario = 2 };

    static inline const QString kCargando = QStringLiteral("Espere por favor, cargando recibos...");
    static inline const QString kPreguntaBorrar = QStringLiteral("¿Realmente desea eliminar el recibo?");
    static const QStringList &columnas();  // "Fecha de emisión", "Periodo", "Nro. Recibo", "Archivo PDF"

    ModeloRecibosEmitidos(BaseDatos &db, const QString &carpetaRecibos, qint64 idcontrato);

    // The office's folder of printed receipts.
    static QString carpetaRecibosOficina();

    // Reads the folder and the contract's receipt numbers again.
    void cargar();
    int cantidad(int para) const;
    QString textoOpcion(int para) const;  // "Recibos al Inquilino (3)" / "Recibos al Propietario (1)"
    // The files of that party, oldest first.
    const std::vector<FilaReciboEmitido> &filas(int para) const;

    // "Borrar Recibo": after the question the file goes and the list is read
    // again; the receipt number stays registered. False when not deleted.
    bool borrar(Avisador &avisador, const QString &ruta);

    // Files of the folder and its subfolders whose names match
    // <contract>_<party>_*ReciboT*.pdf.
    static QStringList archivosRecibos(const QString &carpeta, qint64 idcontrato, int para);
    // The row of one file; numbers is the contract's receipt list.
    static FilaReciboEmitido filaDeArchivo(const QString &ruta, const ListaRecibos &numeros);

private:
    BaseDatos &m_db;
    QString m_carpeta;
    qint64 m_idcontrato;
    std::array<std::vector<FilaReciboEmitido>, 2> m_filas;
};

}  // namespace tenvora
