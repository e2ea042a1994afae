/*
 * Saves a list's column layout to an ArchivoIni and restores it. GuardarColumnasLista writes each
 * column under the section of its shown position. CargarColumnasLista later reorders a vector of
 * columns to match those sections, taking only each stored id and width.
 */
#include "core/columnaslista.h"

#include "core/archivoini.h"

namespace tenvora {

namespace {

// Gives the section name of a shown position; for example, position 2 gives
// "ListView.Column.Index=2".
QString seccion(int posicion)
{
    return QString::asprintf("ListView.Column.Index=%d", posicion);
}

}  // namespace

bool GuardarColumnasLista(const std::vector<ColumnaLista> &columnas, const ArchivoIni &ini)
{
    bool ok = true;
    for (int n = 0; n < static_cast<int>(columnas.size()); ++n) {
        const ColumnaLista &c = columnas[n];
        const QString s = seccion(n);
        // Each write runs even after an earlier write fails, so the remaining keys are still
        // written; ok stays false once any write has failed.
        ok = ini.escribirEntero(s, QStringLiteral("id"), c.id) && ok;
        ok = ini.escribirTexto(s, QStringLiteral("title"), c.titulo) && ok;
        ok = ini.escribirEntero(s, QStringLiteral("width"), c.ancho) && ok;
        ok = ini.escribirEntero(s, QStringLiteral("alignment"), c.alineacion) && ok;
    }
    return ok;
}

void CargarColumnasLista(std::vector<ColumnaLista> &columnas, const ArchivoIni &ini)
{
    for (int n = 0; n < static_cast<int>(columnas.size()); ++n) {
        const QString s = seccion(n);
        const int id = ini.leerEntero(s, QStringLiteral("id"), n);
        // Only among the columns not yet placed, so a repeated id cannot undo
        // an earlier position.
        for (int j = n; j < static_cast<int>(columnas.size()); ++j) {
            if (columnas[j].id != id)
                continue;
            ColumnaLista columna = columnas[j];
            // Erasing and then inserting moves the column. For example, ids [0,1,2] with id 2
            // stored at position 0 become [2,0,1].
            columnas.erase(columnas.begin() + j);
            columna.ancho = ini.leerEntero(s, QStringLiteral("width"), columna.ancho);
            columnas.insert(columnas.begin() + n, columna);
            break;
        }
    }
}

}  // namespace tenvora
