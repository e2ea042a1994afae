#pragma once

#include "records/archivo.h"

#include <QString>
#include <QTime>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;

// One row of the tab " Archivos / Adjuntos ".
struct FilaAdjunto {
    TArchivo archivo;
    QString rutaCompleta;  // empty when the stored path leads outside the attachments folder
    bool existe = false;   // drawn in grey when the file is gone

    QString espacio() const { return QString::number(archivo.tamano) + QStringLiteral(" Bytes"); }
};

// A contract's attached files: copies kept in the office's attachments
// folder, one subfolder per contract named after its id, listed through
// archivos and archivos_contrato. A stored path never leads outside the
// attachments folder: paths of older installations ("\" delimiters, or an
// absolute path through their own "adjuntos" folder) are read inside this
// one, and anything that would climb out of it is treated as a missing file.
class AdjuntosContrato {
public:
    static inline const QString kFiltro = QStringLiteral("Archivos para adjuntar (*)");
    static inline const QString kPreguntaBorrar1 =
        QStringLiteral("El archivo que está seleccionando para eliminar está en:");
    static inline const QString kPreguntaBorrar2 = QStringLiteral("¿Realmente desea eliminar el archivo?");

    // carpeta: the attachments folder (path_adjuntos).
    explicit AdjuntosContrato(const QString &carpeta);
    // The office's "adjuntos" folder.
    static AdjuntosContrato deLaOficina();

    QString carpeta() const { return m_carpeta; }
    QString carpetaContrato(qint64 idcontrato) const;
    // The file a stored ruta names; empty when it would lie outside the folder.
    QString rutaCompleta(const QString &ruta) const;

    // getArchivos: the contract's attachments in id order.
    static std::vector<TArchivo> getArchivos(BaseDatos &db, qint64 idcontrato);
    std::vector<FilaAdjunto> listar(BaseDatos &db, qint64 idcontrato) const;
    // " Archivos / Adjuntos (n) ".
    static QString tituloSolapa(int cantidad);

    // The stored name of a file attached at hora: its base name, "-", hhmmss
    // and its extension; a further copy of the same name and second gets
    // "-2", "-3", ... before the extension. A "\" in a name becomes "_", so
    // the name reads back as one file.
    static QString NombreGuardado(const QString &nombreOriginal, const QTime &hora, int copia = 1);

    // "Agregar Archivo": copies origen into the contract's folder (made when
    // missing) under a name no other file there has, checks the copy, and
    // writes its rows in one transaction. A copy that fails or comes out
    // short raises ErrorArchivo, and then nothing is left behind.
    TArchivo adjuntar(BaseDatos &db, qint64 idcontrato, const QString &origen, const QTime &hora) const;

    // "Borrar Archivo": after the question, the rows and the file go
    // together; a file already gone is no obstacle. False when not deleted.
    bool borrar(BaseDatos &db, Avisador &avisador, qint64 idarchivo) const;

private:
    QString nombreLibre(BaseDatos &db, qint64 idcontrato, const QString &original, const QTime &hora) const;

    QString m_carpeta;  // absolute, clean, without trailing delimiter
};

}  // namespace tenvora
