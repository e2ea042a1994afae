/*
 * Saves and restores a grid's column layout in an ini file, and applies the column chooser's
 * answer. guardar writes one section per position. cargar reorders columnas in place from those
 * sections, so the vector must already hold the grid's columns before loading. aplicarSeleccion
 * expects its entries in the order marcadas produced them.
 */
#include "shell/disenogrilla.h"

#include "core/archivoini.h"

namespace tenvora {

namespace {

// A column narrower than this counts as unchecked in the chooser. A column checked while narrower
// is given kAnchoAlMostrar.
constexpr int kAnchoMinimoVisible = 10;
constexpr int kAnchoAlMostrar = 100;

// For example, ("DBGPropietarios", 2) gives "DBGPropietarios.Columna=2".
QString seccion(const QString &nombre, int posicion)
{
    return nombre + QStringLiteral(".Columna=") + QString::number(posicion);
}

}  // namespace

int DisenoGrilla::posicion(const QString &id) const
{
    for (int i = 0; i < static_cast<int>(columnas.size()); ++i) {
        if (columnas[i].id == id)
            return i;
    }
    return -1;
}

bool DisenoGrilla::guardar(const ArchivoIni &ini, const QString &nombre) const
{
    // Sections left from a grid that had more columns would come back on load.
    const QString prefijo = nombre + QStringLiteral(".Columna=");
    for (const QString &s : ini.secciones()) {
        if (s.startsWith(prefijo, Qt::CaseInsensitive))
            ini.borrarSeccion(s);
    }
    // Each write comes before "&& ok", so it is still attempted after an earlier failure; ok only
    // reports whether all of them succeeded.
    bool ok = true;
    for (int n = 0; n < static_cast<int>(columnas.size()); ++n) {
        const ColumnaGrilla &c = columnas[n];
        const QString s = seccion(nombre, n);
        ok = ini.escribirTexto(s, QStringLiteral("id"), c.id) && ok;
        ok = ini.escribirTexto(s, QStringLiteral("title"), c.titulo) && ok;
        ok = ini.escribirEntero(s, QStringLiteral("width"), c.ancho) && ok;
        ok = ini.escribirTexto(s, QStringLiteral("visible"), c.visible ? QStringLiteral("1") : QStringLiteral("0")) && ok;
    }
    return ok;
}

void DisenoGrilla::cargar(const ArchivoIni &ini, const QString &nombre)
{
    int destino = 0;
    // Only positions 0 to size-1 are read, so sections beyond the grid's column count are ignored.
    for (int n = 0; n < static_cast<int>(columnas.size()); ++n) {
        const QString s = seccion(nombre, n);
        if (!ini.existe(s, QStringLiteral("id")))
            continue;
        const QString id = ini.leerTexto(s, QStringLiteral("id"));
        // The search starts at destino, so an id that is already placed is not found again.
        // Example: with columns A,B,C and a file holding 0=C, 1=A, C moves to 0 (C,A,B), then A is
        // found at 1 and stays there.
        for (int j = destino; j < static_cast<int>(columnas.size()); ++j) {
            if (columnas[j].id != id)
                continue;
            ColumnaGrilla c = columnas[j];
            columnas.erase(columnas.begin() + j);
            // A negative stored width becomes 0. A missing visible key keeps the current
            // visibility, and any text other than "0" means shown.
            c.ancho = qMax(0, ini.leerEntero(s, QStringLiteral("width"), c.ancho));
            c.visible = ini.leerTexto(s, QStringLiteral("visible"), c.visible ? QStringLiteral("1") : QStringLiteral("0"))
                        != QStringLiteral("0");
            columnas.insert(columnas.begin() + destino, c);
            ++destino;
            break;
        }
    }
}

std::vector<bool> DisenoGrilla::marcadas() const
{
    std::vector<bool> m;
    for (const ColumnaGrilla &c : columnas)
        m.push_back(c.visible && c.ancho >= kAnchoMinimoVisible);
    return m;
}

void DisenoGrilla::aplicarSeleccion(const std::vector<bool> &marcadasChooser)
{
    // Entries past the shorter of the two lists are left alone.
    const int n = static_cast<int>(qMin(marcadasChooser.size(), columnas.size()));
    for (int i = 0; i < n; ++i) {
        if (!marcadasChooser[i]) {
            ColumnaGrilla c = columnas[i];
            c.visible = false;
            columnas.erase(columnas.begin() + i);
            columnas.insert(columnas.begin(), c);
        } else {
            ColumnaGrilla &c = columnas[i];
            c.visible = true;
            if (c.ancho < kAnchoMinimoVisible)
                c.ancho = kAnchoAlMostrar;
        }
    }
}

}  // namespace tenvora
