#pragma once

#include <QString>

#include <vector>

namespace tenvora {

class ArchivoIni;

// One column of a person or property grid as the user arranged it. id is
// the column's field name, which never changes; the position is the
// column's place in DisenoGrilla::columnas.
struct ColumnaGrilla {
    QString id;
    QString titulo;
    int ancho = 100;
    bool visible = true;

    bool operator==(const ColumnaGrilla &) const = default;
};

// The layout of a grid (order, widths, visibility), kept in "columnas.ini"
// under the grid's name ("DBGPropietarios"...): one section per position,
// "<nombre>.Columna=<n>", with the column's id, title, width and visibility.
struct DisenoGrilla {
    std::vector<ColumnaGrilla> columnas;

    int posicion(const QString &id) const;  // -1 when the grid has no such column

    // Replaces the grid's sections; false when the file cannot be written.
    bool guardar(const ArchivoIni &ini, const QString &nombre) const;
    // For each stored position n brings the column named there to n and gives
    // it the stored width and visibility. Names the grid no longer has, or
    // already placed, are passed over; columns the file does not name keep
    // their order after the placed ones. A missing layout changes nothing.
    void cargar(const ArchivoIni &ini, const QString &nombre);

    // The column chooser's captions in position order, checked when the
    // column is shown and at least 10 pixels wide.
    std::vector<bool> marcadas() const;
    // Applies the chooser's answer, entry i belonging to position i when the
    // list was shown: an unchecked column is hidden and moved to the front;
    // a checked one is shown, 100 wide when it was narrower than 10. Moving
    // position i to the front shifts only the positions before i, so the
    // entries after i still match their columns.
    void aplicarSeleccion(const std::vector<bool> &marcadas);
};

}  // namespace tenvora
